/*
 * Turns ovanedit's arguments into an action, then answers the actions that end the program before
 * any screen is used. parse_command_line only reads the arguments. take_command_line prints help
 * or the version on stdout and usage errors on stderr. Otherwise it enters the folder asked for
 * and settles the linear display from the flag or from OVANTER_LINEAR.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "build_info.h"
#include "platform/files/shipped_data.h"
#include "platform/visible_text.h"
#include "text/text.h"

namespace app {

namespace {

constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

CommandLine usage_error(std::string error) { return {CommandLine::Action::usage_error, {}, std::move(error)}; }

// Prints text on stdout; 0 when it all got there, 1 otherwise (a full disk, a closed pipe).
int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // Output is buffered, so a failed write may only show at the flush; ferror also catches an
    // error left by the earlier fputs.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : exit_failure;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
    CommandLine line;
    bool options_done = false;
    // Arguments are read left to right, and --help or --version answers at once, so nothing after
    // them is read, not even an unknown option. After --, every argument counts as a folder name,
    // so a folder called -x can be given as -- -x.
    for (const std::string_view arg : args) {
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && (arg == "--help" || arg == "-h")) {
            return {CommandLine::Action::help, {}, {}};
        } else if (!options_done && arg == "--version") {
            return {CommandLine::Action::version, {}, {}};
        } else if (!options_done && arg == "--linear") {
            line.linear = true;
        } else if (!options_done && arg.size() > 1 && arg.front() == '-') {
            return usage_error("unknown option " + std::string(arg));
        } else if (line.folder.empty() && !arg.empty()) {
            line.folder = arg;
        } else {
            return usage_error("one folder at most");
        }
    }
    return line;
}

std::string usage_text() {
    return "usage: ovanedit [--linear] [FOLDER]\n"
           "       ovanedit --help | --version\n";
}

std::string help_text(const std::optional<std::filesystem::path>& instructions) {
    std::string text =
        "ovanedit: write and play quizzes, tests and multiple-choice tests on an\n"
        "80 x 25 text screen, with tunes and spoken clips.\n"
        "\n" +
        usage_text() +
        "\n"
        "  FOLDER      work in FOLDER (its sets, tunes and voice files) instead of\n"
        "              the current directory\n"
        "  --linear    say the screen as lines of plain text instead of painting it,\n"
        "              for screen readers and braille displays; works over a pipe\n"
        "              and under TERM=dumb\n"
        "  -h, --help  show this help and end\n"
        "  --version   show the version and the licence and end\n"
        "\n"
        "Environment:\n"
        "  OVANTER_AUDIO     auto (the sound card, else silence), none, or wav:PATH\n"
        "                    to write everything the speaker plays to a WAV file\n"
        "  OVANTER_COMMANDS  whether score comments start programs (#U): unset or\n"
        "                    any other value asks the player first, showing the\n"
        "                    command; on, 1, yes, true run them without asking;\n"
        "                    off, 0, no, false never run them (#UTYPE pictures\n"
        "                    are shown whatever the setting)\n"
        "  OVANTER_LINEAR    on, 1, yes, true: as --linear\n"
        "  NO_COLOR          show the screen without colours\n"
        "\n";
    // The path is the working folder's, and a folder's name can hold any bytes.
    text += instructions ? "Instructions: " + platform::visible_text(instructions->string()) + "\n"
                         : std::string("Instructions: INSTRUCT.OVN (not found here nor in the data folder)\n");
    return text;
}

std::string version_text() { return "ovanedit (Ovanter) " OVANTER_VERSION "\n" OVANTER_COPYRIGHT_AND_LICENCE; }

// An unset variable, or a word that on_off_word does not recognise, leaves the linear display off.
bool linear_requested_by(const char* value) { return value != nullptr && text::on_off_word(value).value_or(false); }

TakenCommandLine take_command_line(int argc, char** argv) {
    // Skips the program's own name; when argc is 0 the list is empty and the program runs in the
    // current directory.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = parse_command_line(args);
    switch (line.action) {
        case CommandLine::Action::help: {
            std::error_code error;
            // This overload of current_path does not throw; if the current folder cannot be read,
            // the search starts from an empty path.
            const auto folders = platform::shipped_data_folders(std::filesystem::current_path(error));
            return {print(help_text(platform::find_shipped_file("INSTRUCT.OVN", folders)))};
        }
        case CommandLine::Action::version: return {print(version_text())};
        case CommandLine::Action::usage_error:
            platform::print_error_line("ovanedit: " + line.error);
            std::fputs(usage_text().c_str(), stderr);
            return {exit_usage};
        case CommandLine::Action::run: break;
    }
    // The folder is entered only for a run, after help, the version and usage errors have been
    // answered, so none of those depend on it.
    if (!line.folder.empty()) {
        std::error_code error;
        std::filesystem::current_path(line.folder, error);
        if (error) {
            platform::print_error_line("ovanedit: cannot work in " + line.folder.string() + ": " + error.message());
            return {exit_failure};
        }
    }
    // No exit status is set, so the program goes on, in the folder just entered if one was given.
    return {std::nullopt, line.linear || linear_requested_by(std::getenv("OVANTER_LINEAR"))};
}

}  // namespace app
