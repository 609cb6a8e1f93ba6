// Browsing the questions of an open quiz source: moving with the question bar, the
// number prompt, updating and deleting, each checked on the screen and in the file.
#include <gtest/gtest.h>

#include "author/editor_scenario.h"
#include "author/editor_workflow.h"
#include "author/question_number.h"
#include "author/quiz_editor.h"
#include "platform/keys.h"
#include "screen/widget_input.h"
#include "sets/quiz_set_files.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::ScreenRegion;

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

using namespace editor_scenario;

// The DELETED mark and the refusal message on the bar are drawn in this attribute.
constexpr std::uint8_t deleted_colours = 0x4E;  // yellow on red
// The mark's seven cells at column 9, row 7 take this attribute while no DELETED mark is shown,
// and again after Exit.
constexpr std::uint8_t blanked_colours = 0x11;  // blue on blue
// Attribute of the bar item under the highlight, compared on its first cell.
constexpr std::uint8_t highlighted_item = 0x4F;

// Each test queues keys and shots on s and then calls browse once; shot_at(i) is the screen
// captured at the i-th shot() in the script.
class Browse : public ::testing::Test {
protected:
    // Browses SET.QRC holding the questions with the keys scripted so far.
    void browse(const std::vector<Bytes>& questions) {
        // The source is written fresh with default header texts, so the expected bytes can be
        // rebuilt with quiz_source({}, ...).
        s.write_file("SET.QRC", quiz_source({}, questions));
        sets::SetFile file = sets::open_source_file(s.tm.files, "SET.QRC", sets::SetKind::quiz);
        // Browsing starts on question 1 and returns once Exit ('e') is taken; the question count
        // comes from the opened file.
        author::browse_questions(s.con, author::quiz_editor(), file, sets::question_count(file));
        file.close();
    }
    Bytes source() const { return s.file("SET.QRC"); }
    // The question's number, and its text from the start of the field.
    static ScreenRegion number(const std::string& text) { return {.left = 9, .top = 6, .text = {text}}; }
    static ScreenRegion question(const std::string& text) { return {.left = 19, .top = 10, .text = {text}}; }

    // Holds the scripted keys, the shots, the console and the directory that SET.QRC is written
    // to.
    Scenario s;
};

TEST_F(Browse, ShowsTheFirstQuestionWithItsNumberOnTheQuizScreen) {
    // Only 'e' follows the shot, so the shot shows the opening screen and the file must come back
    // unchanged.
    s.shot().keys({'e'});
    browse(numbered_questions(1, 3));
    const Shot& shown = s.shot_at(0);
    EXPECT_TRUE(screen_shows(shown, {.left = 34, .top = 1, .text = {" Quiz Question "}}));
    EXPECT_TRUE(screen_shows(shown, number("Question # 1   ")));
    EXPECT_TRUE(screen_shows(shown, question("Country 1" + std::string(41, ' '))));
    EXPECT_TRUE(screen_shows(shown, {.left = 19, .top = 14, .text = {"Capital 1"}}));
    // While question 1 is live, the mark's place on row 7 is seven blanks in blanked_colours.
    EXPECT_TRUE(screen_shows(
        shown, {.left = 9, .top = 7, .text = {"       "}, .colours = {"b"}, .legend = {{'b', blanked_colours}}}));
    EXPECT_TRUE(screen_shows(
        shown, {.left = 1,
                .top = 24,
                .text = {"  Update    Next      Previous    First     Last    Question #   Delete    Exit "}}));
    // The bar opens with Update, which starts at column 2, highlighted.
    EXPECT_TRUE(screen_shows(shown, {.left = 2, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}));
    EXPECT_TRUE(
        screen_shows(shown, {.left = 1, .top = 25, .text = {" Press <ENTER> to change fields in this Question"}}));
    EXPECT_EQ(source(), quiz_source({}, numbered_questions(1, 3)));
}

TEST_F(Browse, NextOnTheLastAndPreviousOnTheFirstStayWhereTheyAre) {
    // 'p' on question 1 stays on 1; 'l' then 'n' stays on the last question, 2; 'f' returns to 1.
    s.keys({'p'}).shot().keys({'l', 'n'}).shot().keys({'f'}).shot().keys({'e'});
    browse(numbered_questions(1, 2));
    EXPECT_TRUE(screen_shows(s.shot_at(0), number("Question # 1   ")));
    EXPECT_TRUE(screen_shows(s.shot_at(1), number("Question # 2   ")));
    EXPECT_TRUE(screen_shows(s.shot_at(1), question("Country 2")));
    EXPECT_TRUE(screen_shows(s.shot_at(2), number("Question # 1   ")));
}

