/*
 * Checks the score arithmetic and the score panel: the percentage, comment band and bar length for
 * given counts, the drawn track and scale, the yellow bar over the track, and the final comment
 * picked by band. Each test draws into a fresh TestMachine and compares cells, text and colours
 * with screen_shows, or the whole screen with screen_dump.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/score.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::PrintTo;
using namespace play;
using testing_support::screen_shows;
using testing_support::TestMachine;

// One row of the table: n questions, correct of them right, and the percent, band and bar length
// in cells they must give.
struct ScoreCase {
    int n;
    int correct;
    int percent;
    int band;
    int bar;
};

// Names each case from its counts, so one right of three becomes Right1Of3.
std::string case_name_of(const ScoreCase& c) {
    return "Right" + std::to_string(c.correct) + "Of" + std::to_string(c.n);
}

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, PercentBandAndBarLength) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(score_percent(c.n, c.correct), c.percent);
    EXPECT_EQ(comment_band(c.percent), c.band);
    EXPECT_EQ(score_bar_length(c.correct, c.n), c.bar);
}

// Halves round up: 1 of 8 is 12.5, giving 13. The bands fit the tens digit less one, with anything
// under 20 % in band 0: 67 gives 5, 100 gives 9. A full score fills the 49-cell track, and one
// right answer shows a cell even at 1 %.
INSTANTIATE_TEST_SUITE_P(Cases, Score,
                         ::testing::Values(ScoreCase{10, 0, 0, 0, 0},       // nothing right: empty bar
                                           ScoreCase{100, 1, 1, 0, 1},      // one right always shows
                                           ScoreCase{3, 1, 33, 2, 16},      //
                                           ScoreCase{3, 2, 67, 5, 33},      //
                                           ScoreCase{8, 1, 13, 0, 6},       // 12.5 rounds up
                                           ScoreCase{16, 3, 19, 0, 9},      // 18.75: less than 20 %
                                           ScoreCase{8, 5, 63, 5, 31},      // 62.5 rounds up
                                           ScoreCase{5, 1, 20, 1, 10},      // exactly 20 %
                                           ScoreCase{10, 3, 30, 2, 15},     // exactly 30 %
                                           ScoreCase{100, 90, 90, 8, 45},   //
                                           ScoreCase{100, 92, 92, 8, 45},   // 46 - 1
                                           ScoreCase{100, 99, 99, 8, 48},   //
                                           ScoreCase{20, 20, 100, 9, 49}),  // full track
                         testing_support::case_name);

TEST(Score, PercentOfNoQuestionsIsZero) { EXPECT_EQ(score_percent(0, 0), 0); }

TEST(ScorePanel, DrawsTheTrackScaleAndBracket) {
    TestMachine m;
    draw_score_panel(m.con);
    // Black on cyan from column 4 to 77, rows 19 to 22; the track black on black from
    // column 18 to 66.
    const std::string blank_panel(74, ' ');
    // The caption row is 14 cyan cells from column 4, then the 49-cell black track from column 18
    // to 66, then 11 cyan cells to column 77.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 4,
                .top = 19,
                .text = {blank_panel, "    Score :" + std::string(63, ' '),
                         "             └─────────────────────────────────────────────────┘          ",
                         "             0         20        40        60        80        100        "},
                .colours = {std::string(74, 'c'), std::string(14, 'c') + std::string(49, 'k') + std::string(11, 'c'),
                            std::string(74, 'c'), std::string(74, 'c')},
                .legend = {{'c', {Colour::black, Colour::cyan}}, {'k', {Colour::black, Colour::black}}}}));
}

TEST(ScoreBar, GrowsInYellowOverTheTrackWithoutClearingIt) {
    TestMachine m;
    draw_score_panel(m.con);
    // Three of six is 50 %, a bar of 25 cells from column 18 to 42, so column 43 is still track.
    // The later bar of 0 draws nothing, and the block at 42 stays.
    show_score_bar(m.con, 3, 6);
    EXPECT_TRUE(screen_shows(m.con, {.left = 42, .top = 20, .text = {"█"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 43, .top = 20, .text = {" "}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 18, .top = 20, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::black}}}}));
    show_score_bar(m.con, 0, 6);
    EXPECT_TRUE(screen_shows(m.con, {.left = 42, .top = 20, .text = {"█"}}));
}

std::array<std::string, 10> numbered_comments() {
    std::array<std::string, 10> comments;
    for (std::size_t i = 0; i < comments.size(); ++i) comments[i] = "comment " + std::to_string(i);
    return comments;
}

// Seven of ten is 70 %, band 6, so "comment 6" is centred in 73 cells from column 4 on row 19,
// blue on cyan.
TEST(FinalComment, TheBandsCommentStandsCentredOnThePanel) {
    TestMachine m;
    show_final_comment(m.session, 10, 7, numbered_comments());
    EXPECT_TRUE(screen_shows(m.con, {.left = 4,
                                     .top = 19,
                                     .text = {text::centre_text("comment 6", 73, ' ')},
                                     .colours = {"b"},
                                     .legend = {{'b', {Colour::blue, Colour::cyan}}}}));
}

// Four of four is band 9, whose comment starts with a hash; the screen is unchanged cell for cell.
TEST(FinalComment, ACommandCommentWritesNothing) {
    TestMachine m;
    auto comments = numbered_comments();
    comments[9] = "#VHELLO";
    const std::string before = testing_support::screen_dump(m.con);
    show_final_comment(m.session, 4, 4, comments);
    EXPECT_EQ(testing_support::screen_dump(m.con), before);
}

// None of four is band 0; a leading space makes it text, centred as 32 blanks before its 8
// characters.
TEST(FinalComment, ASpaceBeforeTheHashIsShownAsText) {
    TestMachine m;
    auto comments = numbered_comments();
    comments[0] = " #VHELLO";
    show_final_comment(m.session, 4, 0, comments);
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 4, .top = 19, .text = {text::pad_right(std::string(32, ' ') + " #VHELLO", 73, ' ')}}));
}

}  // namespace
