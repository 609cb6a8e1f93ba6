/*
 * Checks how the command line and its surroundings are read. A table of argument lists is compared
 * with the action, folder and linear flag that parse_command_line gives. A table of OVANTER_LINEAR
 * values is compared with linear_requested_by. The help and version texts are checked, along with
 * what take_command_line prints on stderr and the exit status it returns when it cannot go on. The
 * stderr cases run the whole entry path on a built argv, where the word FILE is replaced by the
 * path of a plain file made in a temporary directory.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using Action = app::CommandLine::Action;
using testing_support::PrintTo;

// One parse: the arguments after the program's name and what the parse must give. folder is
// compared as text, so an empty string means no folder, and linear is off unless a case says
// otherwise.
struct LineCase {
    std::string name;
    std::vector<std::string_view> args;
    Action action;
    std::string folder;
    bool linear = false;
};

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, AreReadAsTheUserMeantThem) {
    const LineCase& c = GetParam();
    const app::CommandLine line = app::parse_command_line(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder.string(), c.folder);
    // Only a usage error carries a message. Every other action, help and version included, must
    // leave error empty.
    EXPECT_EQ(line.error.empty(), c.action != Action::usage_error);
    EXPECT_EQ(line.linear, c.linear);
}

// After "--" every argument is a folder, even one spelled like an option, and a lone "-" is a
// folder too. Help wins over a folder given before it and drops that folder. A second folder is an
// error. --linear may follow a folder and keeps it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    ::testing::Values(LineCase{"nothing_runs_here", {}, Action::run, ""},
                      LineCase{"a_folder", {"quizzes"}, Action::run, "quizzes"},
                      LineCase{"a_folder_after_double_dash", {"--", "-odd"}, Action::run, "-odd"},
                      LineCase{"lone_dash_is_a_folder", {"-"}, Action::run, "-"},
                      LineCase{"help", {"--help"}, Action::help, ""}, LineCase{"short_help", {"-h"}, Action::help, ""},
                      LineCase{"help_after_a_folder", {"quizzes", "--help"}, Action::help, ""},
                      LineCase{"version", {"--version"}, Action::version, ""},
                      LineCase{"unknown_long_option", {"--colour"}, Action::usage_error, ""},
                      LineCase{"unknown_short_option", {"-x"}, Action::usage_error, ""},
                      LineCase{"two_folders", {"a", "b"}, Action::usage_error, ""},
                      LineCase{"help_after_double_dash_is_a_folder", {"--", "--help"}, Action::run, "--help"},
                      LineCase{"linear", {"--linear"}, Action::run, "", true},
                      LineCase{"linear_after_a_folder", {"quizzes", "--linear"}, Action::run, "quizzes", true},
                      LineCase{"linear_after_double_dash_is_a_folder", {"--", "--linear"}, Action::run, "--linear"}),
    testing_support::case_name);

struct LinearCase {
    const char* name;
    // The value nullptr means the variable is not set at all, which differs from the empty string
    // case.
    const char* value;  // of OVANTER_LINEAR; nullptr: unset
    bool linear;
};

class LinearValues : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearValues, AskForTheLinearDisplayOrNot) {
    EXPECT_EQ(app::linear_requested_by(GetParam().value), GetParam().linear);
}

// Blanks and tabs around the word and its letter case are ignored, but the whole value must be one
// accepted word. "onward" and "yes please" ask for nothing, and neither do an empty or all-blank
// value, "0" or "off".
INSTANTIATE_TEST_SUITE_P(
    Table, LinearValues,
    ::testing::Values(LinearCase{"Unset", nullptr, false}, LinearCase{"Empty", "", false}, LinearCase{"One", "1", true},
                      LinearCase{"On", "on", true}, LinearCase{"Yes", "yes", true}, LinearCase{"True", "true", true},
                      LinearCase{"Zero", "0", false}, LinearCase{"Off", "off", false},
                      LinearCase{"OnInCapitals", "ON", true}, LinearCase{"TrueMixedCase", "True", true},
                      LinearCase{"WithBlanks", "  yes ", true}, LinearCase{"WithTab", "1\t", true},
                      LinearCase{"BlanksOnly", "   ", false}, LinearCase{"Offish", "onward", false},
                      LinearCase{"TwoWords", "yes please", false}),
    testing_support::case_name);

TEST(CommandLineTexts, HelpNamesTheInstructionsWhereTheyWereFound) {
    // The path is given as found, so the help must quote it in full on its own "Instructions:"
    // line and still contain the plain usage text.
    const std::string found = app::help_text(std::filesystem::path("/usr/share/ovanter/INSTRUCT.OVN"));
    EXPECT_NE(found.find("Instructions: /usr/share/ovanter/INSTRUCT.OVN\n"), std::string::npos) << found;
    EXPECT_NE(found.find(app::usage_text()), std::string::npos);
    EXPECT_NE(found.find("  -h, --help"), std::string::npos) << found;
    // With no instructions file found, the help still names INSTRUCT.OVN and says it was not
    // found.
    const std::string missing = app::help_text(std::nullopt);
    EXPECT_NE(missing.find("INSTRUCT.OVN (not found"), std::string::npos) << missing;
}

// Names from the command line and the file system reach the terminal outside the screen:
// every control byte in them is shown, never sent.
TEST(CommandLineTexts, HelpShowsTheInstructionsPathWithItsControlBytesMadeVisible) {
    const std::string text = app::help_text(std::filesystem::path("/tmp/x\x1b]52;c;UFdORUQ=\x07/INSTRUCT.OVN"));
    // The escape and bell bytes must come out as the four-character spellings \x1b and \x07, and
    // no raw escape byte may be left in the text.
    EXPECT_NE(text.find("Instructions: /tmp/x\\x1b]52;c;UFdORUQ=\\x07/INSTRUCT.OVN\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

struct StderrCase {
    const char* name;
    std::vector<std::string> args;  // after the program's name; "FILE" stands for a plain file
    int status;
    // Only this first line is compared; later lines may say anything but are still searched for
    // raw control bytes.
    const char* printed;  // the first line on stderr
};

class CommandLineErrors : public ::testing::TestWithParam<StderrCase> {};

TEST_P(CommandLineErrors, PrintEveryControlByteVisibly) {
    testing_support::TempDir dir;
    dir.write("plain", std::string("not a folder"));
    // The program's name comes first, as in a real argv.
    std::vector<std::string> args{"ovanedit"};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "FILE" ? (dir.path() / "plain").string() : arg);
    std::vector<char*> argv;
    // argv holds pointers into the strings of args, so args must not grow or be rebuilt after this
    // loop.
    for (std::string& arg : args) argv.push_back(arg.data());
    // The working directory must be the same afterwards, even when entering the named folder
    // failed.
    const std::filesystem::path working = std::filesystem::current_path();

    ::testing::internal::CaptureStderr();
    // exit_status is an optional, so each case passes only if take_command_line asks to end with
    // exactly the expected status.
    const std::optional<int> status = app::take_command_line(static_cast<int>(argv.size()), argv.data()).exit_status;
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::filesystem::current_path(), working);
    EXPECT_EQ(status, GetParam().status);
    std::string expected = GetParam().printed;
    const std::string file_mark = "FILE";
    // The expected message can name the plain file, whose path is known only once the temporary
    // directory exists.
    if (const auto at = expected.find(file_mark); at != std::string::npos)
        expected.replace(at, file_mark.size(), (dir.path() / "plain").string());
    EXPECT_EQ(printed.substr(0, printed.find('\n')), expected);
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x07'), std::string::npos) << printed;
}

// A missing folder and a plain file given as the folder end with status 1 and the system's reason;
// an unknown option ends with status 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(StderrCase{"FolderThatIsNotThere",
                                 {"nodir\x1b]52;c;UFdORUQ=\x07"},
                                 1,
                                 "ovanedit: cannot work in nodir\\x1b]52;c;UFdORUQ=\\x07: No such file or directory"},
                      StderrCase{"UnknownOption", {"--\x1b[31mred"}, 2, "ovanedit: unknown option --\\x1b[31mred"},
                      StderrCase{
                          "AFileThatIsNotAFolder", {"FILE"}, 1, "ovanedit: cannot work in FILE: Not a directory"}),
    testing_support::case_name);

TEST(CommandLineTexts, VersionGivesTheLicence) {
    const std::string text = app::version_text();
    // rfind with a start of 0 matches only at position 0, so the text must begin with the
    // program's name.
    EXPECT_EQ(text.rfind("ovanedit (Ovanter) ", 0), 0u) << text;
    EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCopyright (C) 2026 The Ovanter authors\n"), std::string::npos) << text;
}

}  // namespace
