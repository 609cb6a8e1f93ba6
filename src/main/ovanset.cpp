// ovanset: question banks in and out of Ovanter's sets (GIFT, Aiken, CSV), and sets as
// readable text. Each command is a line of the table below.
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "build_info.h"
#include "main/ovanset/command_support.h"
#include "main/ovanset/import_command.h"
#include "main/ovanset/results_command.h"
#include "main/ovanset/set_commands.h"

namespace {

// A command is found by an exact match of its name with the first argument.
struct Command {
    std::string_view name;
    std::string_view usage;  // the command's lines of the usage text
    // Gets the arguments after the command name and returns the exit status.
    int (*run)(std::span<const std::string_view> args);
};

// The usage text lists the commands in this order, and they are matched in it too.
constexpr std::array<Command, 5> commands{{
    {"import",
     "ovanset import BANK... [--into DIR] [--name BASE] [--title T] [--author A]\n"
     "                       [--from gift|aiken|csv] [--replace]\n",
     ovanset::run_import},
    {"export", "ovanset export SET [--to gift|aiken|csv] [-o FILE]\n", ovanset::run_export},
    {"list", "ovanset list [DIR]\n", ovanset::run_list},
    {"show", "ovanset show SET\n", ovanset::run_show},
    {"results", "ovanset results [SET] [--csv] [--player NAME] [--questions]\n", ovanset::run_results},
}};

std::string usage_text() {
    std::string text;
    // The first line starts with "usage: ", the others with seven spaces to sit under it; import's
    // second usage line is already indented in its string.
    for (const Command& command : commands) text += (text.empty() ? "usage: " : "       ") + std::string(command.usage);
    // The help and version line always comes last.
    return text + "       ovanset --help | --version\n";
}

std::string help_text() {
    return "ovanset: turn question banks (GIFT, Aiken, CSV) into Ovanter sets and back.\n\n" + usage_text() +
           "\n"
           "  import   write each bank's questions as sets in DIR (default: here): a quiz\n"
           "           (BASE.QRC, BASE.qiz), a test (BASE.trc, BASE.tst) and a multiple-\n"
           "           choice test (BASE.mrc, BASE.MLT); BASE is the bank's name without\n"
           "           its extension; what was left out or changed is told on stderr\n"
           "  export   write a set (source or play file) as GIFT (default), Aiken or CSV\n"
           "  list     the sets of a folder with their kind, questions and title\n"
           "  show     a set as readable text\n"
           "  results  the plays recorded in the folder: every set with plays, or a set's\n"
           "           plays, score bands and questions (the most often missed first);\n"
           "           --player takes one player's plays; --csv writes one row per play,\n"
           "           or per question asked with --questions\n"
           "\n"
           "Exit status: 0 when everything was kept, 1 when something was left out or\n"
           "changed, 2 after a wrong command line or a file that cannot be read or written.\n"
           "See ovanset(1).\n";
}

// The macros are joined to the literals at compile time, so both must be string literals.
std::string version_text() { return "ovanset (Ovanter) " OVANTER_VERSION "\n" OVANTER_COPYRIGHT_AND_LICENCE; }

// The message, then the whole usage, then status 2.
int usage_error(std::string_view message) {
    ovanset::tell(message);
    std::fputs(usage_text().c_str(), stderr);
    return ovanset::exit_status::failure;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped when there is one; with argc 0 the list is empty. The views point into
    // argv, which lasts as long as the program.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) return usage_error("name a command");
    const std::string_view first = args.front();
    // Help is taken only as the first argument, where the word "help" works too.
    if (first == "--help" || first == "-h" || first == "help") {
        // A failed print (a closed pipe) gives status 2, though the help was asked for.
        return ovanset::print(help_text()) ? ovanset::exit_status::ok : ovanset::exit_status::failure;
    }
    if (first == "--version")
        return ovanset::print(version_text()) ? ovanset::exit_status::ok : ovanset::exit_status::failure;
    for (const Command& command : commands) {
        if (command.name != first) continue;
        const std::span<const std::string_view> rest = std::span(args).subspan(1);
        // Only a --help or -h right after the command name prints its usage; one further on goes
        // to the command's own parsing.
        if (!rest.empty() && (rest.front() == "--help" || rest.front() == "-h")) {
            return ovanset::print("usage: " + std::string(command.usage)) ? ovanset::exit_status::ok
                                                                          : ovanset::exit_status::failure;
        }
        return command.run(rest);
    }
    // No command had the name.
    return usage_error("unknown command " + std::string(first));
}
