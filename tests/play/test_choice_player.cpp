#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/choice_player.h"
#include "support/case_name.h"
#include "support/player_scenario.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using Scenario = testing_support::PlayerScenario;
using testing_support::answer_screen;
using testing_support::take_snapshot;
using play::play_multiple_choice;

constexpr std::uint8_t highlighted = 0x4E;  // yellow on red
constexpr std::uint8_t plain_label = 0x70;  // black on grey
constexpr int first_response_row = 12;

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

void write_choices(Scenario& s, const std::vector<sets::QuestionRecord>& questions) {
    sets::SetHeader header;
    header.title = "Science";
    header.author = "Tester";
    for (std::size_t i = 0; i < header.comments.size(); ++i) header.comments[i] = "band " + std::to_string(i);
    header.review_allowed = 1;
    s.write_set("SCI.MLT", sets::SetKind::multiple_choice, header, questions);
}

// The responses on the screen, from row 12 down, as far as labels stand at column 6.
std::vector<std::string> shown_responses(const screen::Console& con) {
    std::vector<std::string> responses;
    for (int row = first_response_row; row < first_response_row + 5; ++row) {
        if (testing_support::char_at(con, 7, row) != 'A' + (row - first_response_row)) break;
        responses.push_back(text::trim_right(testing_support::screen_text(con, row, 10, 69), ' '));
    }
    return responses;
}

// Steps that choose the response "right" (or, when `right` is false, the first other
// one): the arrow keys from A and Enter, or a click on the response's text.
testing_support::ScriptSteps pick(const screen::Console& con, bool right, bool with_mouse = false) {
    testing_support::ScriptSteps steps;
    int row = first_response_row;
    for (const std::string& response : shown_responses(con)) {
        if ((response == "right") == right) break;
        if (!with_mouse) steps.push_back(keys::down);
        ++row;
    }
    steps.push_back(with_mouse ? testing_support::ScriptStep(platform::mouse_press(30, row)) : keys::enter);
    return steps;
}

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
    s.start_play("1");
    s.add({take_snapshot, keys::enter, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_EQ(s.text(0, 3, 10, 26), "Question #1 of 1.");
    EXPECT_EQ(s.text(0, 5, 10, 37), "Which gas do plants take in?");
    EXPECT_EQ(s.text(0, 12, 6, 8), " A.");
    EXPECT_EQ(s.text(0, 14, 6, 8), " C.");
    EXPECT_EQ(s.attr(0, 7, 12), highlighted);
    EXPECT_EQ(s.attr(0, 7, 13), plain_label);
    EXPECT_EQ(s.text(0, 15, 6, 8), "   ") << "a wrong slot that is blank gives no letter";
    EXPECT_EQ(s.attr(0, 10, 12), 0x1E);
    std::vector<std::string> shown;
    for (int row = 12; row <= 14; ++row) shown.push_back(text::trim_right(s.text(0, row, 10, 69), ' '));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"Carbon dioxide", "Helium", "Oxygen"}));
    EXPECT_EQ(s.text(0, 24, 5, 36), "Use Arrow keys or Mouse to move.");
    EXPECT_EQ(s.pending(), 0u);
}

struct MoveCase {
    const char* name;
    int wrong_count;
    testing_support::ScriptSteps keys;
    int highlighted_letter;  // 1 for A
};

