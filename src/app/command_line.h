// The command line of ovanedit: an optional folder to work in, --help and --version.
// Help, the version and usage errors are answered before the terminal is taken, so
// they work without one.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct CommandLine {
    enum class Action { run, help, version, usage_error };
    Action action = Action::run;
    // The folder to work in; empty: the current directory.
    std::filesystem::path folder;
    // For usage_error: what was wrong.
    std::string error;
};

// args: the arguments after the program's name.
CommandLine parse_command_line(std::span<const std::string_view> args);

std::string usage_text();
// instructions: where INSTRUCT.OVN was found, if anywhere.
std::string help_text(const std::optional<std::filesystem::path>& instructions);
std::string version_text();

// Answers --help, --version and usage errors, and moves into the folder asked for.
// Returns the exit status when the program must end here (0 after help or version, 2
// after a usage error, 1 when the folder cannot be entered); nothing when it runs on.
std::optional<int> take_command_line(int argc, char** argv);

}  // namespace app
