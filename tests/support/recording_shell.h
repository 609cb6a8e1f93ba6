// A shell for tests: remembers the command lines and answers with a fixed status.
#pragma once
#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform {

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