TEST_F(Browse, TheBarReopensOnTheItemTakenLast) {
    // 'n' reaches question 2 and leaves the highlight on Next at column 12, with Update back to
    // white on black; two Enters then take Next twice, reaching question 4.
    s.keys({'n'}).shot().keys({keys::enter, keys::enter}).shot().keys({'e'});
    browse(numbered_questions(1, 4));
    EXPECT_TRUE(
        screen_shows(s.shot_at(0), {.left = 12, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 2, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), number("Question # 4   ")));
}

TEST_F(Browse, TwoDigitNumbersGiveWayToOneDigitOnes) {
    // Going from 10 to 9, the number field must lose its second digit, so trailing blanks must
    // cover the old '0'.
    s.keys({'l'}).shot().keys({'p'}).shot().keys({'e'});
    std::vector<Bytes> questions = numbered_questions(1, 10);
    browse(questions);
    EXPECT_TRUE(screen_shows(s.shot_at(0), number("Question # 10  ")));
    EXPECT_TRUE(screen_shows(s.shot_at(1), number("Question # 9   ")));
}

TEST_F(Browse, UpdateWithF10WritesTheQuestionBackInPlace) {
    // 'n' then 'u' edits question 2; the typed text replaces the question field, and F10 writes
    // the record back with its answer kept.
    s.keys({'n', 'u'}).text("Changed").keys({keys::f10}).shot().keys({'e'});
    browse(numbered_questions(1, 3));
    EXPECT_TRUE(screen_shows(s.shot_at(0), question("Changed ")));
    std::vector<Bytes> expected = numbered_questions(1, 3);
    expected[1] = quiz_record("Changed", "Capital 2");
    EXPECT_EQ(source(), quiz_source({}, expected));
}

TEST_F(Browse, UpdateLeftWithEscShowsTheStoredQuestionAgain) {
    // Esc abandons the edit: the form shows Country 1 again and the file stays as it was written.
    s.keys({'u'}).text("Changed").keys({keys::esc}).shot().keys({'e'});
    browse(numbered_questions(1, 2));
    EXPECT_TRUE(screen_shows(s.shot_at(0), question("Country 1 ")));
    EXPECT_EQ(source(), quiz_source({}, numbered_questions(1, 2)));
}

