// The program's spine: start-up, the main menu loop and the exit sequence.
#pragma once
#include <cstdint>
#include <filesystem>

#include "screen/session.h"

namespace app {

struct StartOptions {
    // The program's own file, whose end carries the farewell clip.
    std::filesystem::path program_file;
    // Seeds the session's random generator (the time of day when run for real).
    std::uint32_t seed = 1;
};

// Runs the program from its title screens to its closing screen; returns the exit code.
int run_ovanter(screen::Session& session, const StartOptions& options);

}  // namespace app
