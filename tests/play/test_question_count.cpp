/*
 * Tests for the numbers that shape a quiz play. parse_count reads the typed question count into a
 * 16-bit value, play_size moves a request into the allowed range, and page_sizes divides the
 * questions played into pages. The parser cases pin down wrap-around and rejection exactly,
 * because the count prompt passes what parse_count returns on to play_size. Test names come from
 * the case_name_of overloads found through case_name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/question_count.h"
#include "play/quiz_page.h"
#include "support/case_name.h"

namespace {

using testing_support::PrintTo;
using namespace play;

struct ParseCase {
    const char* line;
    std::optional<int> value;
};

// The line spelt as a name: "Typed5", "TypedBlankBlankBlank12", "TypedMinusHex10", "TypedNothing".
std::string case_name_of(const ParseCase& c) {
    if (*c.line == '\0') return "TypedNothing";
    std::string name = "Typed";
    for (const char* p = c.line; *p != '\0'; ++p) {
        switch (*p) {
            case ' ': name += "Blank"; break;
            case '$': name += "Hex"; break;
            case '+': name += "Plus"; break;
            case '-': name += "Minus"; break;
            case '.': name += "Point"; break;
            default: name += *p;
        }
    }
    return name;
}

class ParseCount : public ::testing::TestWithParam<ParseCase> {};

// The result is a 16-bit integer, and a count is rejected as a whole, never partly read.
TEST_P(ParseCount, FollowsTheWholeNumberRules) {
    const ParseCase& c = GetParam();
    const std::optional<std::int16_t> parsed = parse_count(c.line);
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.line << '"';
    if (parsed) {
        EXPECT_EQ(*parsed, *c.value) << '"' << c.line << '"';
    }
}

// Leading blanks and a sign are accepted, and '$' marks hexadecimal. A value that fits 32 bits
// keeps only its low 16 bits: 40000 − 65536 = −25536, 65538 gives 2, and 2147483647 gives −1.
// Anything past 32 bits, a trailing blank, or a sign or '$' with no digit after it is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCount,
    ::testing::Values(ParseCase{"5", 5}, ParseCase{"   12", 12}, ParseCase{"+7", 7}, ParseCase{"-3", -3},
                      ParseCase{"0", 0}, ParseCase{"007", 7}, ParseCase{"$10", 16}, ParseCase{"$ff", 255},
                      ParseCase{"-$10", -16}, ParseCase{"32767", 32767}, ParseCase{"32768", -32768},
                      ParseCase{"40000", -25536}, ParseCase{"65538", 2}, ParseCase{"2147483647", -1},
                      ParseCase{"-2147483648", 0}, ParseCase{"$7FFFFFFF", -1}, ParseCase{"5 ", std::nullopt},
                      ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"+", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{"$", std::nullopt}, ParseCase{"$G", std::nullopt},
                      ParseCase{"1a", std::nullopt}, ParseCase{"1.5", std::nullopt}, ParseCase{"+-1", std::nullopt},
                      ParseCase{"2147483648", std::nullopt}, ParseCase{"$80000000", std::nullopt},
                      ParseCase{"99999999999999999999", std::nullopt}),
    testing_support::case_name);

struct SizeCase {
    int requested;
    int minimum;
    int count;
    int size;
};

std::string case_name_of(const SizeCase& c) {
    using testing_support::number_name;
    return "Ask" + number_name(c.requested) + "Of" + number_name(c.count) + "AtLeast" + number_name(c.minimum);
}

class PlaySize : public ::testing::TestWithParam<SizeCase> {};

// The request is raised to the minimum and cut to the set's size, so the wrapped −25536 becomes 2
// and 50 of 20 becomes 20.
TEST_P(PlaySize, IsMovedIntoTheBounds) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(play_size(c.requested, c.minimum, c.count), c.size);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaySize,
                         ::testing::Values(SizeCase{0, 2, 20, 2}, SizeCase{1, 2, 20, 2}, SizeCase{-25536, 2, 20, 2},
                                           SizeCase{10, 2, 20, 10}, SizeCase{50, 2, 20, 20}, SizeCase{0, 1, 20, 1}),
                         testing_support::case_name);

struct PagesCase {
    int n;
    std::vector<int> sizes;
};

std::string case_name_of(const PagesCase& c) { return "Questions" + std::to_string(c.n); }

class PageDivision : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PageDivision, SplitsIntoPagesOfFourToEight) {
    const PagesCase& c = GetParam();
    EXPECT_EQ(page_sizes(c.n), c.sizes) << c.n << " questions";
}

// Up to eight questions make one page. Longer plays use pages of eight until the last ones, which
// are evened out: 20 gives 8, 6, 6, 23 gives 8, 8, 7, and 100 gives eleven eights followed by 6
// and 6.
INSTANTIATE_TEST_SUITE_P(Cases, PageDivision,
                         ::testing::Values(PagesCase{2, {2}}, PagesCase{8, {8}}, PagesCase{9, {5, 4}},
                                           PagesCase{12, {6, 6}}, PagesCase{14, {7, 7}}, PagesCase{15, {8, 7}},
                                           PagesCase{16, {8, 8}}, PagesCase{20, {8, 6, 6}}, PagesCase{23, {8, 8, 7}},
                                           PagesCase{100, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 6}}),
                         testing_support::case_name);

TEST(PageDivision, EveryPlayOfMoreThanEightHasPagesOfFourToEightCoveringIt) {
    for (int n = 9; n <= 100; ++n) {
        int total = 0;
        for (const int size : page_sizes(n)) {
            EXPECT_GE(size, 4) << n;
            EXPECT_LE(size, 8) << n;
            total += size;
        }
        EXPECT_EQ(total, n);
        // Thirteen pages are what 100 questions need, and no play in this range needs more.
        EXPECT_LE(page_sizes(n).size(), 13u);
    }
}

}  // namespace
