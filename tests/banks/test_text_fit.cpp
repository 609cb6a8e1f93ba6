/*
 * Checks how banks fits text into lines: wrap_text is run against a table of cases, and one_line
 * and joined_lines are called directly. Each WrapCase gives a text, a line width and a line limit,
 * plus the lines and cut flag that wrap_text must return. The parameterized test compares both
 * fields, and case_name names each instance after the case.
 */
#include "banks/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

using testing_support::PrintTo;
using Lines = std::vector<std::string>;

// One row of the table. cut is expected true only where text is left over once max_lines lines are
// filled. In TooManyLinesCut, width 1 puts each of the six letters on its own line, only four fit,
// and cut is set.
struct WrapCase {
    const char* name;
    std::string text;
    std::size_t width;
    std::size_t max_lines;
    Lines lines;
    bool cut;
};

class WrappedTexts : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedTexts, BreakAtSpacesAndLineBreaks) {
    const banks::WrappedText wrapped = banks::wrap_text(GetParam().text, GetParam().width, GetParam().max_lines);
    EXPECT_EQ(wrapped.lines, GetParam().lines);
    EXPECT_EQ(wrapped.cut, GetParam().cut);
}

// Blank lines are dropped only at the end. In BlankLineBeforeMoreTextCounts, the e after the blank
// line makes that blank line a fifth line, so the four-line result is cut.
const WrapCase wrap_cases[] = {
    {"Fits", "one two", 10, 4, {"one two"}, false},
    {"ExactlyTheWidth", "one two xy", 10, 4, {"one two xy"}, false},
    {"BreaksAtTheLastSpaceThatFits", "one two three four", 10, 4, {"one two", "three four"}, false},
    {"SpaceRightAtTheWidth", "abcdefghij klm", 10, 4, {"abcdefghij", "klm"}, false},
    {"WordLongerThanALineIsCut", "abcdefghijklmno pq", 10, 4, {"abcdefghij", "klmno pq"}, false},
    {"LineBreaksKept", "a\n\nb", 10, 4, {"a", "", "b"}, false},
    {"LeadingBlankLineKept", "\nb", 10, 4, {"", "b"}, false},
    {"BlankLinesAtTheEndDropped", "a\nb\nc\nd\n\n\n  \n", 10, 4, {"a", "b", "c", "d"}, false},
    {"InnerSpacesKept", "a  b", 10, 4, {"a  b"}, false},
    {"TrailingSpacesDropped", "ab   \ncd ", 10, 4, {"ab", "cd"}, false},
    {"TooManyLinesCut", "a b c d e f", 1, 4, {"a", "b", "c", "d"}, true},
    {"BlankLineBeforeMoreTextCounts", "a\nb\nc\nd\n\ne", 10, 4, {"a", "b", "c", "d"}, true},
    {"Empty", "", 10, 4, {}, false},
};
INSTANTIATE_TEST_SUITE_P(TextFit, WrappedTexts, ::testing::ValuesIn(wrap_cases), testing_support::case_name);

TEST(OneLine, LineBreaksBecomeSpacesAndLongTextsAreCut) {
    EXPECT_EQ(banks::one_line("a\nb", 10).text, "a b");
    const banks::LineText cut = banks::one_line("abcde fghij", 6);
    EXPECT_EQ(cut.text, "abcde");
    EXPECT_TRUE(cut.cut);
    EXPECT_FALSE(banks::one_line("abc", 3).cut);
}

TEST(JoinedLines, DropBlankLinesAtTheEnd) {
    EXPECT_EQ(banks::joined_lines(Lines{"a", "", "b", "", " "}), "a\n\nb");
    EXPECT_EQ(banks::joined_lines(Lines{"", "", ""}), "");
}

}  // namespace
