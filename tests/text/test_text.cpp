/*
 * Tests the text helpers of text.h on fixed examples. Padding and centring run from a table of
 * PadCase rows through one parameterised test. Trimming, blank checks, extension cutting,
 * upper-casing and filling are checked with direct expectations.
 */
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "text/text.h"

namespace {

using testing_support::PrintTo;
using namespace text;

struct PadCase {
    const char* text;
    int width;
    char ch;
    const char* padded;
    const char* centred;
};

// "AB_Width5", "Empty_Width3"
std::string case_name_of(const PadCase& c) {
    // An empty text would give a name that starts with an underscore, so it is written as Empty.
    return std::string(*c.text == '\0' ? "Empty" : c.text) + "_Width" + std::to_string(c.width);
}

class TextPadding : public ::testing::TestWithParam<PadCase> {};

TEST_P(TextPadding, PadsAndCentres) {
    const PadCase& c = GetParam();
    EXPECT_EQ(pad_right(c.text, c.width, c.ch), c.padded);
    EXPECT_EQ(centre_text(c.text, c.width, c.ch), c.centred);
}

// Centring puts the odd fill character on the right: "AB" in 5 leaves 3 to fill, 1 before and 2
// after, giving "*AB**". "ABC" in 8 leaves 5, 2 before and 3 after. Text longer than the width is
// cut to its first width characters by both helpers, and width 0 yields "".
INSTANTIATE_TEST_SUITE_P(Cases, TextPadding,
                         ::testing::Values(PadCase{"AB", 5, '*', "AB***", "*AB**"},
                                           PadCase{"ABCDEFG", 5, '*', "ABCDE", "ABCDE"},
                                           PadCase{"ABC", 8, ' ', "ABC     ", "  ABC   "},
                                           PadCase{"ABCDEFGHIJ", 8, ' ', "ABCDEFGH", "ABCDEFGH"},
                                           PadCase{"", 3, '-', "---", "---"}, PadCase{"X", 0, ' ', "", ""}),
                         testing_support::case_name);

TEST(Text, TrimRightRemovesOnlyTheTrailingRun) {
    EXPECT_EQ(trim_right("AB  ", ' '), "AB");
    EXPECT_EQ(trim_right("    ", ' '), "");
    EXPECT_EQ(trim_right(" A B ", ' '), " A B");
    EXPECT_EQ(trim_right("AB**", '*'), "AB");
}

TEST(Text, BlankTexts) {
    EXPECT_TRUE(is_blank(""));
    EXPECT_TRUE(is_blank("   "));
    EXPECT_FALSE(is_blank(" a "));
    EXPECT_EQ(remove_blanks(" a b  c "), "abc");
}

TEST(Text, StripExtensionCutsAtTheFirstPoint) {
    EXPECT_EQ(strip_extension("SET1.QIZ"), "SET1");
    EXPECT_EQ(strip_extension("CAPITALS.QRC"), "CAPITALS");
    EXPECT_EQ(strip_extension("A.B.C"), "A");
    EXPECT_EQ(strip_extension("NOPOINT"), "NOPOINT");
    // The cut is made at the first point even when it is the first character, so nothing is left.
    EXPECT_EQ(strip_extension(".hidden"), "");
}

TEST(Text, UpperCaseChangesOnlyAsciiLetters) {
    // ` and { are the ASCII characters just before 'a' and just after 'z', and 0x82 and 0xA0 lie
    // above ASCII, so all must come through unchanged.
    std::string text = "abz AZ \x82\xA0{`";
    upper_case_letters(text);
    EXPECT_EQ(text, "ABZ AZ \x82\xA0{`");
    EXPECT_EQ(upper_case("quiz"), "QUIZ");
    EXPECT_EQ(upper_case_key('q'), 'Q');
    EXPECT_EQ(upper_case_key(0xA0), 0xA0);
}

TEST(Text, FillText) {
    std::string text = "old";
    fill_text(text, '.', 4);
    EXPECT_EQ(text, "....");
    // A negative count leaves the text empty rather than failing.
    fill_text(text, '.', -1);
    EXPECT_EQ(text, "");
}

}  // namespace
