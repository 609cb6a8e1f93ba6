// Running a command line through the command interpreter.
#pragma once
#include <string>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Runs the command line and returns its exit status, or -1 when it could not start.
    virtual int run(const std::string& command_line) = 0;
};

}  // namespace platform
