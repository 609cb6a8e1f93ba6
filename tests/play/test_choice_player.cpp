/*
 * Tests the multiple-choice player by running whole plays through a scripted session. Each test
 * writes a small set file, SCI.MLT, and queues keys, mouse input and screen shots. It then runs
 * play_multiple_choice and checks the captured shots, beeps, buzz tones and score bar. The helpers
 * choice and write_choices build the records and the header. shown_responses reads the drawn
 * responses back off the console, and pick turns that reading into the input that chooses the
 * right response or a wrong one, so the tests hold whatever order the player shuffled the
 * responses into.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/choice_player.h"
#include "support/case_name.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::final_comment;
using testing_support::score_bar;
using testing_support::screen_shows;
using testing_support::start_play;
using testing_support::write_set;

using Scenario = testing_support::ScriptedSession;
using play::play_multiple_choice;
using testing_support::answer_text;
using testing_support::ScreenRegion;

// Attribute expected on the letter cell (column 7) of the response under the highlight.
constexpr std::uint8_t highlighted = 0x4E;  // yellow on red
// Attribute expected on the letter cell of every response that is not highlighted.
constexpr std::uint8_t plain_label = 0x70;  // black on grey
// Row of response A; letter n stands on row 11 + n, so B is on 13 and a fifth response, E, is on
// 16.
constexpr int first_response_row = 12;

// Fills only the first question line and the first review-text line. The four wrong slots are kept
// as given, so an empty or blank string marks a slot that should produce no response. Empty review
// key and line are the defaults.
sets::ChoiceRecord choice(const std::string& line, const std::string& correct, std::array<std::string, 4> wrong,
                          const std::string& review_key = "", const std::string& review_line = "") {
    sets::ChoiceRecord record;
    record.question_lines[0] = line;
    record.correct = correct;
    record.wrong = std::move(wrong);
    record.review_key = review_key;
    record.review_text[0] = review_line;
    return record;
}

// Every test plays the same file name, so each Scenario gets its own SCI.MLT with review allowed.
void write_choices(Scenario& s, const std::vector<sets::QuestionRecord>& questions) {
    sets::SetHeader header;
    header.title = "Science";
    header.author = "Tester";
    // Each band comment carries its own index ("band 0", "band 1", ...), so a test can tell which
    // band the final comment came from by its text alone.
    for (std::size_t i = 0; i < header.comments.size(); ++i) header.comments[i] = "band " + std::to_string(i);
    header.review_allowed = 1;
    write_set(s.tm.files, "SCI.MLT", sets::SetKind::multiple_choice, header, questions);
}

// The responses on the screen, from row 12 down, as far as labels stand at column 6.
std::vector<std::string> shown_responses(const screen::Console& con) {
    std::vector<std::string> responses;
    for (int row = first_response_row; row < first_response_row + 5; ++row) {
        // Stops at the first row whose column 7 does not hold the next letter in sequence. Blank
        // wrong slots are not drawn, so with three responses the scan reads rows 12 to 14 and ends
        // at row 15.
        if (answer_text(con, 7, row, 7) != std::string(1, static_cast<char>('A' + (row - first_response_row)))) break;
        // The label " A." fills columns 6 to 8, so the response text is read from column 10.
        responses.push_back(answer_text(con, 10, row, 69));
    }
    return responses;
}

// Steps that choose the response "right" (or, when `right` is false, the first other
// one): the arrow keys from A and Enter, or a click on the response's text.
platform::Script pick(const screen::Console& con, bool right, bool with_mouse = false) {
    platform::Script steps;
    int row = first_response_row;
    // Walks the responses from A, adding one row (and one down arrow) for each until it meets the
    // wanted one. The wanted one is the response named "right", or, when right is false, the first
    // that is not.
    for (const std::string& response : shown_responses(con)) {
        // Shown "first", "right", "third" with right true: one down is added and the loop stops at
        // row 13. With right false it stops at once on row 12 with no arrows.
        if ((response == "right") == right) break;
        if (!with_mouse) steps.push_back(keys::down);
        ++row;
    }
    // The mouse path sends no arrows and presses at column 30 of the counted row, inside the
    // response text.
    steps.push_back(with_mouse ? platform::Typed(platform::mouse_press(30, row)) : keys::enter);
    return steps;
}

// Blank and all-space wrong slots are dropped, the others keep their slot order, and the correct
// response always comes last.
TEST(CollectResponses, TakesTheWrongOnesThatAreNotBlankInOrderThenTheCorrectOne) {
    struct Case {
        std::array<std::string, 4> wrong;
        std::vector<std::string> responses;
    };
    const Case cases[] = {
        {{"w1", "w2", "w3", "w4"}, {"w1", "w2", "w3", "w4", "right"}},
        {{"w1", "", "", ""}, {"w1", "right"}},
        {{"", "w2", "", "w4"}, {"w2", "w4", "right"}},
        {{"   ", "w2", " ", ""}, {"w2", "right"}},
    };
    for (const Case& c : cases) EXPECT_EQ(play::collect_responses(choice("Q", "right", c.wrong)), c.responses);
}

TEST(ChoicePlayer, QuestionScreenShowsLettersResponsesAndTheHighlightOnA) {
    Scenario s;
    write_choices(s, {choice("Which gas do plants take in?", "Carbon dioxide", {"Oxygen", "", "Helium", ""})});
    s.keys(start_play("1"));
    // The shot is queued ahead of every key of the question, so it holds the first screen with the
    // highlight still on A. The remaining keys carry the play to its end.
    s.shot().keys({keys::enter, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 3, .text = {"Question #1 of 1."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 10, .top = 5, .text = {"Which gas do plants take in?"}}));
    // Two of the four wrong slots are filled, so letters A to C stand on rows 12 to 14.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 6, .top = 12, .text = {" A."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 6, .top = 14, .text = {" C."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 7, .top = 12, .colours = {"h"}, .legend = {{'h', highlighted}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 7, .top = 13, .colours = {"p"}, .legend = {{'p', plain_label}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 6, .top = 15, .text = {"   "}}))
        << "a wrong slot that is blank gives no letter";
    // Response text itself is drawn yellow on blue, apart from the letter colours.
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 10, .top = 12, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    // The three responses, each on one of the rows 12 to 14.
    for (const char* response : {"Carbon dioxide", "Helium", "Oxygen"}) {
        int rows = 0;
        for (int row = 12; row <= 14; ++row)
            rows += screen_shows(s.shot_at(0), {.left = 10, .top = row, .text = {text::pad_right(response, 60, ' ')}})
                        ? 1
                        : 0;
        EXPECT_EQ(rows, 1) << response;
    }
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 5, .top = 24, .text = {"Use Arrow keys or Mouse to move."}}));
    EXPECT_EQ(s.pending(), 0u);
}

// One highlight case: how many wrong slots to fill, the input sent before the shot, and the letter
// expected under the highlight.
struct MoveCase {
    const char* name;
    int wrong_count;
    platform::Script keys;
    int highlighted_letter;  // 1 for A
};

class ChoiceHighlight : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChoiceHighlight, MovesWithWrapAround) {
    const MoveCase& c = GetParam();
    std::array<std::string, 4> wrong;
    // Fills the first wrong_count slots, so the question shows wrong_count + 1 responses, A
    // onward.
    for (int i = 0; i < c.wrong_count; ++i) wrong[static_cast<std::size_t>(i)] = "wrong " + std::to_string(i + 1);
    Scenario s;
    write_choices(s, {choice("Q?", "right", wrong)});
    s.keys(start_play("1"));
    s.keys(c.keys);
    s.shot().keys({keys::enter, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    // Checks every drawn letter, so a second highlighted letter would fail as surely as a missing
    // one.
    for (int letter = 1; letter <= c.wrong_count + 1; ++letter)
        EXPECT_TRUE(
            screen_shows(s.shot_at(0), {.left = 7,
                                        .top = 11 + letter,
                                        .colours = {"p"},
                                        .legend = {{'p', letter == c.highlighted_letter ? highlighted : plain_label}}}))
            << letter;
}

// The wheel case runs A, down, down, up and lands on B, so mouse_wheel(false) moves down and true
// moves up. The pointer cases use a fourth response at row 15; column 5 is left of the labels, and
// rows 16 and 11 are below and above the list.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceHighlight,
    ::testing::Values(
        MoveCase{"UpOnAGoesToTheLastOfTwo", 1, {keys::up}, 2}, MoveCase{"UpOnAGoesToTheLastOfFive", 4, {keys::up}, 5},
        MoveCase{"DownOnTheLastGoesToA", 2, {keys::down, keys::down, keys::down}, 1},
        MoveCase{"WheelMovesLikeTheArrows",
                 3,
                 {platform::mouse_wheel(false), platform::mouse_wheel(false), platform::mouse_wheel(true)},
                 2},
        MoveCase{"WheelWrapsLikeTheArrows", 3, {platform::mouse_wheel(true)}, 4},
        MoveCase{"PointerOverAResponseHighlightsIt", 3, {platform::mouse_motion(70, 14)}, 3},
        MoveCase{"PointerOffTheResponsesDoesNothing",
                 3,
                 {platform::mouse_motion(5, 13), platform::mouse_motion(40, 16), platform::mouse_motion(40, 11)},
                 1},
        MoveCase{
            "OtherKeysDoNothing", 3, {keys::left, keys::right, 'b', keys::esc, platform::right_button().input}, 1}),
    testing_support::case_name);

struct PickCase {
    const char* name;
    bool right;
    bool with_mouse;
};

class ChoicePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(ChoicePick, ScoresOnlyTheRightLetter) {
    const PickCase& c = GetParam();
    Scenario s;
    write_choices(s, {choice("Q?", "right", {"first", "", "third", ""})});
    // Answering through pick at the moment the answer step runs lets it see the order the
    // responses were actually drawn in.
    s.set_answer([&c](Scenario& at) { at.keys(pick(at.con, c.right, c.with_mouse)); });
    s.keys(start_play("1"));
    s.answer().shot().keys({'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    // A right pick sounds one beep and no buzz; a wrong one, 30 buzz tones and no beep. The score
    // bar reads 49 for one right of one and 0 for none.
    EXPECT_EQ(s.beeps(), c.right ? 1 : 0);
    EXPECT_EQ(s.buzz_tones(), c.right ? 0 : 30);
    EXPECT_TRUE(screen_shows(s.shot_at(0), score_bar(c.right ? 49 : 0)));
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoicePick,
                         ::testing::Values(PickCase{"RightWithKeys", true, false},
                                           PickCase{"RightWithTheMouse", true, true},
                                           PickCase{"WrongWithKeys", false, false},
                                           PickCase{"WrongWithTheMouse", false, true}),
                         testing_support::case_name);

// A click on response C chooses C, and the screen shows C chosen: highlighted, with A
// back in its plain colour.
TEST(ChoicePlayer, AClickedResponseStandsHighlighted) {
    Scenario s;
    write_choices(s, {choice("Q?", "right", {"first", "second", "third", ""})});
    s.keys(start_play("1"));
    // The pointer first rests on B, then the press lands on C. This shows the press, not the last
    // pointer position, settles which response stands highlighted.
    s.keys({platform::mouse_motion(30, 13), platform::mouse_press(30, 14)}).shot().keys({'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 7, .top = 14, .colours = {"h"}, .legend = {{'h', highlighted}}}));
    for (const int row : {12, 13, 15})
        EXPECT_TRUE(
            screen_shows(s.shot_at(0), {.left = 7, .top = row, .colours = {"p"}, .legend = {{'p', plain_label}}}));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ChoicePlayer, WithOneWrongResponseTheRightOneStandsAtAOrBEquallyOften) {
    Scenario s;
    // Only the third wrong slot is filled, so exactly two responses are shown and the right one is
    // either A or B.
    write_choices(s, {choice("Q?", "right", {"", "", "wrong", ""})});
    int at_a = 0;
    s.set_answer([&at_a](Scenario& at) {
        const std::vector<std::string> shown = shown_responses(at.con);
        EXPECT_EQ(shown.size(), 2u);
        // Counts the plays in which the right response was drawn at A.
        at_a += shown.at(0) == "right" ? 1 : 0;
        at.keys({keys::enter});
    });
    // Each of the 400 rounds starts a one-question play, answers with Enter and leaves with 'c'
    // and 'x'. A single 'q' after all rounds ends the player.
    constexpr int plays = 400;
    for (int i = 0; i < plays; ++i) {
        s.keys(start_play("1"));
        s.answer().keys({'c', 'x'});
    }
    s.keys({'q'});
    play_multiple_choice(s.session, "SCI.MLT");
    // Binomial(400, 1/2): 200 with a standard deviation of 10; five of them either way.
    EXPECT_GT(at_a, 150);
    EXPECT_LT(at_a, 250);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ChoicePlayer, EachQuestionScoresOnceAndTheFinalCommentFollows) {
    Scenario s;
    write_choices(s, {choice("One?", "right", {"wrong", "", "", ""}), choice("Two?", "right", {"", "", "", "wrong"}),
                      choice("Three?", "right", {"wrong", "wrong", "wrong", "wrong"})});
    // Right everywhere but on question Two.
    s.set_answer([](Scenario& at) { at.keys(pick(at.con, answer_text(at.con, 10, 5, 13) != "Two?")); });
    s.keys(start_play("3"));
    s.answer().keys({'c'}).answer().keys({'c'}).answer().keys({'c'}).shot().keys({'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    // Two right answers give two beeps; the one wrong answer gives its 30 buzz tones.
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_TRUE(screen_shows(s.shot_at(0), score_bar(33))) << "2 of 3 is 67 %";
    EXPECT_TRUE(screen_shows(s.shot_at(0), final_comment("band 5")));
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ChoicePlayer, ReviewEntriesOpenTheInformationOfTheirOwnQuestion) {
    Scenario s;
    // Question Two has an empty review key, so the list offers only the entries of One and Three.
    write_choices(s, {choice("One?", "right", {"wrong", "", "", ""}, "About one", "one's information"),
                      choice("Two?", "right", {"wrong", "", "", ""}, "", "not listed"),
                      choice("Three?", "right", {"wrong", "", "", ""}, "About three", "three's information")});
    // 'r' opens the list; down and Enter open the second entry; 'x' closes it; up and Enter open
    // the first; 'x' and Esc leave the list.
    s.keys({'r'})
        .shot()
        .keys({keys::down, keys::enter})
        .shot()
        .keys({'x', keys::up, keys::enter})
        .shot()
        .keys({'x', keys::esc, 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    // Width 40: the list from column 19 to 61, its two entries.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 19, .top = 5, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 61, .top = 5, .text = {"╗"}}));
    // "About three" stands on row 7, the second entry, just after One's, with Two left out between
    // them.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 22, .top = 7, .text = {"About three"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 30, .top = 15, .text = {"three's information"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(2), {.left = 31, .top = 15, .text = {"one's information"}}));
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
