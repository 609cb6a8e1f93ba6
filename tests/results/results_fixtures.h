// Plays to record in the results tests, and a temporary database to record them in.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "results/store.h"
#include "support/test_machine.h"

namespace results_fixtures {

// A play of `set` by `player` with one turn per entry of `rights`, question i (from 1)
// at position i with hash "h<i>" and text "Question <i>"; started at started_ms.
results::PlayRecord play_of(const std::string& set, const std::string& player, const std::vector<bool>& rights,
                            std::int64_t started_ms);

// A temporary folder and the database path in it.
struct TempDatabase {
    testing_support::TempDir dir;
    std::filesystem::path path = dir.path() / "ovanter-results.sqlite";
};

}  // namespace results_fixtures
