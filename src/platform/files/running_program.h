// The file of the program that is running.
#pragma once
#include <filesystem>

namespace platform {

// A path that opens the running executable, wherever it was started from and whatever
// it was called.
std::filesystem::path running_program_file();

}  // namespace platform
