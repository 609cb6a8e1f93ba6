// Where results are kept and who is playing, as the environment and the set folder say:
//
//   OVANTER_RESULTS=off    nothing is recorded (also 0, no, false: text::on_off_word)
//   OVANTER_RESULTS=PATH   the database PATH (a folder: ovanter-results.sqlite in it),
//                          relative to the set folder
//   otherwise (also on)    ovanter-results.sqlite in the set folder, so that a shared
//                          folder gathers the plays of everybody who plays there; when
//                          the folder cannot be written, in $XDG_STATE_HOME/ovanter
//                          (~/.local/state/ovanter by default)
//
// The player is OVANTER_PLAYER, else the user's login name.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "results/store.h"

namespace results {

constexpr std::string_view database_file_name = "ovanter-results.sqlite";

struct Place {
    enum class Kind { off, set_folder, state_folder, named };
    Kind kind = Kind::off;
    std::filesystem::path database;  // empty when off
};

// Where a play in the set folder is recorded.
Place place_to_record(const platform::Environment& environment, const std::filesystem::path& set_folder);
// Where the results of the set folder are read from: the set folder's database when
// there is one, else where this user's plays would have gone.
Place place_to_read(const platform::Environment& environment, const std::filesystem::path& set_folder);
// $XDG_STATE_HOME/ovanter when that is an absolute path, else ~/.local/state/ovanter;
// empty when there is no home either.
std::filesystem::path state_folder(const platform::Environment& environment);

std::string player_name(const platform::Environment& environment);

// Records the play at the place (nothing when results are off). Throws ResultsError.
void record_play(const Place& place, const PlayRecord& play);
// The results at the place, opened to read; nothing when results are off or no play
// has been recorded there yet. Throws ResultsError.
std::unique_ptr<Store> open_to_read(const Place& place);

}  // namespace results
