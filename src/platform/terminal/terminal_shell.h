// The Shell of a real terminal: gives the terminal to the command interpreter for
// the length of one command line.
#pragma once
#include <string>

#include "platform/shell.h"

namespace platform {

class Terminal;

// COMSPEC when it names an executable file, else /bin/sh.
std::string choose_interpreter(const char* comspec);

class TerminalShell final : public Shell {
public:
    explicit TerminalShell(Terminal& terminal) : terminal_(terminal) {}
    // Suspends the terminal, runs "<interpreter> -c <command_line>" (the command line
    // passed whole, as one argument), waits for it, resumes and repaints. Returns the
    // exit status, 128 + the signal when it was killed, -1 when it could not start.
    int run(const std::string& command_line) override;

private:
    Terminal& terminal_;
};

// Runs the command line with the interpreter and waits; no terminal handling.
int run_interpreter(const std::string& interpreter, const std::string& command_line);

}  // namespace platform
