/*
 * Tests for the smaller pieces a play is built from. They cover drawing a set of distinct question
 * numbers, drawing a random order of responses, the introduction and information windows, the
 * continue bar and the buzz played for a wrong answer. Random draws use the session's seeded
 * generator, so two fresh TestMachines give the same sequence, and the statistical test relies on
 * that to be repeatable. Screen tests compare a region against expected text and colour letters,
 * either on the live console or on a shot the ScriptedSession takes at a scripted point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/play_pieces.h"
#include "support/player_steps.h"
#include "support/screen_check.h"
#include "support/scripted_session.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::row;
using testing_support::screen_has;

using namespace play;
using testing_support::screen_shows;
using testing_support::ScriptedSession;
using testing_support::TestMachine;

TEST(ChooseQuestions, DrawsDistinctQuestionsFromTheWholeSet) {
    TestMachine m;
    // Each pair is (questions wanted, questions in the set). The draws must be n distinct numbers,
    // each from 1 to count.
    for (const auto& [n, count] : std::array<std::pair<int, int>, 4>{{{2, 2}, {10, 20}, {20, 20}, {100, 100}}}) {
        const std::vector<int> chosen = choose_questions(m.session, n, count);
        ASSERT_EQ(static_cast<int>(chosen.size()), n);
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), chosen.size());
        EXPECT_GE(*std::min_element(chosen.begin(), chosen.end()), 1);
        EXPECT_LE(*std::max_element(chosen.begin(), chosen.end()), count);
    }
}

// Fresh machines start their generators alike, so the draws match. Two draws on one session differ
// because the generator has moved on between them.
TEST(ChooseQuestions, OrderFollowsTheSeededGenerator) {
    TestMachine a, b;
    EXPECT_EQ(choose_questions(a.session, 10, 50), choose_questions(b.session, 10, 50));
    EXPECT_NE(choose_questions(a.session, 10, 50), choose_questions(a.session, 10, 50));
}

// The count asked for is cut to the set's size (30 of 20 gives 20). It is also capped at 100 even
// when the set claims 150, and an empty set gives no questions.
TEST(ChooseQuestions, NeverMoreThanTheSetOrTheSelectionHolds) {
    TestMachine m;
    EXPECT_EQ(choose_questions(m.session, 30, 20).size(), 20u);
    EXPECT_EQ(choose_questions(m.session, 150, 150).size(), 100u);
    EXPECT_TRUE(choose_questions(m.session, 5, 0).empty());
}

// Seeded draws of arrangements of m things: each of the m! orders must come up about
// equally often. A chi-square test at the level of 1 in 10,000; the naive shuffle that
// swaps each place with any place (some orders 25 % likelier for m = 3) fails it by far.
class RandomArrangement : public ::testing::TestWithParam<int> {};

// For m = 3 there are 3! = 6 orders, so 6000 draws are made and each order is expected 1000 times.
TEST_P(RandomArrangement, EveryOrderIsEquallyLikely) {
    const int m = GetParam();
    int orders = 1;
    for (int k = 2; k <= m; ++k) orders *= k;
    const int draws = 1000 * orders;
    TestMachine tm;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[random_arrangement(tm.session, m)];

    std::vector<int> identity(static_cast<std::size_t>(m));
    std::iota(identity.begin(), identity.end(), 1);
    // Every one of the m! orders must turn up at least once, and each must be a true permutation
    // of 1..m.
    ASSERT_EQ(static_cast<int>(seen.size()), orders);
    double chi_square = 0;
    const double expected = static_cast<double>(draws) / orders;
    for (const auto& [order, count] : seen) {
        ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), identity.begin(), identity.end()));
        chi_square += (count - expected) * (count - expected) / expected;
    }
    // The chi-square quantile by the Wilson-Hilferty approximation, z = 3.719 for 1 in 10,000.
    const double df = orders - 1;
    // For m = 3, df = 5: 2/(9·5) ≈ 0.0444, and the bracket is 1 − 0.0444 + 3.719·0.2108 ≈ 1.740.
    // Its cube times 5 gives a critical value of about 26.3.
    const double critical = df * std::pow(1 - 2 / (9 * df) + 3.719 * std::sqrt(2 / (9 * df)), 3);
    EXPECT_LT(chi_square, critical) << m << " responses";
}

INSTANTIATE_TEST_SUITE_P(Responses, RandomArrangement, ::testing::Values(2, 3, 4, 5));

// Line numbers are 1-based, matching how the tests speak of intro lines. Slots not given stay
// empty strings.
std::array<std::string, 11> intro_with(std::initializer_list<std::pair<int, std::string>> lines) {
    std::array<std::string, 11> intro;
    for (const auto& [number, text] : lines) intro[static_cast<std::size_t>(number - 1)] = text;
    return intro;
}

// No key is scripted here. If the function opened a window or waited for a key, either the dump
// would differ or the call would block.
TEST(Introduction, AllBlankShowsNothingAndWaitsForNothing) {
    TestMachine m;
    const std::string before = testing_support::screen_dump(m.con);
    show_introduction(m.session, intro_with({{2, "   "}}), " T ");
    EXPECT_EQ(testing_support::screen_dump(m.con), before);
}

TEST(Introduction, OnlyLineThreeGivesAWindowOfThreeLines) {
    ScriptedSession s;
    s.shot().keys({'x'});
    show_introduction(s.session, intro_with({{3, "Hello there"}, {5, "  "}}), " Title ");
    // last = 3, w = 11: top = 10, left = 34; the window from (32, 10) to (47, 14).
    EXPECT_TRUE(screen_shows(
        s.shot_at(0),
        {.left = 32,
         .top = 10,
         .text = {"╔══════════════╗", "║              ║", "║              ║", "║ Hello there  ║", "╚══════════════╝"},
         .colours = {std::string(16, 'b'), std::string(16, 'b'), std::string(16, 'b'), std::string(16, 'b'),
                     std::string(16, 'b')},
         .legend = {{'b', {Colour::blue, Colour::light_grey}}}}));
    // The title is shown on row 1 from column 38.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 38, .top = 1, .text = {" Title "}}));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(Information, OpensAWhiteOnRedWindowFromRow14AndPutsTheScreenBack) {
    ScriptedSession s;
    s.shot().keys({'x'});
    std::array<std::string, 7> lines;
    lines[0] = "First line";
    lines[2] = "Third, longer line";
    const std::string before = testing_support::screen_dump(s.session.console);
    show_information(s.session, lines);
    // last = 3, w = 18: left = 31; the window from (29, 14) to (51, 18).
    EXPECT_TRUE(screen_shows(s.shot_at(0),
                             {.left = 29,
                              .top = 14,
                              .text = {"╔═════════════════════╗", "║ First line          ║", "║                     ║",
                                       "║ Third, longer line  ║", "╚═════════════════════╝"},
                              .colours = {std::string(23, 'r'), std::string(23, 'r'), std::string(23, 'r'),
                                          std::string(23, 'r'), std::string(23, 'r')},
                              .legend = {{'r', {Colour::white, Colour::red}}}}));
    // The prompt stands on row 24, and the cursor is switched off while the window waits.
    EXPECT_TRUE(screen_has(s.shot_at(0), "Press any key", row(24)));
    EXPECT_EQ(s.session.console.cursor_shape(), platform::CursorShape::off);
    // Only the leading part of the dump is compared, so the bottom rows that held the prompt are
    // left out of the check.
    EXPECT_EQ(testing_support::screen_dump(s.session.console).substr(0, 81 * 23), before.substr(0, 81 * 23))
        << "the window is closed";
}

TEST(ContinueBar, AsksForAKeyOnACyanBand) {
    TestMachine m;
    show_continue_bar(m.con);
    EXPECT_TRUE(
        screen_shows(m.con, {.left = 2,
                             .top = 24,
                             .text = {text::centre_text("Press any key or Mouse Right Button to continue", 78, ' ')}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1, .top = 25, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::cyan}}}}));
}

// The recorder holds 60 events, a tone and an off for each of 30 beeps. Each tone lasts 2 ms and
// is followed by 20 ms of silence. From the first tone to the last off takes 29 · 22 + 2 = 640 ms.
TEST(WrongAnswerBuzz, ThirtyShortTonesOf200Hz) {
    TestMachine m;
    wrong_answer_buzz(m.con);
    const auto& events = m.speaker.events();
    ASSERT_EQ(events.size(), 60u);
    EXPECT_EQ(events[0].kind, platform::RecordingSpeaker::Kind::tone);
    EXPECT_EQ(events[0].hz, 200u);
    EXPECT_EQ(events[1].kind, platform::RecordingSpeaker::Kind::off);
    EXPECT_EQ(events[1].at_ms - events[0].at_ms, 2u);
    EXPECT_EQ(events[2].at_ms - events[1].at_ms, 20u);
    EXPECT_EQ(events.back().at_ms - events.front().at_ms, 29u * 22u + 2u);
}

}  // namespace
