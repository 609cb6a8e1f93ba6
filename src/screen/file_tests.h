// Whether files are there, in the working directory, names matched without regard to case.
#pragma once
#include <string_view>

#include "screen/console.h"

namespace screen {

// True when anything matches the name or DOS pattern, hidden files and directories included.
bool files_exist(Console& con, std::string_view mask);
// True when a plain file of that name (no wildcards) is there.
bool file_exists(Console& con, std::string_view name);

}  // namespace screen
