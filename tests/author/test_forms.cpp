/*
 * Tests the author's input widgets. edit_field edits one string in place within a fixed width from
 * scripted keys and mouse events and returns the key that ended it, and run_form moves one such
 * edit between several fields, calling a help callback on F1. The drawing helpers put labels,
 * values and blanks where the fields lie. Every test queues its whole input in a TestMachine
 * before calling, since these functions read until an end key. Refusals are counted as 220 Hz
 * tones recorded by the speaker.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "author/forms.h"
#include "platform/keys.h"
#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using screen::attribute;
using screen::Colour;

using testing_support::glyphs;
using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace author;
using testing_support::TestMachine;
using Keys = platform::Script;
using keys::ctrl_a;
using keys::ctrl_d;
using keys::ctrl_f;
using keys::ctrl_g;
using keys::ctrl_s;
using platform::mouse_motion;
using platform::mouse_press;
using platform::mouse_release;
using platform::mouse_wheel;

// Counts only tone events at 220 Hz, so any other sound the speaker records does not count as a
// beep.
int beeps(const TestMachine& m) {
    int count = 0;
    for (const auto& event : m.speaker.events())
        if (event.kind == platform::RecordingSpeaker::Kind::tone && event.hz == 220) ++count;
    return count;
}

using testing_support::case_name;

// Queues the whole script at once. The edit functions then read it until they reach an end key.
void type_all(TestMachine& m, const Keys& keys) { m.keys.type(keys); }

struct EditCase {
    const char* name;
    std::string text;
    int width;
    Keys keys;  // ending with an end key
    std::string edited;
    platform::Key ended_by;
    int beeps;
};

class EditField : public ::testing::TestWithParam<EditCase> {};

// The field sits at column 10, row 5. The screen check pads the expected text to the field width,
// so any leftover characters must have been blanked.
TEST_P(EditField, EditsTheTextInPlace) {
    const EditCase& c = GetParam();
    TestMachine m;
    type_all(m, c.keys);
    std::string text = c.text;
    const platform::Key key = edit_field(m.con, text, c.width, 10, 5, editor_characters(), editor_end_keys());
    EXPECT_EQ(text, c.edited);
    EXPECT_EQ(key, c.ended_by);
    EXPECT_EQ(beeps(m), c.beeps);
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {glyphs(text::pad_right(c.edited, c.width, ' '))}}));
}

// Worked examples from the cases below. FirstCharacterReplacesTheField: typing X before any other
// key clears "ABC". FullFieldDropsItsLastCharacter: Right then X inserts at position 1 of "ABCDE",
// and the character pushed past width 5 is lost, giving "AXBCD". TypingAfterTheLastPositionBeeps:
// at the end of a full field X is refused with one beep. CharacterWithoutAByteIsRefused: the euro
// sign beeps while the following C is still typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditField,
    ::testing::Values(
        EditCase{"FirstCharacterReplacesTheField", "ABC", 5, {'X', 'Y', keys::enter}, "XY", keys::enter, 0},
        EditCase{"EndFirstThenTypeInserts", "ABC", 5, {keys::end, 'X', keys::enter}, "ABCX", keys::enter, 0},
        EditCase{"AnyKeyFirstThenTypeInserts", "ABC", 5, {keys::right, 'X', keys::enter}, "AXBC", keys::enter, 0},
        EditCase{
            "FullFieldDropsItsLastCharacter", "ABCDE", 5, {keys::right, 'X', keys::enter}, "AXBCD", keys::enter, 0},
        EditCase{"TypingAfterTheLastPositionBeeps", "ABCDE", 5, {keys::end, 'X', keys::enter}, "ABCDE", keys::enter, 1},
        EditCase{"CharactersAbove175AreRefused", "AB", 5, {keys::end, 176, keys::enter}, "AB", keys::enter, 1},
        EditCase{"CharacterWithoutAByteIsRefused",
                 "AB",
                 5,
                 {keys::end, platform::InputEvent::of_character(U'\u20ac'), 'C', keys::enter},
                 "ABC",
                 keys::enter,
                 1},
        EditCase{"AccentedCharacterIsTyped",
                 "",
                 5,
                 {platform::InputEvent::of_character(U'\u00e9'), keys::enter},
                 "\x82",
                 keys::enter,
                 0},
        EditCase{"Character175IsAccepted", "AB", 5, {keys::end, 175, keys::enter}, "AB\xAF", keys::enter, 0},
        EditCase{"BackspaceAtTheStartDoesNothing", "ABC", 5, {keys::backspace, keys::enter}, "ABC", keys::enter, 0},
        EditCase{"BackspaceRemovesTheCharacterBefore",
                 "ABC",
                 5,
                 {keys::right, keys::right, keys::backspace, keys::enter},
                 "AC",
                 keys::enter,
                 0},
        EditCase{"DelAtTheEndDoesNothing", "ABC", 5, {keys::end, keys::del, keys::enter}, "ABC", keys::enter, 0},
        EditCase{"DelRemovesTheCharacterAfter", "ABC", 5, {keys::right, keys::del, keys::enter}, "AC", keys::enter, 0},
        EditCase{"CtrlGDeletesLikeDel", "ABC", 5, {ctrl_g, keys::enter}, "BC", keys::enter, 0},
        EditCase{"CtrlYKeepsTheTextBeforeTheCursor",
                 "ABCDE",
                 5,
                 {keys::right, keys::right, keys::ctrl_y, keys::enter},
                 "AB",
                 keys::enter,
                 0},
        EditCase{
            "CtrlFAndCtrlAGoToTheEnds", "ABC", 5, {ctrl_f, 'X', ctrl_a, 'Y', keys::enter}, "YABCX", keys::enter, 0},
        EditCase{"CtrlDAndCtrlSMoveRightAndLeft",
                 "ABC",
                 5,
                 {ctrl_d, ctrl_d, ctrl_s, 'X', keys::enter},
                 "AXBC",
                 keys::enter,
                 0},
        EditCase{"LeftAtTheStartStays", "ABC", 5, {keys::left, 'X', keys::enter}, "XABC", keys::enter, 0},
        EditCase{"RightStopsAtTheEnd",
                 "AB",
                 5,
                 {keys::right, keys::right, keys::right, 'X', keys::enter},
                 "ABX",
                 keys::enter,
                 0},
        EditCase{"EscEndsWithTheTextKept", "ABC", 5, {keys::end, 'D', keys::esc}, "ABCD", keys::esc, 0},
        EditCase{"OtherKeysDoNothing", "ABC", 5, {keys::pgup, keys::f2, 'X', keys::f10}, "XABC", keys::f10, 0}),
    case_name);

// The mouse in a field: motion, the wheel and releases never type; a click in the field
// puts the cursor there (and counts as the first key), a click elsewhere does nothing;
// the right button ends as Esc does.
INSTANTIATE_TEST_SUITE_P(
    Mouse, EditField,
    ::testing::Values(
        EditCase{"TheMouseNeverTypes",
                 "",
                 8,
                 {'T', mouse_motion(12, 5), 'y', mouse_wheel(true), mouse_wheel(false), 'p', mouse_release(11, 5), 'e',
                  mouse_motion(40, 20), 'd', keys::enter},
                 "Typed",
                 keys::enter,
                 0},
        EditCase{"ClickPutsTheCursorThere", "ABC", 5, {mouse_press(11, 5), 'X', keys::enter}, "AXBC", keys::enter, 0},
        EditCase{
            "ClickPastTheTextGoesToItsEnd", "ABC", 5, {mouse_press(14, 5), 'X', keys::enter}, "ABCX", keys::enter, 0},
        EditCase{"ClickOffTheFieldDoesNothing",
                 "ABC",
                 5,
                 {mouse_press(16, 5), mouse_press(11, 6), 'X', keys::enter},
                 "X",
                 keys::enter,
                 0},
        EditCase{
            "RightButtonEndsAsEsc", "ABC", 5, {keys::end, 'D', platform::right_button().input}, "ABCD", keys::esc, 0}),
    case_name);

// Only 'a' is allowed, so 'b' is refused. Enter is not among the caller's end keys, so it does not
// end the edit; F2 does.
TEST(EditField, TheCallersCharactersAndEndKeys) {
    TestMachine m;
    m.keys.type({'a', 'b', keys::enter, keys::f2});
    CharSet allowed;
    allowed.set('a');
    const platform::Key end_keys[] = {keys::f2};
    std::string text;
    EXPECT_EQ(edit_field(m.con, text, 5, 1, 1, allowed, end_keys), keys::f2);
    EXPECT_EQ(text, "a");
}

// '1' as the first key replaces "9", 'x' is outside the set and beeps once, and '2' is appended,
// giving "12".
TEST(EditField, CharacterOutsideTheAllowedSetBeepsAndChangesNothing) {
    TestMachine m;
    m.keys.type({'1', 'x', '2', keys::enter});
    CharSet digits;
    for (char c = '0'; c <= '9'; ++c) digits.set(static_cast<std::size_t>(c));
    std::string text = "9";
    edit_field(m.con, text, 5, 1, 1, digits, editor_end_keys());
    EXPECT_EQ(text, "12");
    EXPECT_EQ(beeps(m), 1);
}

// The '#' at column 15 is just past the five-wide field that starts at column 10. Ctrl-Y blanks
// columns 12 to 14 and must leave it alone.
TEST(EditField, CtrlYBlanksTheRestOfTheFieldAndNothingBeyond) {
    TestMachine m;
    m.con.put(15, 5, '#', 0x07);
    m.keys.type({keys::right, keys::right, keys::ctrl_y});
    m.keys.type(keys::enter);
    std::string text = "ABCDE";
    edit_field(m.con, text, 5, 10, 5, editor_characters(), editor_end_keys());
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {"AB   #"}}));
}

// End and Z give "ABZ", so column 12 holds the Z in the caller's black on white. After the call
// returns, the cursor stands at 10 + 3 = 13 even though Home came before Enter.
TEST(EditField, WritesInTheCallersColoursAndLeavesTheCursorAfterTheText) {
    TestMachine m;
    screen::set_colours(m.con, {Colour::black, Colour::white});
    m.keys.type({keys::end, 'Z', keys::home, keys::enter});
    std::string text = "AB";
    edit_field(m.con, text, 6, 10, 5, editor_characters(), editor_end_keys());
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 12, .top = 5, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_EQ(m.con.cursor_x(), 13);
    EXPECT_EQ(m.con.cursor_y(), 5);
}

// X replaces "LONGER". The eight-wide field must show X followed by seven blanks, with nothing of
// the old text left.
TEST(EditField, ReplacingALongerTextLeavesNothingOfItOnScreen) {
    TestMachine m;
    m.keys.type({'X', keys::enter});
    std::string text = "LONGER";
    edit_field(m.con, text, 8, 10, 5, editor_characters(), editor_end_keys());
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {"X       "}}));
}

// --- Forms ----------------------------------------------------------------------------

const std::array<FieldSpec, 3> three_fields{{{20, 4, 10, "First"}, {20, 6, 10, "Second"}, {20, 8, 10, "Third"}}};

// The texts start as "one", "two" and "three". helped records each field index F1 was pressed in,
// and ended_by records the key that ended the form.
struct FormRun {
    std::array<std::string, 3> texts{"one", "two", "three"};
    std::vector<std::size_t> helped;
    platform::Key ended_by = platform::Key::none;
};

// values points into run.texts, so run_form edits those strings in place. The callback appends the
// index of the field where help was asked.
FormRun run_three_field_form(TestMachine& m, const Keys& keys) {
    type_all(m, keys);
    FormRun run;
    std::array<std::string*, 3> values{&run.texts[0], &run.texts[1], &run.texts[2]};
    run.ended_by = run_form(m.con, three_fields, values, [&](std::size_t field) { run.helped.push_back(field); });
    return run;
}

struct FormCase {
    const char* name;
    Keys keys;
    std::array<std::string, 3> texts;
    platform::Key ended_by;
};

class RunForm : public ::testing::TestWithParam<FormCase> {};

// The examples wrap around. Down from the third field returns to the first, and Up from the first
// goes to the third. Esc still leaves the typed edits in the strings.
TEST_P(RunForm, MovesBetweenFieldsAndKeepsTheEdits) {
    const FormCase& c = GetParam();
    TestMachine m;
    const FormRun run = run_three_field_form(m, c.keys);
    EXPECT_EQ(run.texts, c.texts);
    EXPECT_EQ(run.ended_by, c.ended_by);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunForm,
    ::testing::Values(
        FormCase{"EnterGoesToTheNextField", {keys::enter, 'X', keys::f10}, {"one", "X", "three"}, keys::f10},
        FormCase{"DownGoesToTheNextField", {keys::down, keys::down, 'X', keys::esc}, {"one", "two", "X"}, keys::esc},
        FormCase{"DownAfterTheLastGoesToTheFirst",
                 {keys::down, keys::down, keys::down, 'X', keys::f10},
                 {"X", "two", "three"},
                 keys::f10},
        FormCase{"UpBeforeTheFirstGoesToTheLast", {keys::up, 'X', keys::f10}, {"one", "two", "X"}, keys::f10},
        FormCase{
            "EscKeepsTheEditsForTheCallerToDrop", {'A', keys::enter, 'B', keys::esc}, {"A", "B", "three"}, keys::esc}),
    case_name);

// The fields are at (20,4), (20,6) and (20,8), ten wide.
INSTANTIATE_TEST_SUITE_P(Mouse, RunForm,
                         ::testing::Values(FormCase{"ClickOnAFieldGoesThereWithTheCursorWhereItWas",
                                                    {mouse_press(22, 8), 'X', keys::f10},
                                                    {"one", "two", "thXree"},
                                                    keys::f10},
                                           FormCase{"ClickOnTheSameFieldMovesTheCursor",
                                                    {keys::end, 'X', mouse_press(20, 4), 'Y', keys::f10},
                                                    {"YoneX", "two", "three"},
                                                    keys::f10},
                                           FormCase{"ClickOffTheFieldsDoesNothing",
                                                    {mouse_press(31, 6), mouse_press(20, 5), 'X', keys::f10},
                                                    {"X", "two", "three"},
                                                    keys::f10},
                                           FormCase{"MotionAndTheWheelNeitherTypeNorMove",
                                                    {'A', mouse_motion(20, 6), mouse_wheel(false), 'B',
                                                     mouse_motion(25, 8), mouse_wheel(true), 'C', keys::f10},
                                                    {"ABC", "two", "three"},
                                                    keys::f10},
                                           FormCase{"RightButtonEndsAsEsc",
                                                    {keys::down, 'X', platform::right_button().input},
                                                    {"one", "X", "three"},
                                                    keys::esc}),
                         case_name);

// Down makes field 1 current, so help is called with 1. The X typed after help lands in that same
// field and replaces "two".
TEST(RunForm, F1ShowsTheFieldsHelpAndEditsTheSameFieldAgain) {
    TestMachine m;
    const FormRun run = run_three_field_form(m, {keys::down, keys::f1, 'X', keys::f10});
    EXPECT_EQ(run.helped, std::vector<std::size_t>{1});
    EXPECT_EQ(run.texts[1], "X");
}

// Up from Question wraps to Answer, where 'A' replaces "a". Down wraps back and 'Q' replaces "q".
// Enter returns to Answer, where End and '!' give "A!". A null help callback is accepted.
TEST(RunForm, TwoFieldFormMovesToTheOtherFieldOnEnterUpAndDown) {
    TestMachine m;
    const std::array<FieldSpec, 2> fields{{{20, 4, 10, "Question"}, {20, 6, 10, "Answer"}}};
    std::string question = "q", answer = "a";
    std::array<std::string*, 2> values{&question, &answer};
    m.keys.type({keys::up, 'A', keys::down, 'Q', keys::enter, keys::end, '!', keys::f10});
    run_form(m.con, fields, values, nullptr);
    EXPECT_EQ(question, "Q");
    EXPECT_EQ(answer, "A!");
}

// After End and X the first field holds "oneX", so column 23 (20 + 3) is the X shown in black on
// white. Rows 24 and 25 carry the help lines.
TEST(RunForm, ShowsTheHelpLinesAndEditsInBlackOnWhite) {
    TestMachine m;
    run_three_field_form(m, {keys::end, 'X', keys::esc});
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1,
                .top = 24,
                .text = {"   F10 - Exit & save changes     F1 - Help      ESC - Exit & abandon changes    "},
                .colours = {"k"},
                .legend = {{'k', {Colour::black, Colour::cyan}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 6, .top = 25, .text = {"◄"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 7, .top = 25, .text = {"─"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 8, .top = 25, .text = {"┘"}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 9,
                .top = 25,
                .text = {glyphs(
                    std::string(", \x19 Next  \x18 Previous \x1A Cursor Right  \x1B Cursor Left  DEL Delete Char"))}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 23, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
}

// --- Drawing --------------------------------------------------------------------------

TEST(FormDrawing, LabelsEndTwoColumnsBeforeTheirFieldAndAreasAreOneWiderEachSide) {
    // "First" has five letters, so starting at column 14 it ends at 18, two columns before the
    // field at 20. The black-on-white area runs from 19 to 30, one column wider than the ten-wide
    // field (20 to 29) on each side, and column 31 is outside it.
    TestMachine m;
    draw_form_labels(m.con, three_fields);
    EXPECT_TRUE(screen_shows(m.con, {.left = 14,
                                     .top = 4,
                                     .text = {"First"},
                                     .colours = {"y"},
                                     .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 19, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 30, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_FALSE(screen_shows(
        m.con, {.left = 31, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 13, .top = 6, .text = {"Second"}}));
}

// The value area on row 6 starts at column 19, so " beta" padded to 12 cells fills 19 to 30 with
// the text from column 20. Clearing must blank all 12 cells.
TEST(FormDrawing, ValuesAreShownInTheirFieldsAndCleared) {
    TestMachine m;
    std::string a = "alpha", b = "beta", c = "gamma";
    std::array<std::string*, 3> values{&a, &b, &c};
    show_form_values(m.con, three_fields, values);
    EXPECT_TRUE(screen_shows(m.con, {.left = 19, .top = 6, .text = {" beta       "}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 20, .top = 6, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    clear_form_values(m.con, three_fields);
    EXPECT_TRUE(screen_shows(m.con, {.left = 19, .top = 6, .text = {std::string(12, ' ')}}));
}

}  // namespace
