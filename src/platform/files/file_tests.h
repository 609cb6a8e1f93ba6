// Whether files are there, in the working directory, names matched without regard to case.
#pragma once
#include <string_view>

#include "platform/files/lookup.h"

namespace platform {

// True when anything matches the name or DOS pattern, hidden files and directories included.
bool files_exist(const Files& files, std::string_view mask);
// True when a plain file of that name (no wildcards) is there.
bool file_exists(const Files& files, std::string_view name);

}  // namespace platform
