#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/test_player.h"
#include "support/case_name.h"
#include "support/player_scenario.h"
#include "text/text.h"

namespace {

using Scenario = testing_support::PlayerScenario;
using testing_support::take_snapshot;
using play::play_test;
using Cursor = Scenario::Cursor;

constexpr std::uint8_t highlighted_item = 0x4F;  // white on red

sets::SetHeader test_header(std::uint8_t review_allowed = 1) {
    sets::SetHeader header;
    header.title = "Geography";
    header.author = "Tester";
    for (std::size_t i = 0; i < header.comments.size(); ++i) header.comments[i] = "band " + std::to_string(i);
    header.review_allowed = review_allowed;
    return header;
}

sets::TestRecord question(const std::string& line, const std::string& answer = "Paris",
                          std::vector<std::string> review = {}, const std::string& review_key = "") {
    sets::TestRecord record;
    record.question_lines = {line, "second line", "", "fourth line"};
    record.answer = answer;
    record.matches[0] = "PARIS";
    record.matches[1] = "CAPITALOFFRANCE";
    record.review_key = review_key;
    for (std::size_t i = 0; i < review.size() && i < record.review_text.size(); ++i) record.review_text[i] = review[i];
    return record;
}

// A test of the questions in GEO.tst.
void write_test(Scenario& s, const std::vector<sets::QuestionRecord>& questions, std::uint8_t review_allowed = 1) {
    s.write_set("GEO.tst", sets::SetKind::test, test_header(review_allowed), questions);
}

// One question answered with the text, then Continue, a key after the final comment and
// Quit; snapshots while editing (0), after Enter (1) and of the final comment (2).
void answer_one(Scenario& s, const std::string& answer) {
    s.start_play("1");
    s.add({take_snapshot});
    s.add_text(answer);
    s.add({keys::enter, take_snapshot, 'c', take_snapshot, 'x', 'q'});
    play_test(s.session, "GEO.tst");
}

TEST(TestPlayer, QuestionScreenShowsNumberLinesAndTheAnswerField) {
    Scenario s;
    write_test(s, {question("What is the capital of France?")});
    answer_one(s, "paris");

    EXPECT_EQ(s.text(0, 3, 10, 26), "Question #1 of 1.");
    EXPECT_EQ(s.attr(0, 10, 3), 0x71);
    EXPECT_EQ(s.text(0, 5, 10, 39), "What is the capital of France?");
    EXPECT_EQ(s.text(0, 8, 10, 20), "fourth line");
    EXPECT_EQ(s.attr(0, 10, 5), 0x70);
    EXPECT_EQ(s.text(0, 13, 10, 69), std::string(60, ' '));
    EXPECT_EQ(s.attr(0, 10, 13), 0x71);
    EXPECT_EQ(s.attr(0, 69, 13), 0x71);
    EXPECT_EQ(s.text(0, 24),
              std::string(14, ' ') + "Type in your answer then press <ENTER> to continue." + std::string(15, ' '));
    EXPECT_EQ(s.text(0, 25),
              std::string(12, ' ') + "\x1a Cursor Right  \x1b Cursor Left   BkSp   END   HOME   DEL" + std::string(13, ' '));
    EXPECT_EQ(s.attr(0, 1, 25), 0x30);
    const Cursor editing = s.cursors[0];
    EXPECT_EQ(editing.x, 10);
    EXPECT_EQ(editing.y, 13);
    EXPECT_EQ(editing.shape, platform::CursorShape::normal);
}

TEST(TestPlayer, ARightAnswerBeepsGrowsTheBarAndShowsTheModelAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?", "Paris is the capital")});
    answer_one(s, "I am not sure it is Paris");

    EXPECT_EQ(s.text(1, 13, 10, 34), "I am not sure it is Paris");
    EXPECT_EQ(s.text(1, 15, 10, 29), "Paris is the capital");
    EXPECT_EQ(s.attr(1, 10, 15), 0x1F);
    EXPECT_EQ(s.cursors[1].shape, platform::CursorShape::off);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.bar_cells(1), 49);
    EXPECT_EQ(s.text(1, 24, 29, 36), "Continue");
    EXPECT_EQ(s.text(1, 24, 47, 50), "Quit");
    EXPECT_EQ(s.final_comment(2), "band 9");
    EXPECT_EQ(s.pending(), 0u);
}

