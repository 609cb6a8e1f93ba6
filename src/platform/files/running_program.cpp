/*
 * Names the kernel's per-process link to the running executable.
 */
#include "platform/files/running_program.h"

namespace platform {

std::filesystem::path running_program_file() { return "/proc/self/exe"; }

}  // namespace platform
