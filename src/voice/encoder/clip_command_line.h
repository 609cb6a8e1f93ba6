// The command line of ovanvoice: a recording and the voice clip to make of it, --bytes N,
// --help and --version. A wrong command line is told what is wrong with it.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace voice {

struct ClipCommandLine {
    enum class Action { convert, help, version, usage_error };
    Action action = Action::convert;
    std::string recording;
    std::string clip;
    // With --bytes: the clip's exact length.
    std::optional<std::size_t> bytes;
    // For usage_error: what was wrong.
    std::string error;
};

// args: the arguments after the program's name.
ClipCommandLine parse_clip_command_line(std::span<const std::string_view> args);

std::string clip_usage_text();
std::string clip_help_text();

}  // namespace voice