TEST(TestPlayer, AWrongAnswerBuzzesAndStillShowsTheModelAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    answer_one(s, "Pari");

    EXPECT_EQ(s.text(1, 15, 10, 14), "Paris");
    EXPECT_EQ(s.beeps(), 0);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_EQ(s.bar_cells(1), 0);
    EXPECT_EQ(s.final_comment(2), "band 0");
}

TEST(TestPlayer, EscEmptiesTheAnswerWithoutRedrawingTheField) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.start_play("1");
    s.add_text("paris");
    s.add({keys::esc, take_snapshot, keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.text(0, 13, 10, 14), "paris");
    EXPECT_EQ(s.cursors[0].x, 10);
    EXPECT_EQ(s.buzz_tones(), 30) << "an emptied answer is wrong";
}

TEST(TestPlayer, KeysOtherThanTheEditingKeysAreNotTyped) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.start_play("1");
    s.add({keys::up, keys::down, keys::f10, keys::pgdn, 'X', keys::right, keys::left, keys::left, keys::up, take_snapshot,
           keys::ins, take_snapshot, 'Y', take_snapshot, keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    // Up, Down, F10 and PgDn left the answer as it was: X stands on position 1.
    EXPECT_EQ(s.text(0, 13, 10, 12), "X  ");
    EXPECT_EQ(s.cursors[0].x, 10);
    EXPECT_EQ(s.cursors[1].shape, platform::CursorShape::full);
    EXPECT_EQ(s.text(2, 13, 10, 12), "YX ");
    EXPECT_EQ(s.cursors[2].x, 11);
    EXPECT_EQ(s.buzz_tones(), 30);
}

// The pointer crossing the whole screen while the player types, the wheel, a click and
// its release: the answer holds exactly what was typed, and a right answer scores.
TEST(TestPlayer, TheMouseNeverTypesIntoTheAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.start_play("1");
    s.add_text("Pa");
    for (int column = 1; column <= 80; column += 3) s.add({platform::mouse_motion(column, 1 + column * 24 / 80)});
    s.add_text("ri");
    s.add({platform::mouse_wheel(true), platform::mouse_wheel(false), platform::mouse_press(12, 13),
           platform::mouse_release(12, 13), platform::mouse_motion(40, 13)});
    s.add_text("s");
    s.add({take_snapshot, keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.text(0, 13, 10, 69), "Paris" + std::string(55, ' '));
    EXPECT_EQ(s.cursors[0].x, 15);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(TestPlayer, TheRightButtonEmptiesTheAnswerAsEscDoes) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.start_play("1");
    s.add_text("rome");
    s.add({platform::right_button().input, take_snapshot});
    s.add_text("Paris");
    s.add({keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.cursors[0].x, 10);
    EXPECT_EQ(s.beeps(), 1) << "Paris typed afresh after the right button";
}

TEST(TestPlayer, QuitAfterAQuestionEndsThePlayWithoutTheFinalComment) {
    Scenario s;
    write_test(s, {question("One?"), question("Two?"), question("Three?")});
    s.start_play("3");
    s.add_text("paris");
    s.add({keys::enter, 'q', take_snapshot, 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.text(0, 24, 29, 32), "Play");
    EXPECT_NE(s.text(0, 9).find("The Test"), std::string::npos);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(TestPlayer, InformationIsShownAndTheBarComesBackOnIt) {
    Scenario s;
    write_test(s, {question("Capital of France?", "Paris", {"Paris lies on the Seine.", "", "It has 20 districts."})});
    s.start_play("1");
    s.add({keys::enter, take_snapshot, 'i', take_snapshot, 'x', take_snapshot, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.text(0, 24, 19, 26), "Continue");
    EXPECT_EQ(s.text(0, 24, 37, 47), "Information");
    EXPECT_EQ(s.text(0, 24, 57, 60), "Quit");
    EXPECT_EQ(s.attr(0, 19, 24), highlighted_item);
    // The information window: widest line 24 characters, from column 26, rows 15 to 17.
    EXPECT_EQ(s.text(1, 15, 28, 51), "Paris lies on the Seine.");
    EXPECT_EQ(s.text(1, 17, 28, 47), "It has 20 districts.");
    EXPECT_EQ(s.attr(1, 28, 15), 0x4F);
    EXPECT_EQ(s.ch(1, 26, 14), 201);
    // Back on the bar with Information highlighted; the question screen under the window.
    EXPECT_EQ(s.attr(2, 37, 24), highlighted_item);
    EXPECT_EQ(s.attr(2, 19, 24), 0x0F);
    EXPECT_EQ(s.text(2, 15, 10, 14), "Paris");
    EXPECT_EQ(s.pending(), 0u);
}

struct CountCase {
    const char* name;
    std::string line;
    int questions;  // asked; 0 when the play ends at once
};

class TestCountPrompt : public ::testing::TestWithParam<CountCase> {};

TEST_P(TestCountPrompt, DecidesHowManyQuestionsAreAsked) {
    const CountCase& c = GetParam();
    Scenario s;
    write_test(s, {question("One?"), question("Two?"), question("Three?")});
    s.start_play(c.line);
    for (int i = 0; i < c.questions; ++i) s.add({take_snapshot, keys::enter, 'c'});
    if (c.questions > 0) s.add({'x'});
    s.add({'q'});
    play_test(s.session, "GEO.tst");

    ASSERT_EQ(s.snapshots.size(), static_cast<std::size_t>(c.questions));
    for (int i = 0; i < c.questions; ++i)
        EXPECT_EQ(text::trim_right(s.text(static_cast<std::size_t>(i), 3, 10, 40), ' '),
                  "Question #" + std::to_string(i + 1) + " of " + std::to_string(c.questions) + ".");
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TestCountPrompt,
                         ::testing::Values(CountCase{"EmptyEndsThePlay", "", 0},
                                           CountCase{"ZeroAsksOne", "0", 1},
                                           CountCase{"NegativeAsksOne", "-4", 1},
                                           CountCase{"TwoAsksTwo", "2", 2},
                                           CountCase{"MoreThanTheSetAsksThemAll", "50", 3}),
                         testing_support::case_name);

struct MenuCase {
    const char* name;
    std::uint8_t review_allowed;
    std::string review_key;
    std::string review_line;
    bool offers_review;
};

class TestPlayerMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TestPlayerMenu, OffersReviewOnlyWhenAllowedAndSomeQuestionHasAnEntry) {
    const MenuCase& c = GetParam();
    Scenario s;
    write_test(s, {question("One?", "Paris", {"", "", c.review_line}, c.review_key)}, c.review_allowed);
    s.add({take_snapshot, 'q'});
    play_test(s.session, "GEO.tst");

    if (c.offers_review) {
        EXPECT_EQ(s.text(0, 24, 19, 22), "Play");
        EXPECT_EQ(s.text(0, 24, 37, 42), "Review");
    } else {
        EXPECT_EQ(s.text(0, 24, 29, 32), "Play");
        EXPECT_EQ(s.text(0, 24, 47, 50), "Quit");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestPlayerMenu,
    ::testing::Values(MenuCase{"AllowedWithAnEntry", 1, "Paris", "More about Paris", true},
                      MenuCase{"NotAllowed", 0, "Paris", "More about Paris", false},
                      MenuCase{"AllowedButNoReviewText", 1, "Paris", "   ", false},
                      MenuCase{"AllowedButABlankKey", 1, "  ", "More about Paris", false}),
    testing_support::case_name);

TEST(TestPlayer, ReviewListsOnlyQuestionsWithKeyAndTextAndOpensTheirOwnInformation) {
    Scenario s;
    write_test(s, {question("One?", "", {"about one"}, "First entry"), question("Two?", "", {}, "No text"),
                   question("Three?", "", {"about three"}, ""), question("Four?", "", {"", "about four"}, "Second entry")});
    s.add({'r', take_snapshot, keys::down, keys::enter, take_snapshot, 'x', take_snapshot, keys::esc,
                 take_snapshot, 'q'});
    play_test(s.session, "GEO.tst");

    // The list: width 42 from column 18 to 62, two entries.
    EXPECT_EQ(s.ch(0, 18, 5), 201);
    EXPECT_EQ(s.ch(0, 62, 5), 187);
    EXPECT_NE(s.text(0, 5, 18, 62).find(" QUESTIONS "), std::string::npos);
    EXPECT_EQ(s.text(0, 6, 20, 31), " First entry");
    EXPECT_EQ(s.text(0, 7, 21, 32), "Second entry");
    EXPECT_EQ(s.ch(0, 18, 8), 200) << "two rows only";
    // Entry 2 opens the information of question 4, its second line on row 16.
    EXPECT_EQ(s.text(1, 16, 35, 44), "about four");
    // The list comes back on entry 2; leaving it returns to the player menu.
    EXPECT_EQ(s.attr(2, 21, 7), 0x4E);
    EXPECT_EQ(s.text(3, 24, 37, 42), "Review");
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
