// The command line of ovanedit: an optional folder to work in, --linear, --help and
// --version.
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
    // The screen said as lines of plain text, for screen readers and braille displays.
    bool linear = false;
};

// args: the arguments after the program's name.
CommandLine parse_command_line(std::span<const std::string_view> args);

std::string usage_text();
// instructions: where INSTRUCT.OVN was found, if anywhere.
std::string help_text(const std::optional<std::filesystem::path>& instructions);
std::string version_text();

// Whether the value of OVANTER_LINEAR (nullptr when unset) asks for the linear display:
// a word that switches it on (text::on_off_word).
bool linear_requested_by(const char* value);

struct TakenCommandLine {
    // Set when the program must end here: 0 after help or version, 2 after a usage
    // error, 1 when the folder cannot be entered.
    std::optional<int> exit_status;
    // The linear display, asked for on the command line or by OVANTER_LINEAR.
    bool linear = false;
};

// Answers --help, --version and usage errors, and moves into the folder asked for.
TakenCommandLine take_command_line(int argc, char** argv);

}  // namespace app
