#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/case_name.h"

namespace {

using Action = app::CommandLine::Action;

struct LineCase {
    std::string name;
    std::vector<std::string_view> args;
    Action action;
    std::string folder;
};

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, AreReadAsTheUserMeantThem) {
    const LineCase& c = GetParam();
    const app::CommandLine line = app::parse_command_line(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder.string(), c.folder);
    EXPECT_EQ(line.error.empty(), c.action != Action::usage_error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    ::testing::Values(LineCase{"nothing_runs_here", {}, Action::run, ""},
                      LineCase{"a_folder", {"quizzes"}, Action::run, "quizzes"},
                      LineCase{"a_folder_after_double_dash", {"--", "-odd"}, Action::run, "-odd"},
                      LineCase{"lone_dash_is_a_folder", {"-"}, Action::run, "-"},
                      LineCase{"help", {"--help"}, Action::help, ""},
                      LineCase{"short_help", {"-h"}, Action::help, ""},
                      LineCase{"help_after_a_folder", {"quizzes", "--help"}, Action::help, ""},
                      LineCase{"version", {"--version"}, Action::version, ""},
                      LineCase{"unknown_long_option", {"--colour"}, Action::usage_error, ""},
                      LineCase{"unknown_short_option", {"-x"}, Action::usage_error, ""},
                      LineCase{"two_folders", {"a", "b"}, Action::usage_error, ""},
                      LineCase{"help_after_double_dash_is_a_folder", {"--", "--help"}, Action::run, "--help"}),
    testing_support::case_name);

TEST(CommandLineTexts, HelpNamesTheInstructionsWhereTheyWereFound) {
    const std::string found = app::help_text(std::filesystem::path("/usr/share/ovanter/INSTRUCT.OVN"));
    EXPECT_NE(found.find("Instructions: /usr/share/ovanter/INSTRUCT.OVN\n"), std::string::npos) << found;
    EXPECT_NE(found.find(app::usage_text()), std::string::npos);
    EXPECT_NE(found.find("  -h, --help"), std::string::npos) << found;
    const std::string missing = app::help_text(std::nullopt);
    EXPECT_NE(missing.find("INSTRUCT.OVN (not found"), std::string::npos) << missing;
}

TEST(CommandLineTexts, VersionGivesTheLicence) {
    const std::string text = app::version_text();
    EXPECT_EQ(text.rfind("ovanedit (Ovanter) ", 0), 0u) << text;
    EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCopyright (C) 2026 The Ovanter authors\n"), std::string::npos) << text;
}

}  // namespace
