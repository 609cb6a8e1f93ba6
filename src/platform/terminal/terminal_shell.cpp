#include "platform/terminal/terminal_shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/terminal/terminal.h"

extern char** environ;

namespace platform {

namespace {

// While the command runs, Ctrl-C and Ctrl-\ belong to it; the program waits on.
class InterruptsIgnored {
public:
    InterruptsIgnored() {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &previous_int_);
        sigaction(SIGQUIT, &ignore, &previous_quit_);
    }
    ~InterruptsIgnored() {
        sigaction(SIGINT, &previous_int_, nullptr);
        sigaction(SIGQUIT, &previous_quit_, nullptr);
    }
    InterruptsIgnored(const InterruptsIgnored&) = delete;
    InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

private:
    struct sigaction previous_int_{};
    struct sigaction previous_quit_{};
};

class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE, SIGXFSZ}) {
            sigaddset(&defaults, signal_number);
        }
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

}  // namespace

std::string choose_interpreter(const char* comspec) {
    if (comspec != nullptr && *comspec != '\0') {
        struct stat info{};
        if (stat(comspec, &info) == 0 && S_ISREG(info.st_mode) && access(comspec, X_OK) == 0) return comspec;
    }
    return "/bin/sh";
}

int run_interpreter(const std::string& interpreter, const std::string& command_line) {
    std::string program = interpreter;
    std::string flag = "-c";
    std::string line = command_line;
    char* arguments[] = {program.data(), flag.data(), line.data(), nullptr};
    const InterruptsIgnored interrupts;
    const SpawnAttributes attributes;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, attributes.get(), arguments, environ) != 0) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int TerminalShell::run(const std::string& command_line) {
    const std::string interpreter = choose_interpreter(std::getenv("COMSPEC"));
    terminal_.suspend();
    const int status = run_interpreter(interpreter, command_line);
    terminal_.resume();
    return status;
}

}  // namespace platform
