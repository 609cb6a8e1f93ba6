/*
 * Drives play_test through a ScriptedSession: each test writes a test set to GEO.tst, queues the
 * keys, mouse events and snapshot points the play will read, runs the play, then checks the
 * snapshots, the beep and buzz counts and that no queued input is left. The tests cover the
 * question screen and its answer field, judging typed answers, the bar after a question with its
 * Information window, how the count prompt limits the questions asked, and when the player menu
 * offers Review and what its list holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/test_player.h"
#include "support/case_name.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::row;
using testing_support::screen_has;

using testing_support::final_comment;
using testing_support::glyphs;
using testing_support::score_bar;
using testing_support::screen_shows;
using testing_support::start_play;
using testing_support::write_set;

using Scenario = testing_support::ScriptedSession;
using play::play_test;
using Cursor = testing_support::Shot::Cursor;

constexpr std::uint8_t highlighted_item = 0x4F;  // white on red

// Gives the ten final comments distinct texts, band 0 to band 9, so a test can tell from the
// screen which band a score reached; review_allowed is the flag MenuCase turns off.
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
    write_set(s.tm.files, "GEO.tst", sets::SetKind::test, test_header(review_allowed), questions);
}

// One question answered with the text, then Continue, a key after the final comment and
// Quit; snapshots while editing (0), after Enter (1) and of the final comment (2).
void answer_one(Scenario& s, const std::string& answer) {
    s.keys(start_play("1"));
    s.shot();
    s.text(answer);
    s.keys({keys::enter}).shot().keys({'c'}).shot().keys({'x', 'q'});
    play_test(s.session, "GEO.tst");
}

TEST(TestPlayer, QuestionScreenShowsNumberLinesAndTheAnswerField) {
    Scenario s;
    write_test(s, {question("What is the capital of France?")});
    answer_one(s, "paris");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10,
                                            .top = 3,
                                            .text = {"Question #1 of 1."},
                                            .colours = {"b"},
                                            .legend = {{'b', {Colour::blue, Colour::light_grey}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 5, .text = {"What is the capital of France?"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 8, .text = {"fourth line"}}));
    EXPECT_TRUE(
        screen_shows(s.shot_at(0),
                     {.left = 10, .top = 5, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    // The answer field is 60 blank cells from column 10 on row 13, blue on light grey; the next
    // check takes its last cell, column 69.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10,
                                            .top = 13,
                                            .text = {std::string(60, ' ')},
                                            .colours = {"b"},
                                            .legend = {{'b', {Colour::blue, Colour::light_grey}}}}));
    EXPECT_TRUE(
        screen_shows(s.shot_at(0),
                     {.left = 69, .top = 13, .colours = {"b"}, .legend = {{'b', {Colour::blue, Colour::light_grey}}}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0),
        {.left = 1,
         .top = 24,
         .text = {std::string(14, ' ') + "Type in your answer then press <ENTER> to continue." + std::string(15, ' '),
                  glyphs(std::string(12, ' ') + "\x1a Cursor Right  \x1b Cursor Left   BkSp   END   HOME   DEL" +
                         std::string(13, ' '))}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 1, .top = 25, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::cyan}}}}));
    // The cursor waits in normal shape on the field's first cell.
    const Cursor editing = s.shot_at(0).cursor;
    EXPECT_EQ(editing.x, 10);
    EXPECT_EQ(editing.y, 13);
    EXPECT_EQ(editing.shape, platform::CursorShape::normal);
}

// One right answer of one gives score_bar(49), the full track. With no review text the bar holds
// only Continue and Quit, at columns 29 and 47; the model answer stands on row 15 in white on blue
// and the cursor is off.
TEST(TestPlayer, ARightAnswerBeepsGrowsTheBarAndShowsTheModelAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?", "Paris is the capital")});
    answer_one(s, "I am not sure it is Paris");

    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 10, .top = 13, .text = {"I am not sure it is Paris"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 10,
                                            .top = 15,
                                            .text = {"Paris is the capital"},
                                            .colours = {"W"},
                                            .legend = {{'W', {Colour::white, Colour::blue}}}}));
    EXPECT_EQ(s.shot_at(1).cursor.shape, platform::CursorShape::off);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_TRUE(screen_shows(s.shot_at(1), score_bar(49)));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 29, .top = 24, .text = {"Continue"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 47, .top = 24, .text = {"Quit"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(2), final_comment("band 9")));
    // Nothing left over: the key after the final comment and the closing q were both read.
    EXPECT_EQ(s.pending(), 0u);
}

// Pari holds neither match string: 30 buzz tones and no beep, an empty bar and the band 0 comment.
TEST(TestPlayer, AWrongAnswerBuzzesAndStillShowsTheModelAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    answer_one(s, "Pari");

    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 10, .top = 15, .text = {"Paris"}}));
    EXPECT_EQ(s.beeps(), 0);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_TRUE(screen_shows(s.shot_at(1), score_bar(0)));
    EXPECT_TRUE(screen_shows(s.shot_at(2), final_comment("band 0")));
}

// Esc empties the answer though the field still shows paris, and the cursor returns to column 10;
// Enter then submits the empty answer, which buzzes.
TEST(TestPlayer, EscEmptiesTheAnswerWithoutRedrawingTheField) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.keys(start_play("1"));
    s.text("paris");
    s.keys({keys::esc}).shot().keys({keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 13, .text = {"paris"}}));
    EXPECT_EQ(s.shot_at(0).cursor.x, 10);
    EXPECT_EQ(s.buzz_tones(), 30) << "an emptied answer is wrong";
}

TEST(TestPlayer, KeysOtherThanTheEditingKeysAreNotTyped) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.keys(start_play("1"));
    // X is typed on the first cell, moving the cursor on; Right and the two Lefts leave it at
    // column 10. After Ins the cursor turns full and typing inserts, so Y lands before X and the
    // cursor stands at 11.
    s.keys({keys::up, keys::down, keys::f10, keys::pgdn, 'X', keys::right, keys::left, keys::left, keys::up})
        .shot()
        .keys({keys::ins})
        .shot()
        .keys({'Y'})
        .shot()
        .keys({keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    // Up, Down, F10 and PgDn left the answer as it was: X stands on position 1.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 13, .text = {"X  "}}));
    EXPECT_EQ(s.shot_at(0).cursor.x, 10);
    EXPECT_EQ(s.shot_at(1).cursor.shape, platform::CursorShape::full);
    EXPECT_TRUE(screen_shows(s.shot_at(2), {.left = 10, .top = 13, .text = {"YX "}}));
    EXPECT_EQ(s.shot_at(2).cursor.x, 11);
    // YX matches nothing, so the answer buzzes.
    EXPECT_EQ(s.buzz_tones(), 30);
}

// The pointer crossing the whole screen while the player types, the wheel, a click and
// its release: the answer holds exactly what was typed, and a right answer scores.
TEST(TestPlayer, TheMouseNeverTypesIntoTheAnswer) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.keys(start_play("1"));
    s.text("Pa");
    // Columns 1, 4 and on to 79, each on row 1 + column × 24 / 80: column 40 falls on row 13, the
    // answer's row.
    for (int column = 1; column <= 80; column += 3) s.keys({platform::mouse_motion(column, 1 + column * 24 / 80)});
    s.text("ri");
    // The press and release fall inside the field at column 12, yet the cursor ends at 15, just
    // after the five typed letters.
    s.keys({platform::mouse_wheel(true), platform::mouse_wheel(false), platform::mouse_press(12, 13),
            platform::mouse_release(12, 13), platform::mouse_motion(40, 13)});
    s.text("s");
    s.shot().keys({keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 13, .text = {"Paris" + std::string(55, ' ')}}));
    EXPECT_EQ(s.shot_at(0).cursor.x, 15);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(TestPlayer, TheRightButtonEmptiesTheAnswerAsEscDoes) {
    Scenario s;
    write_test(s, {question("Capital of France?")});
    s.keys(start_play("1"));
    s.text("rome");
    // The right button's input empties the answer and puts the cursor back on column 10, so Paris
    // typed next stands alone and scores.
    s.keys({platform::right_button().input}).shot();
    s.text("Paris");
    s.keys({keys::enter, 'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.shot_at(0).cursor.x, 10);
    EXPECT_EQ(s.beeps(), 1) << "Paris typed afresh after the right button";
}

TEST(TestPlayer, QuitAfterAQuestionEndsThePlayWithoutTheFinalComment) {
    Scenario s;
    write_test(s, {question("One?"), question("Two?"), question("Three?")});
    s.keys(start_play("3"));
    s.text("paris");
    // Enter judges the first of three and q on the bar ends the play. Shot 0 then shows the player
    // menu and the second q leaves it; with nothing pending, no final comment waited for a key
    // between them.
    s.keys({keys::enter, 'q'}).shot().keys({'q'});
    play_test(s.session, "GEO.tst");

    EXPECT_EQ(s.beeps(), 1);
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 29, .top = 24, .text = {"Play"}}));
    EXPECT_TRUE(screen_has(s.shot_at(0), "The Test", row(9)));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(TestPlayer, InformationIsShownAndTheBarComesBackOnIt) {
    Scenario s;
    // The blank second review line keeps its row, so the third lands on row 17.
    write_test(s, {question("Capital of France?", "Paris", {"Paris lies on the Seine.", "", "It has 20 districts."})});
    s.keys(start_play("1"));
    s.keys({keys::enter}).shot().keys({'i'}).shot().keys({'x'}).shot().keys({'c', 'x', 'q'});
    play_test(s.session, "GEO.tst");

    // With review text the bar has three items, Continue highlighted first.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 19, .top = 24, .text = {"Continue"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 37, .top = 24, .text = {"Information"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 57, .top = 24, .text = {"Quit"}}));
    EXPECT_TRUE(
        screen_shows(s.shot_at(0), {.left = 19, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}));
    // The information window: widest line 24 characters, from column 26, rows 15 to 17.
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 28, .top = 15, .text = {"Paris lies on the Seine."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 28, .top = 17, .text = {"It has 20 districts."}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(1), {.left = 28, .top = 15, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::red}}}}));
    // The window's corner, two columns left of and one row above the text.
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 26, .top = 14, .text = {"╔"}}));
    // Back on the bar with Information highlighted; the question screen under the window.
    EXPECT_TRUE(
        screen_shows(s.shot_at(2), {.left = 37, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(2), {.left = 19, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(2), {.left = 10, .top = 15, .text = {"Paris"}}));
    EXPECT_EQ(s.pending(), 0u);
}

// name becomes the case's test name; line is what start_play types at the count prompt.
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
    s.keys(start_play(c.line));
    // Each question asked gets a snapshot, then Enter submits an empty answer and c continues; x
    // dismisses the final comment and q leaves the menu. With no question asked only the q is
    // queued.
    for (int i = 0; i < c.questions; ++i) s.shot().keys({keys::enter, 'c'});
    if (c.questions > 0) s.keys({'x'});
    s.keys({'q'});
    play_test(s.session, "GEO.tst");

    ASSERT_EQ(s.shots.size(), static_cast<std::size_t>(c.questions));
    // The heading is padded to 31 cells, so the blanks after it are checked too.
    for (int i = 0; i < c.questions; ++i)
        EXPECT_TRUE(screen_shows(
            s.shot_at(static_cast<std::size_t>(i)),
            {.left = 10,
             .top = 3,
             .text = {text::pad_right("Question #" + std::to_string(i + 1) + " of " + std::to_string(c.questions) + ".",
                                      31, ' ')}}));
    EXPECT_EQ(s.pending(), 0u);
}

// An empty line ends the play at once; zero and negative counts still ask one; a count above the
// set's three asks all three.
INSTANTIATE_TEST_SUITE_P(Cases, TestCountPrompt,
                         ::testing::Values(CountCase{"EmptyEndsThePlay", "", 0}, CountCase{"ZeroAsksOne", "0", 1},
                                           CountCase{"NegativeAsksOne", "-4", 1}, CountCase{"TwoAsksTwo", "2", 2},
                                           CountCase{"MoreThanTheSetAsksThemAll", "50", 3}),
                         testing_support::case_name);

// Review is offered only when the header allows it and the question has both a non-blank key and a
// non-blank review line; spaces alone count as blank.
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
    // The snapshot is taken at the menu, before q leaves it.
    s.shot().keys({'q'});
    play_test(s.session, "GEO.tst");

    // With Review the menu has three items, Play at 19 and Review at 37; otherwise two, Play at 29
    // and Quit at 47.
    if (c.offers_review) {
        EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 19, .top = 24, .text = {"Play"}}));
        EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 37, .top = 24, .text = {"Review"}}));
    } else {
        EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 29, .top = 24, .text = {"Play"}}));
        EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 47, .top = 24, .text = {"Quit"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TestPlayerMenu,
                         ::testing::Values(MenuCase{"AllowedWithAnEntry", 1, "Paris", "More about Paris", true},
                                           MenuCase{"NotAllowed", 0, "Paris", "More about Paris", false},
                                           MenuCase{"AllowedButNoReviewText", 1, "Paris", "   ", false},
                                           MenuCase{"AllowedButABlankKey", 1, "  ", "More about Paris", false}),
                         testing_support::case_name);

TEST(TestPlayer, ReviewListsOnlyQuestionsWithKeyAndTextAndOpensTheirOwnInformation) {
    Scenario s;
    // Only questions one and four have both a review key and text: two has a key without text,
    // three text without a key.
    write_test(
        s, {question("One?", "", {"about one"}, "First entry"), question("Two?", "", {}, "No text"),
            question("Three?", "", {"about three"}, ""), question("Four?", "", {"", "about four"}, "Second entry")});
    // r opens the list, Down and Enter open entry 2, x closes its information, Esc leaves the list
    // and q leaves the menu.
    s.keys({'r'}).shot().keys({keys::down, keys::enter}).shot().keys({'x'}).shot().keys({keys::esc}).shot().keys({'q'});
    play_test(s.session, "GEO.tst");

    // The list: width 42 from column 18 to 62, two entries.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 18, .top = 5, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 62, .top = 5, .text = {"╗"}}));
    EXPECT_TRUE(screen_has(s.shot_at(0), " QUESTIONS ", {.left = 18, .top = 5, .right = 62, .bottom = 5}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 20, .top = 6, .text = {" First entry"}}));
    // Both entries' text begins at column 21; the first is checked with the space before it.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 21, .top = 7, .text = {"Second entry"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 18, .top = 8, .text = {"╚"}})) << "two rows only";
    // Entry 2 opens the information of question 4, its second line on row 16.
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 35, .top = 16, .text = {"about four"}}));
    // The list comes back on entry 2; leaving it returns to the player menu.
    EXPECT_TRUE(screen_shows(
        s.shot_at(2), {.left = 21, .top = 7, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(3), {.left = 37, .top = 24, .text = {"Review"}}));
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
