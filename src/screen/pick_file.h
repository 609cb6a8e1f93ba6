// The directory picker: the files of the current directory that match a mask, in a
// pick list.
#pragma once
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/pick_list.h"

namespace screen {

// Lists the files matching mask (case ignored), sorted by name, and lets the user pick
// one. code 0: name holds the file picked; 1: left with Esc or the right button; 2: no
// file matches. name changes only with code 0.
void pick_file(Console& con, std::string& name, std::string_view mask, int& code,
               const PickListSettings& settings = PickListSettings{});

}  // namespace screen
