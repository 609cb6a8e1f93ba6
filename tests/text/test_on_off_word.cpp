// The one reading of the words that switch a setting on or off (OVANTER_LINEAR,
// OVANTER_COMMANDS, OVANTER_RESULTS).
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "support/case_name.h"
#include "text/text.h"

namespace {

using testing_support::PrintTo;

// One row of the table: name labels the generated test, value is the text read, and on is the
// expected answer, with nullopt where the text is no switch word.
struct WordCase {
    const char* name;
    std::string_view value;
    std::optional<bool> on;
};

class OnOffWord : public ::testing::TestWithParam<WordCase> {};

// The optional results are compared whole, so a wrong answer fails, and so does an answer given
// where none is expected or none given where one is.
TEST_P(OnOffWord, ReadsTheSwitch) { EXPECT_EQ(text::on_off_word(GetParam().value), GetParam().on); }

// Blanks and tabs around the word are allowed, and letter case is ignored. Inner text ("no way"),
// longer words ("onward") and other numbers ("10") read as nothing. NulInside builds a three-byte
// view, "on" followed by a zero byte, which must also read as nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, OnOffWord,
    ::testing::Values(WordCase{"On", "on", true}, WordCase{"One", "1", true}, WordCase{"Yes", "yes", true},
                      WordCase{"True", "true", true}, WordCase{"Off", "off", false}, WordCase{"Zero", "0", false},
                      WordCase{"No", "no", false}, WordCase{"False", "false", false},
                      WordCase{"CapitalsAndMixedCase", "YeS", true}, WordCase{"OffInCapitals", "OFF", false},
                      WordCase{"BlanksAndTabsAround", " \t on \t", true}, WordCase{"Empty", "", std::nullopt},
                      WordCase{"BlanksOnly", " \t ", std::nullopt}, WordCase{"LongerWord", "onward", std::nullopt},
                      WordCase{"TwoWords", "no way", std::nullopt}, WordCase{"Number", "10", std::nullopt},
                      WordCase{"NulInside", std::string_view("on\0", 3), std::nullopt}),
    testing_support::case_name);

}  // namespace
