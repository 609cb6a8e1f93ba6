// Running a command line through the command interpreter.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Whether a command that a set's score comment holds may run: after the player has seen
// it and agreed (ask), without asking (run), or never.
enum class CommandPolicy : std::uint8_t { ask, run, never };

class Shell {
public:
    virtual ~Shell() = default;
    // Runs the command line and returns its exit status, or -1 when it could not start.
    virtual int run(const std::string& command_line) = 0;
};

}  // namespace platform
