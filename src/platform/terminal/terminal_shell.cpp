/*
 * Runs one command line through a shell interpreter while the program's terminal is suspended.
 * TerminalShell::run picks the interpreter from COMSPEC or falls back to /bin/sh, builds the
 * child's environment with the current directory appended to PATH, suspends the terminal, then
 * spawns and waits through run_interpreter. It prompts for a key before resuming the terminal.
 * While the child runs, the parent ignores SIGINT and SIGQUIT. The child starts with those and the
 * other listed signals at their default action and nothing blocked.
 */
#include "platform/terminal/terminal_shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/terminal/terminal.h"

extern char** environ;

namespace platform {

namespace {

// While the command runs, Ctrl-C and Ctrl-\ belong to it; the program waits on.
class InterruptsIgnored {
public:
    // Both old dispositions are kept so the destructor restores them on every return path of
    // run_interpreter, the early -1 returns included.
    InterruptsIgnored() {
        struct sigaction ignore {};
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
    struct sigaction previous_int_ {};
    struct sigaction previous_quit_ {};
};

class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored disposition would survive exec, and SIGINT and SIGQUIT are ignored in the
        // parent while InterruptsIgnored lives, so each of these is reset to its default action in
        // the child.
        for (const int signal_number :
             {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE, SIGXFSZ, SIGTSTP, SIGTTIN, SIGTTOU}) {
            sigaddset(&defaults, signal_number);
        }
        sigset_t none;
        // The signal mask is inherited across exec, so an empty mask keeps the parent's blocked
        // signals from staying blocked in the child.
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

constexpr std::string_view path_prefix = "PATH=";

// The search path of the system when the environment names none.
std::string default_search_path() {
    // confstr gives the buffer size including the terminating NUL, or 0 when there is no value.
    // The second call fills the buffer and the resize drops the NUL, so a size of 14 leaves 13
    // characters.
    const std::size_t size = confstr(_CS_PATH, nullptr, 0);
    if (size == 0) return "/bin:/usr/bin";
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.resize(size - 1);
    return path;
}

std::string working_directory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    // An empty string when the directory cannot be found makes command_environment leave PATH
    // untouched.
    return error ? std::string() : directory.string();
}

}  // namespace

std::vector<std::string> command_environment(const char* const* environment, std::string_view directory) {
    std::vector<std::string> entries;
    for (; environment != nullptr && *environment != nullptr; ++environment) entries.emplace_back(*environment);
    // A colon would split the directory into two PATH entries, so such a directory is not added at
    // all.
    if (directory.empty() || directory.find(':') != std::string_view::npos) return entries;
    auto path = std::find_if(entries.begin(), entries.end(),
                             [](const std::string& entry) { return entry.starts_with(path_prefix); });
    // With no PATH entry, a bare "PATH=" is appended and then filled below like an empty one.
    if (path == entries.end()) path = entries.insert(entries.end(), std::string(path_prefix));
    // An empty value gets the system default first, so the search path never holds only the
    // directory. The directory goes last, so "PATH=/usr/bin" with "/work" becomes
    // "PATH=/usr/bin:/work" and earlier entries still win.
    if (path->size() == path_prefix.size()) *path += default_search_path();
    *path += ':';
    *path += directory;
    return entries;
}

std::string choose_interpreter(const char* comspec) {
    if (comspec != nullptr && *comspec != '\0') {
        struct stat info {};
        // Only a regular file that this process may execute is accepted; a directory or a missing
        // path falls back to /bin/sh.
        if (stat(comspec, &info) == 0 && S_ISREG(info.st_mode) && access(comspec, X_OK) == 0) return comspec;
    }
    return "/bin/sh";
}

int run_interpreter(const std::string& interpreter, const std::string& command_line,
                    const std::vector<std::string>& environment) {
    // posix_spawn takes non-const char* arrays, so the arguments and environment are copied into
    // local strings whose data() stays valid through the spawn.
    std::string program = interpreter;
    std::string flag = "-c";
    std::string line = command_line;
    char* arguments[] = {program.data(), flag.data(), line.data(), nullptr};
    std::vector<std::string> entries = environment;
    std::vector<char*> entry_pointers;
    for (std::string& entry : entries) entry_pointers.push_back(entry.data());
    entry_pointers.push_back(nullptr);
    const InterruptsIgnored interrupts;
    const SpawnAttributes attributes;
    pid_t child = 0;
    // The interpreter path is used as given, with no PATH search.
    if (posix_spawn(&child, program.c_str(), nullptr, attributes.get(), arguments, entry_pointers.data()) != 0) {
        return -1;
    }
    int status = 0;
    // A wait cut short by a signal handler is retried; any other error gives -1.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A killed child reports 128 plus the signal number, so SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int TerminalShell::run(const std::string& command_line) {
    const std::string interpreter = choose_interpreter(std::getenv("COMSPEC"));
    const std::vector<std::string> environment = command_environment(environ, working_directory());
    // The key prompt comes before resume, so the command's output stays visible until a key is
    // pressed.
    terminal_.suspend();
    const int status = run_interpreter(interpreter, command_line, environment);
    std::string prompt = "\r\n";
    // A -1 from run_interpreter is reported as the interpreter failing to start.
    if (status == -1) prompt += interpreter + " could not be started.\r\n";
    prompt += "Press any key to return.";
    terminal_.prompt_for_key(prompt);
    terminal_.resume();
    return status;
}

}  // namespace platform