class ChoiceHighlight : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChoiceHighlight, MovesWithWrapAround) {
    const MoveCase& c = GetParam();
    std::array<std::string, 4> wrong;
    for (int i = 0; i < c.wrong_count; ++i) wrong[static_cast<std::size_t>(i)] = "wrong " + std::to_string(i + 1);
    Scenario s;
    write_choices(s, {choice("Q?", "right", wrong)});
    s.start_play("1");
    s.add(c.keys);
    s.add({take_snapshot, keys::enter, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    for (int letter = 1; letter <= c.wrong_count + 1; ++letter)
        EXPECT_EQ(s.attr(0, 7, 11 + letter), letter == c.highlighted_letter ? highlighted : plain_label) << letter;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceHighlight,
    ::testing::Values(MoveCase{"UpOnAGoesToTheLastOfTwo", 1, {keys::up}, 2},
                      MoveCase{"UpOnAGoesToTheLastOfFive", 4, {keys::up}, 5},
                      MoveCase{"DownOnTheLastGoesToA", 2, {keys::down, keys::down, keys::down}, 1},
                      MoveCase{"WheelMovesLikeTheArrows", 3,
                               {platform::mouse_wheel(false), platform::mouse_wheel(false), platform::mouse_wheel(true)}, 2},
                      MoveCase{"WheelWrapsLikeTheArrows", 3, {platform::mouse_wheel(true)}, 4},
                      MoveCase{"PointerOverAResponseHighlightsIt", 3, {platform::mouse_motion(70, 14)}, 3},
                      MoveCase{"PointerOffTheResponsesDoesNothing", 3,
                               {platform::mouse_motion(5, 13), platform::mouse_motion(40, 16), platform::mouse_motion(40, 11)},
                               1},
                      MoveCase{"OtherKeysDoNothing", 3,
                               {keys::left, keys::right, 'b', keys::esc, platform::right_button().input}, 1}),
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
    s.set_answer([&c](const screen::Console& con) { return pick(con, c.right, c.with_mouse); });
    s.start_play("1");
    s.add({answer_screen, take_snapshot, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_EQ(s.beeps(), c.right ? 1 : 0);
    EXPECT_EQ(s.buzz_tones(), c.right ? 0 : 30);
    EXPECT_EQ(s.bar_cells(0), c.right ? 49 : 0);
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoicePick,
                         ::testing::Values(PickCase{"RightWithKeys", true, false}, PickCase{"RightWithTheMouse", true, true},
                                           PickCase{"WrongWithKeys", false, false},
                                           PickCase{"WrongWithTheMouse", false, true}),
                         testing_support::case_name);

// A click on response C chooses C, and the screen shows C chosen: highlighted, with A
// back in its plain colour.
TEST(ChoicePlayer, AClickedResponseStandsHighlighted) {
    Scenario s;
    write_choices(s, {choice("Q?", "right", {"first", "second", "third", ""})});
    s.start_play("1");
    s.add({platform::mouse_motion(30, 13), platform::mouse_press(30, 14), take_snapshot, 'c', 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_EQ(s.attr(0, 7, 14), highlighted);
    for (const int row : {12, 13, 15}) EXPECT_EQ(s.attr(0, 7, row), plain_label) << "row " << row;
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ChoicePlayer, WithOneWrongResponseTheRightOneStandsAtAOrBEquallyOften) {
    Scenario s;
    write_choices(s, {choice("Q?", "right", {"", "", "wrong", ""})});
    int at_a = 0;
    s.set_answer([&at_a](const screen::Console& con) {
        const std::vector<std::string> shown = shown_responses(con);
        EXPECT_EQ(shown.size(), 2u);
        at_a += shown.at(0) == "right" ? 1 : 0;
        return testing_support::ScriptSteps{keys::enter};
    });
    constexpr int plays = 400;
    for (int i = 0; i < plays; ++i) {
        s.start_play("1");
        s.add({answer_screen, 'c', 'x'});
    }
    s.add({'q'});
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
    s.set_answer([](const screen::Console& con) {
        return pick(con, testing_support::screen_text(con, 5, 10, 13) != "Two?");
    });
    s.start_play("3");
    s.add({answer_screen, 'c', answer_screen, 'c', answer_screen, 'c', take_snapshot, 'x', 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_EQ(s.bar_cells(0), 33) << "2 of 3 is 67 %";
    EXPECT_EQ(s.final_comment(0), "band 5");
    EXPECT_EQ(s.pending(), 0u);
}

TEST(ChoicePlayer, ReviewEntriesOpenTheInformationOfTheirOwnQuestion) {
    Scenario s;
    write_choices(s, {choice("One?", "right", {"wrong", "", "", ""}, "About one", "one's information"),
                      choice("Two?", "right", {"wrong", "", "", ""}, "", "not listed"),
                      choice("Three?", "right", {"wrong", "", "", ""}, "About three", "three's information")});
    s.add({'r', take_snapshot, keys::down, keys::enter, take_snapshot, 'x', keys::up, keys::enter,
                 take_snapshot, 'x', keys::esc, 'q'});
    play_multiple_choice(s.session, "SCI.MLT");

    // Width 40: the list from column 19 to 61, its two entries.
    EXPECT_EQ(s.ch(0, 19, 5), 201);
    EXPECT_EQ(s.ch(0, 61, 5), 187);
    EXPECT_EQ(s.text(0, 7, 22, 32), "About three");
    EXPECT_EQ(s.text(1, 15, 30, 48), "three's information");
    EXPECT_EQ(s.text(2, 15, 31, 47), "one's information");
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
