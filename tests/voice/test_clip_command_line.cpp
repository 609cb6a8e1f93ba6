/*
 * Tests parse_clip_command_line through a table. Each row gives the arguments, the expected
 * action, and either the recording path or the error text, plus the byte count when --bytes is
 * given. A separate test reads clip_help_text line by line and holds each line to 80 columns.
 */
#include "voice/encoder/clip_command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/case_name.h"

namespace {

using Action = voice::ClipCommandLine::Action;

struct ClipLineCase {
    std::string name;
    std::vector<std::string_view> args;
    Action action;
    std::string recording_or_error;  // the error for a usage error
    // Left empty unless --bytes was accepted, so every usage-error row and every row without
    // --bytes expects no value.
    std::optional<std::size_t> bytes = {};
};

class ClipCommandLines : public ::testing::TestWithParam<ClipLineCase> {};

TEST_P(ClipCommandLines, AreReadOrToldWhatIsWrong) {
    const ClipLineCase& c = GetParam();
    const voice::ClipCommandLine line = voice::parse_clip_command_line(c.args);
    EXPECT_EQ(line.action, c.action);
    // Only one of recording and error is compared per row: the error for usage errors, the
    // recording otherwise, so the help and version rows expect an empty recording.
    EXPECT_EQ(c.action == Action::usage_error ? line.error : line.recording, c.recording_or_error);
    EXPECT_EQ(line.bytes, c.bytes);
}

// The rows show that --bytes may stand before or after the files, that "--" lets a file name start
// with a dash, and that -h wins even after a file. The accepted range is 1 to 623,521 inclusive:
// 623522 and 0 are refused with the same message, which repeats the argument as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipCommandLines,
    ::testing::Values(
        ClipLineCase{"recording_and_clip", {"in.wav", "out.voi"}, Action::convert, "in.wav"},
        ClipLineCase{"exact_bytes", {"--bytes", "10000", "in.wav", "out.voi"}, Action::convert, "in.wav", 10000},
        ClipLineCase{"bytes_after_the_files", {"in.wav", "out.voi", "--bytes", "5"}, Action::convert, "in.wav", 5},
        ClipLineCase{"a_file_after_double_dash", {"--", "-in.wav", "out.voi"}, Action::convert, "-in.wav"},
        ClipLineCase{"help", {"--help"}, Action::help, ""},
        ClipLineCase{"short_help", {"in.wav", "-h"}, Action::help, ""},
        ClipLineCase{"version", {"--version"}, Action::version, ""},
        ClipLineCase{"nothing", {}, Action::usage_error, "a recording and a clip file to make are needed"},
        ClipLineCase{"no_clip", {"in.wav"}, Action::usage_error, "the clip file to make is missing"},
        ClipLineCase{"three_files",
                     {"a.wav", "b.voi", "c"},
                     Action::usage_error,
                     "one recording and one clip file only, not also c"},
        ClipLineCase{"bytes_not_a_number",
                     {"--bytes", "abc", "in.wav", "out.voi"},
                     Action::usage_error,
                     "--bytes takes a number of bytes from 1 to 623,521, not abc"},
        ClipLineCase{
            "bytes_of_the_longest_clip", {"--bytes", "623521", "in.wav", "out.voi"}, Action::convert, "in.wav", 623521},
        ClipLineCase{"bytes_beyond_the_longest_clip",
                     {"--bytes", "623522", "in.wav", "out.voi"},
                     Action::usage_error,
                     "--bytes takes a number of bytes from 1 to 623,521, not 623522"},
        ClipLineCase{"bytes_zero",
                     {"--bytes", "0", "in.wav", "out.voi"},
                     Action::usage_error,
                     "--bytes takes a number of bytes from 1 to 623,521, not 0"},
        ClipLineCase{"bytes_without_a_number",
                     {"in.wav", "out.voi", "--bytes"},
                     Action::usage_error,
                     "--bytes needs a number of bytes"},
        ClipLineCase{
            "unknown_option", {"--verbose", "in.wav", "out.voi"}, Action::usage_error, "unknown option --verbose"}),
    testing_support::case_name);

// The help fits a terminal of 80 columns.
TEST(ClipCommandLineTexts, HelpLinesFitEightyColumns) {
    std::istringstream help(voice::clip_help_text());
    // getline splits on newlines, so each screen line is measured on its own, and the failing line
    // is printed with the failure.
    for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
