// The directory picker: the files of the current directory that match a mask, in a
// pick list.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/pick_list.h"

namespace screen {

// How the picker ended, and the name of the file picked.
struct PickedFile {
    enum class Outcome : std::uint8_t { picked, left, none_found };
    Outcome outcome = Outcome::none_found;
    std::string name;  // only when picked
};

// Lists the files matching mask (case ignored), sorted by name, and lets the user pick
// one, or leave with Esc or the right button. Shows nothing when no file matches.
PickedFile pick_file(Console& con, std::string_view mask, const PickListSettings& settings = PickListSettings{});

}  // namespace screen
