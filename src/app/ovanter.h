// The program's spine: start-up, the main menu loop and the exit sequence.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "screen/session.h"

namespace app {

struct StartOptions {
    // The sealed farewell clip that the program carries (the running program's own
    // section when run for real); the start-up self-check verifies it.
    std::span<const std::uint8_t> farewell_section;
    // Seeds the session's random generator (the time of day when run for real).
    std::uint32_t seed = 1;
    // What the user must be told about the sound before anything else (a speaker setting
    // that could not be followed); "" when nothing.
    std::string speaker_notice = {};
};

// Runs the program from its title screens to its closing screen; returns the exit code.
int run_ovanter(screen::Session& session, const StartOptions& options);

}  // namespace app
