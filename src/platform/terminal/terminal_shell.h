// The Shell of a real terminal: gives the terminal to the command interpreter for
// the length of one command line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"

namespace platform {

class Terminal;

// COMSPEC when it names an executable file, else /bin/sh.
std::string choose_interpreter(const char* comspec);

// The environment a command runs in: the program's own, with directory appended to PATH
// (the system's default search path when there is none), so that a program kept there is
// found after the system's commands. A directory that a PATH cannot hold (empty, or with
// a ":") leaves the environment as it is.
std::vector<std::string> command_environment(const char* const* environment, std::string_view directory);

class TerminalShell final : public Shell {
public:
    explicit TerminalShell(Terminal& terminal) : terminal_(terminal) {}
    // Gives the terminal to "<interpreter> -c <command_line>" (the command line passed
    // whole, as one argument) with the working directory appended to its PATH, as vim's
    // ":!" does: the program's screen, raw mode and mouse reporting are left and the cursor
    // shown; Ctrl-C reaches the command only. When it ends, "Press any key to return." waits
    // for a key; then the program's screen comes back whole. Returns the exit status,
    // 128 + the signal when it was killed, -1 when it could not start.
    int run(const std::string& command_line) override;

private:
    Terminal& terminal_;
};

// Runs the command line with the interpreter in the environment given ("NAME=value"
// entries) and waits; no terminal handling. The program ignores Ctrl-C and Ctrl-\ while
// it waits; the command gets their default handling.
int run_interpreter(const std::string& interpreter, const std::string& command_line,
                    const std::vector<std::string>& environment);

}  // namespace platform