TEST_F(Browse, ChangesConfirmedToADeletedQuestionAreRefusedWithAMessage) {
    // Question 7 of 7 is deleted.
    std::vector<Bytes> questions = numbered_questions(1, 7);
    questions[6] = quiz_record("Country 7", "Capital 7", 1);
    // 'l' reaches the deleted question 7; after the refusal shot, a space dismisses the message.
    s.keys({'l', 'u'}).text("Changed").keys({keys::f10}).shot().keys({' '}).shot().keys({'e'});
    browse(questions);
    const Shot& refused = s.shot_at(0);
    // The message fills the 80 columns of row 24: 53 characters of text plus 27 blanks.
    EXPECT_TRUE(screen_shows(
        refused, {.left = 1,
                  .top = 24,
                  .text = {"  Question 7 is deleted: undelete it to keep changes " + std::string(27, ' ')}}));
    EXPECT_TRUE(screen_shows(refused, {.left = 2, .top = 24, .colours = {"d"}, .legend = {{'d', deleted_colours}}}));
    // From column 54, the first blank after the message text, the row is back to white on black.
    EXPECT_TRUE(screen_shows(
        refused, {.left = 54, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(refused, {.left = 1, .top = 25, .text = {std::string(80, ' ')}}))
        << "no help line beside the message";
    EXPECT_TRUE(screen_shows(refused, question("Changed "))) << "the message speaks of what is on the form";
    const Shot& after = s.shot_at(1);
    EXPECT_TRUE(screen_shows(after, question("Country 7 "))) << "the question as the file holds it";
    EXPECT_TRUE(screen_shows(after, {.left = 9, .top = 7, .text = {"DELETED"}}));
    EXPECT_TRUE(screen_shows(after, {.left = 1, .top = 24, .text = {"  Update"}}));
    // The refused update leaves the file as it was written, deleted flag included.
    EXPECT_EQ(source(), quiz_source({}, questions));
}

// A typed text and a closing key that end an update on a deleted question with nothing to keep.
struct QuietUpdate {
    const char* name;
    const char* typed;
    platform::Key end;
};

class UpdateOnADeletedQuestion : public Browse, public ::testing::WithParamInterface<QuietUpdate> {};

// Neither F10 without edits nor Esc after edits may show the refusal message, and the file stays
// unchanged.
TEST_P(UpdateOnADeletedQuestion, WithNothingToKeepSaysNothing) {
    s.keys({'u'}).text(GetParam().typed).keys({GetParam().end}).shot().keys({'e'});
    const std::vector<Bytes> questions{quiz_record("Country 1", "Capital 1", 1)};
    browse(questions);
    EXPECT_FALSE(screen_has(s.shot_at(0), "is deleted"));
    EXPECT_TRUE(screen_shows(s.shot_at(0), question("Country 1 ")));
    EXPECT_EQ(source(), quiz_source({}, questions));
}

INSTANTIATE_TEST_SUITE_P(Ends, UpdateOnADeletedQuestion,
                         ::testing::Values(QuietUpdate{"F10WithoutChanges", "", keys::f10},
                                           QuietUpdate{"EscAfterChanges", "Changed", keys::esc}),
                         testing_support::case_name);

TEST_F(Browse, DeleteTogglesTheFlagInTheFileAndTheMarkOnTheScreen) {
    // Question 2 carries a deleted byte of 2, which counts as deleted.
    s.keys({'n'}).shot().keys({'n'}).shot().keys({'p', 'd'}).shot().keys({'f', 'd'}).shot().keys({'e'});
    browse({quiz_record("Country 1", "Capital 1"), quiz_record("Country 2", "Capital 2", 2),
            quiz_record("Country 3", "Capital 3")});
    EXPECT_TRUE(
        screen_shows(s.shot_at(0),
                     {.left = 9, .top = 7, .text = {"DELETED"}, .colours = {"d"}, .legend = {{'d', deleted_colours}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 9, .top = 7, .text = {"       "}}))
        << "a live question after a deleted one";
    EXPECT_TRUE(
        screen_shows(s.shot_at(1), {.left = 15, .top = 7, .colours = {"b"}, .legend = {{'b', blanked_colours}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(2), {.left = 9, .top = 7, .text = {"       "}}))
        << "deleting a deleted question undeletes it";
    EXPECT_TRUE(screen_shows(s.shot_at(3), {.left = 9, .top = 7, .text = {"DELETED"}}));
    // Toggling writes 1 when deleting and 0 when undeleting, so question 2's byte of 2 comes back
    // as 0.
    EXPECT_EQ(source(),
              quiz_source({}, {quiz_record("Country 1", "Capital 1", 1), quiz_record("Country 2", "Capital 2"),
                               quiz_record("Country 3", "Capital 3")}));
    // Exit blanks the mark's place.
    EXPECT_EQ(s.con.visible()[6 * 80 + 8].attr, blanked_colours);
}

TEST_F(Browse, TheQuestionNumberPromptAsksOnTheBarsRows) {
    // The prompt replaces the bar on row 24, and row 25 is cleared from column 2.
    s.keys({'q'}).shot().text("2").keys({keys::enter, 'e'});
    browse(numbered_questions(1, 3));
    const Shot& prompt = s.shot_at(0);
    EXPECT_TRUE(screen_shows(prompt, {.left = 1, .top = 24, .text = {" Enter Question #:       "}}));
    EXPECT_TRUE(screen_shows(
        prompt, {.left = 2, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(prompt, {.left = 2, .top = 25, .text = {std::string(78, ' ')}}));
}

// Keys typed at the question-number prompt that leave it without moving to another question.
struct LeftNumber {
    const char* name;
    platform::Script keys;  // at the prompt
};

class LeftQuestionNumber : public Browse, public ::testing::WithParamInterface<LeftNumber> {};

TEST_P(LeftQuestionNumber, StaysOnTheQuestionShown) {
    // 'n' comes first, so staying put shows question 2 rather than the starting question.
    s.keys({'n', 'q'});
    for (const platform::Typed& key : GetParam().keys) s.keys({key});
    s.shot().keys({'e'});
    browse(numbered_questions(1, 3));
    const Shot& shown = s.shot_at(0);
    EXPECT_TRUE(screen_shows(shown, number("Question # 2   ")));
    EXPECT_TRUE(screen_shows(shown, question("Country 2 ")));
    EXPECT_TRUE(screen_shows(shown, {.left = 1, .top = 24, .text = {"  Update"}})) << "the bar is back";
}

// The mouse case ends with Enter on an empty line, since motion, the wheel and a press add nothing
// to it; in the last case, 9 is beyond the three questions, so the prompt asks again and Esc then
// leaves.
INSTANTIATE_TEST_SUITE_P(Keys, LeftQuestionNumber,
                         ::testing::Values(LeftNumber{"EmptyLine", {keys::enter}},
                                           LeftNumber{"BlankLine", {' ', ' ', keys::enter}},
                                           LeftNumber{"EscOnAnEmptyLine", {keys::esc}},
                                           LeftNumber{"EscAfterANumber", {'3', keys::esc}},
                                           LeftNumber{"RightButton", {'1', platform::right_button().input}},
                                           LeftNumber{"TheMouseOtherwiseDoesNothing",
                                                      {platform::mouse_motion(22, 24), platform::mouse_wheel(false),
                                                       platform::mouse_press(22, 24), keys::enter}},
                                           LeftNumber{"EscAfterARefusedNumber", {'9', keys::enter, keys::esc}}),
                         testing_support::case_name);

TEST_F(Browse, AQuestionNumberGoesToThatQuestion) {
    // Blanks around the number are accepted.
    s.keys({'q'}).text(" 3 ").keys({keys::enter}).shot().keys({'e'});
    browse(numbered_questions(1, 3));
    EXPECT_TRUE(screen_shows(s.shot_at(0), number("Question # 3   ")));
}

struct RefusedNumber {
    const char* name;
    const char* line;
};

class RefusedQuestionNumber : public Browse, public ::testing::WithParamInterface<RefusedNumber> {};

TEST_P(RefusedQuestionNumber, IsAskedForAgain) {
    // A refused line brings the prompt back with an empty line, and 2 is then accepted.
    s.keys({'q'}).text(GetParam().line).keys({keys::enter}).shot().text("2").keys({keys::enter}).shot().keys({'e'});
    browse(numbered_questions(1, 3));
    const Shot& again = s.shot_at(0);
    // The prompt text starts at column 2, and the 60 columns from 20 to 79 are blank.
    EXPECT_TRUE(screen_shows(again, {.left = 2, .top = 24, .text = {"Enter Question #:      "}}));
    EXPECT_TRUE(screen_shows(again, {.left = 20, .top = 24, .text = {std::string(60, ' ')}}))
        << "the line starts empty";
    EXPECT_TRUE(screen_shows(s.shot_at(1), number("Question # 2   ")));
}

// Refused lines: non-digits, 0, a negative, a number above the three questions, trailing letters
// and a number too large for a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedQuestionNumber,
                         ::testing::Values(RefusedNumber{"NotANumber", "abc"}, RefusedNumber{"Zero", "0"},
                                           RefusedNumber{"Negative", "-1"}, RefusedNumber{"BeyondTheCount", "4"},
                                           RefusedNumber{"TrailingLetters", "2x"},
                                           RefusedNumber{"BeyondAnyCount", "99999999999999999999"}),
                         testing_support::case_name);

TEST(QuestionNumberLine, TakesCharactersBackspaceEnterAndEsc) {
    using author::LineStep;
    const auto take = [](std::string& line, platform::Typed input) {
        // Feeds one input at a time with room for 3 characters.
        return author::take_number_line_key(line, screen::meaning_of(input.event, {}), 3);
    };
    std::string line;
    EXPECT_EQ(take(line, '1'), LineStep::going_on);
    EXPECT_EQ(take(line, '2'), LineStep::going_on);
    EXPECT_EQ(take(line, keys::backspace), LineStep::going_on);
    // Keys and pointer events that mean nothing to the line are ignored, and the prompt goes on.
    EXPECT_EQ(take(line, keys::up), LineStep::going_on);
    EXPECT_EQ(take(line, platform::mouse_wheel(false)), LineStep::going_on);
    EXPECT_EQ(take(line, platform::mouse_motion(20, 24)), LineStep::going_on);
    EXPECT_EQ(line, "1");
    // A refused input leaves the line as it was.
    EXPECT_EQ(take(line, 0x82), LineStep::refused) << "a character beyond ASCII";
    EXPECT_EQ(take(line, '3'), LineStep::going_on);
    EXPECT_EQ(take(line, '4'), LineStep::going_on);
    EXPECT_EQ(take(line, '5'), LineStep::refused);
    EXPECT_EQ(line, "134") << "no more than the room";
    // Enter ends the line and keeps its text; Esc ends it and clears it.
    EXPECT_EQ(take(line, keys::enter), LineStep::ended);
    EXPECT_EQ(take(line, keys::esc), LineStep::ended);
    EXPECT_EQ(line, "") << "Esc leaves with an empty line";
    line = "12";
    EXPECT_EQ(take(line, platform::right_button().input), LineStep::ended);
    EXPECT_EQ(line, "") << "so does the right button";
}

}  // namespace
