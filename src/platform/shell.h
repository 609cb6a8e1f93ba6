// Running a command line through the command interpreter.
#pragma once
#include <string>
#include <vector>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Runs the command line and returns its exit status, or -1 when it could not start.
    virtual int run(const std::string& command_line) = 0;
};

// For tests: remembers the command lines and answers with a fixed status.
class RecordingShell final : public Shell {
public:
    int run(const std::string& command_line) override {
        commands.push_back(command_line);
        return status;
    }
    std::vector<std::string> commands;
    int status = 0;
};

}  // namespace platform
