// What one run of the program shares: the console, the random generator and the
// shared tables. main owns it; tests make a fresh one each.
#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "screen/console.h"
#include "screen/selection_list.h"

namespace screen {

struct Session {
    explicit Session(platform::Machine& machine, std::uint32_t seed = 1) : console(machine), random(seed) {}

    platform::Machine& machine() { return console.machine(); }
    // A random number 0 .. n - 1; 0 when n < 1.
    int random_below(int n);

    Console console;
    std::mt19937 random;
    SelectionList selection;
    // The file the music and voice editors work on; the directory picker of their
    // file-name prompt leaves its choice here.
    std::string current_file_name;
};

}  // namespace screen
