/*
 * Exercises FieldForm, which edits strings bound to screen fields until a key ends the form. It
 * moves between fields by the neighbour ids given to add_field, and it stores a field's text into
 * its bound string when that field is left or the form ends by a key such as F10. Esc leaves the
 * field being edited as it was. A form is built in order: make_room, then add_field, then
 * bind_text_field with a mask. The masks used here are "#", which takes digits, and "!", which
 * takes anything and upper-cases letters. Optional settings, such as first-key replacement, a key
 * hook and bottom-row messages, are set before run_fields, which is given the starting field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/fields.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;
using K = platform::Script;
using platform::mouse_motion;
using platform::mouse_press;
using platform::mouse_release;
using platform::mouse_wheel;

// A right-button press at a cell outside every field, so it acts only as Esc does.
const platform::InputEvent right_click = mouse_press(60, 20, platform::MouseButton::right);

// Three fields in a ring, as the music editor lays out its form:
// 1 "###" at (22,6), 2 "!" at (47,6), 3 ten "!" at (20,8).
class Form : public ::testing::Test {
protected:
    // The neighbour ids make a ring: right and down go 1→2→3→1, and left and up go the other way.
    Form() {
        form.make_room(3);
        form.add_field(1, {.x = 22, .y = 6, .up = 3, .down = 2, .left = 3, .right = 2});
        form.add_field(2, {.x = 47, .y = 6, .up = 1, .down = 3, .left = 1, .right = 3});
        form.add_field(3, {.x = 20, .y = 8, .up = 2, .down = 1, .left = 2, .right = 1});
        // Each mask's length is the field's width, so field 1 holds 3 digits and field 3 holds 10
        // characters.
        form.bind_text_field(1, tempo, "###");
        form.bind_text_field(2, style, "!");
        form.bind_text_field(3, line, std::string(10, '!'));
    }
    // Queues the keys, then runs from field 1 and returns the key that ended the form.
    platform::Key run(const K& keys) {
        m.keys.type(keys);
        return form.run_fields(1);
    }
    TestMachine m;
    FieldForm form{m.con};
    // These strings only change when a field is stored, so the tests read them after run returns.
    std::string tempo = "100";
    std::string style = "N";
    std::string line = "CDE";
};

struct FormCase {
    const char* name;
    K keys;
    const char* tempo;
    const char* style;
    const char* line;
    platform::Key ended_by;
    // When true, the first accepted character in a field just entered clears its text first.
    bool first_key_replaces = false;
};

class FormKeys : public Form, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormKeys, StoreWhatWasTypedInEachField) {
    const FormCase& c = GetParam();
    form.set_first_key_replaces(c.first_key_replaces);
    EXPECT_EQ(run(c.keys), c.ended_by);
    EXPECT_EQ(tempo, c.tempo);
    EXPECT_EQ(style, c.style);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(m.keys.pending(), 0u);
}

using testing_support::case_name;

// F10 ends the form and stores the current field.
constexpr platform::Key f10 = keys::f10;

// Worked example: in "LeftBeforeTheStartGoesLeft", Tab moves to field 2 with the cursor at its
// start, Left goes back to field 1 at its first cell, and '5' overwrites it, giving "500".
INSTANTIATE_TEST_SUITE_P(
    Navigation, FormKeys,
    ::testing::Values(FormCase{"F10AtOnceChangesNothing", K{f10}, "100", "N", "CDE", f10},
                      FormCase{"F10StoresTheCurrentField", K{'1', '2', '0', f10}, "120", "N", "CDE", f10},
                      FormCase{"EnterGoesRight", K{keys::enter, 's', f10}, "100", "S", "CDE", f10},
                      FormCase{"TabGoesRight", K{keys::tab, keys::tab, 'g', f10}, "100", "N", "GDE", f10},
                      FormCase{"UpWrapsToTheLast", K{keys::up, 'a', f10}, "100", "N", "ADE", f10},
                      FormCase{"Down", K{keys::down, keys::down, 'b', f10}, "100", "N", "BDE", f10},
                      FormCase{"RightPastTheEndGoesRight", K{keys::tab, keys::right, 'z', f10}, "100", "N", "ZDE", f10},
                      FormCase{"LeftBeforeTheStartGoesLeft", K{keys::tab, keys::left, '5', f10}, "500", "N", "CDE",
                               f10},
                      FormCase{"LeavingStoresTheField", K{'2', keys::enter, keys::up, f10}, "200", "N", "CDE", f10}),
    case_name);

// Esc gives up only the current field's edits; fields already left keep what they stored. The
// right button ends the form reporting keys::esc.
INSTANTIATE_TEST_SUITE_P(
    Leaving, FormKeys,
    ::testing::Values(FormCase{"EscKeepsTheCurrentFieldAsItWas", K{'2', '4', keys::esc}, "100", "N", "CDE", keys::esc},
                      FormCase{"EscKeepsFieldsAlreadyLeft", K{'2', keys::enter, 's', keys::esc}, "200", "N", "CDE",
                               keys::esc},
                      FormCase{"RightButtonIsEsc", K{'2', right_click}, "100", "N", "CDE", keys::esc}),
    case_name);

// The mouse in a form: a click on a field goes there, with the cursor where it was;
// the pointer's motion, the wheel and releases never type and never move.
INSTANTIATE_TEST_SUITE_P(
    Mouse, FormKeys,
    ::testing::Values(FormCase{"ClickOnAFieldGoesThere", K{mouse_press(47, 6), 'x', f10}, "100", "X", "CDE", f10},
                      FormCase{"ClickPutsTheCursorWhereItWas", K{mouse_press(22, 8), 'z', f10}, "100", "N", "CDZ", f10},
                      FormCase{"ClickInTheFieldMovesTheCursor", K{'9', '9', mouse_press(22, 6), '5', f10}, "590", "N",
                               "CDE", f10},
                      FormCase{"ClickOffTheFieldsDoesNothing", K{mouse_press(30, 6), mouse_press(31, 8), '7', f10},
                               "700", "N", "CDE", f10},
                      FormCase{"MotionTypesNothingAndStays",
                               K{'1', mouse_motion(47, 6), '2', mouse_motion(20, 8), mouse_motion(79, 24), '0', f10},
                               "120", "N", "CDE", f10},
                      FormCase{"WheelAndReleasesDoNothing",
                               K{'1', mouse_wheel(false), '2', mouse_wheel(true), mouse_release(47, 6), '0', f10},
                               "120", "N", "CDE", f10}),
    case_name);

// Worked example: in "DelOnABlank...", End then " FGHIJK" fills field 3 to its width of 10 as "CDE
// FGHIJK". Home and three Rights reach the blank, and Del pulls the rest left to "CDEFGHIJK"
// without losing K. In "InsertCutsAtTheWidth", "9100" is cut to the width of 3, giving "910".
INSTANTIATE_TEST_SUITE_P(
    Editing, FormKeys,
    ::testing::Values(
        FormCase{"DigitFieldTakesSignPointAndE", K{'-', '.', 'E', f10}, "-.E", "N", "CDE", f10},
        FormCase{"DigitFieldTakesSmallE", K{'9', 'e', f10}, "9e0", "N", "CDE", f10},
        FormCase{"DigitFieldRefusesLetters", K{'a', '+', ' ', '7', f10}, "700", "N", "CDE", f10},
        FormCase{"UpperCaseField", K{keys::up, 'a', 'b', f10}, "100", "N", "ABE", f10},
        FormCase{"UpperCaseFieldTakesAnyCharacter", K{keys::up, '%', 225, f10}, "100", "N",
                 "%\xE1"
                 "E",
                 f10},
        FormCase{"CharacterWithoutAByteIsRefused", K{keys::up, platform::InputEvent::of_character(U'\u20ac'), 'b', f10},
                 "100", "N", "BDE", f10},
        FormCase{"TypingStopsAtTheLastPosition", K{'1', '2', '3', '4', f10}, "124", "N", "CDE", f10},
        FormCase{"InsertPushesTheRestRight", K{keys::up, keys::ins, 'x', f10}, "100", "N", "XCDE", f10},
        FormCase{"InsertCutsAtTheWidth", K{keys::ins, '9', f10}, "910", "N", "CDE", f10},
        FormCase{"DelPullsTheRestLeft", K{keys::up, keys::del, f10}, "100", "N", "DE", f10},
        FormCase{"BackspaceAtTheStartIsDel", K{keys::up, keys::backspace, f10}, "100", "N", "DE", f10},
        FormCase{"BackspaceDeletesLeft", K{keys::up, keys::right, keys::right, keys::backspace, f10}, "100", "N", "CE",
                 f10},
        FormCase{"DelOnABlankJoinsTheWordsAndKeepsTheLastCharacter",
                 K{keys::up, keys::end, ' ', 'F', 'G', 'H', 'I', 'J', 'K', keys::home, keys::right, keys::right,
                   keys::right, keys::del, f10},
                 "100", "N", "CDEFGHIJK", f10},
        FormCase{"BackspaceOverABlankJoinsTheWordsAndKeepsTheLastCharacter",
                 K{keys::up, keys::end, ' ', 'F', 'G', 'H', 'I', 'J', 'K', keys::home, keys::right, keys::right,
                   keys::right, keys::right, keys::backspace, f10},
                 "100", "N", "CDEFGHIJK", f10},
        FormCase{"EndGoesPastTheText", K{keys::up, keys::end, 'f', f10}, "100", "N", "CDEF", f10},
        FormCase{"HomeAfterEnd", K{keys::up, keys::end, keys::home, 'x', f10}, "100", "N", "XDE", f10},
        FormCase{"TrailingBlanksAreNotStored", K{keys::up, keys::del, keys::del, keys::del, f10}, "100", "N", "", f10},
        FormCase{"FunctionKeysAreNotTyped", K{keys::up, keys::f1, keys::pgdn, f10}, "100", "N", "CDE", f10}),
    case_name);

constexpr bool replacing = true;

// Only the first accepted character of each entry into a field replaces its text. Home, End, a
// refused key or a click use up that first key, so typing edits in place. Mouse motion does not
// use it up. Going up to field 3 and down again re-arms it for field 1.
INSTANTIATE_TEST_SUITE_P(
    FirstKeyReplacing, FormKeys,
    ::testing::Values(
        FormCase{"TypedOverTheTempo", K{'9', '0', f10}, "90", "N", "CDE", f10, replacing},
        FormCase{"EveryFieldEntered", K{'9', keys::enter, 's', keys::enter, 'g', f10}, "9", "S", "G", f10, replacing},
        FormCase{"EnteredAgain", K{'9', keys::up, keys::down, '8', f10}, "8", "N", "CDE", f10, replacing},
        FormCase{"EndFirstTypesAfterTheText", K{keys::up, keys::end, 'f', f10}, "100", "N", "CDEF", f10, replacing},
        FormCase{"HomeFirstTypesOverTheStart", K{keys::up, keys::home, 'x', f10}, "100", "N", "XDE", f10, replacing},
        FormCase{"ARefusedFirstKeyKeepsTheText", K{'a', '7', f10}, "700", "N", "CDE", f10, replacing},
        FormCase{"EscGivesTheFieldBack", K{'9', '0', keys::esc}, "100", "N", "CDE", keys::esc, replacing},
        FormCase{"AClickFirstEditsWhereItWas", K{mouse_press(23, 6), '5', f10}, "150", "N", "CDE", f10, replacing},
        FormCase{"MotionFirstLeavesTheFirstKeyToReplace", K{mouse_motion(23, 6), '9', f10}, "9", "N", "CDE", f10,
                 replacing}),
    case_name);

// A hook returning an empty action swallows F1, and a swallowed key does not use up the first-key
// replacement, so 'g' still replaces "CDE".
TEST_F(Form, AKeyTheHookTakesLeavesTheFirstKeyToReplace) {
    form.set_first_key_replaces(true);
    form.set_key_hook([](const WidgetInput& input, int) {
        return input.is(keys::f1) ? KeyHookAction{} : KeyHookAction{.input = input};
    });
    run(K{keys::up, keys::f1, 'g', f10});
    EXPECT_EQ(line, "G");
    // The whole 10-cell width is redrawn, so the old "DE" is blanked.
    EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 8, .text = {"G         "}}));
}

TEST_F(Form, RefusedCharacterBeeps) {
    // 'q' is refused by the digit field; a beep is a 220 Hz tone, then an off event 200 ms later.
    run(K{'q', f10});
    const auto& events = m.speaker.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, platform::RecordingSpeaker::Kind::tone);
    EXPECT_EQ(events[0].hz, 220u);
    EXPECT_EQ(events[1].kind, platform::RecordingSpeaker::Kind::off);
    EXPECT_EQ(events[1].at_ms - events[0].at_ms, 200u);
}

TEST_F(Form, CharacterCodePage437LacksBeeps) {
    m.keys.type(K{keys::up});
    // Up moves to field 3, then two characters with no code page 437 byte are typed, and each is
    // refused with its own beep.
    m.keys.type_text(U"\u0142\u20ac");
    run(K{f10});
    EXPECT_EQ(m.speaker.events().size(), 4u) << "two beeps, each a tone and its end";
    EXPECT_EQ(line, "CDE");
}

TEST_F(Form, AcceptedCharactersDoNotBeep) {
    run(K{'1', keys::up, 'a', f10});
    EXPECT_TRUE(m.speaker.events().empty());
}

// A recording display keeps the last frame shown while the form runs, because after the form ends
// no field is drawn as active any more.
TEST_F(Form, ActiveFieldAndOthersInTheirColours) {
    // Filling with cell value 176 lets the test see where the field's colours stop.
    fill_area(m.con, {1, 1, columns, rows}, {Colour::light_grey, Colour::black}, 176);
    m.keys.type(keys::esc);
    struct Keep final : platform::Display {
        void present(const CellGrid& cells, const platform::CursorState& c) override {
            last = cells;
            cursor = c;
        }
        CellGrid last{};
        platform::CursorState cursor{};
    } keep;
    // Shares the test machine's keys, clock and speaker but sends frames to the recording display.
    platform::Machine machine{keep, m.keys, m.clock, m.speaker, m.shell, m.files};
    Console con(machine);
    // The new console starts from the same screen as the test machine's console.
    con.visible_cells() = m.con.visible();
    FieldForm second(con);
    second.make_room(2);
    second.add_field(1, {.x = 22, .y = 6, .up = 0, .down = 0, .left = 0, .right = 2});
    second.add_field(2, {.x = 47, .y = 6, .up = 0, .down = 0, .left = 1, .right = 0});
    second.bind_text_field(1, tempo, "####");
    second.bind_text_field(2, style, "!");
    second.run_fields(1);
    const auto cell = [&](int x, int y) { return keep.last[static_cast<std::size_t>((y - 1) * columns + x - 1)]; };
    // The active 4-wide field is white on blue across columns 22 to 25, its blank included; column
    // 26 keeps the fill. The inactive field is black on light grey, and the cursor position is
    // reported 0-based.
    EXPECT_EQ(cell(22, 6).ch, '1');
    EXPECT_EQ(cell(25, 6).ch, ' ');
    EXPECT_EQ(cell(22, 6).attr, attribute({Colour::white, Colour::blue}));
    EXPECT_EQ(cell(25, 6).attr, attribute({Colour::white, Colour::blue}));
    EXPECT_EQ(cell(26, 6).ch, 176);
    EXPECT_EQ(cell(47, 6).ch, 'N');
    EXPECT_EQ(cell(47, 6).attr, attribute({Colour::black, Colour::light_grey}));
    EXPECT_EQ(keep.cursor.column, 21);
    EXPECT_EQ(keep.cursor.row, 5);
    // Once the form has ended, no field is shown as active.
    EXPECT_EQ(con.at(22, 6).attr, attribute({Colour::black, Colour::light_grey}));
}

// Fields 1 and 3 show a message at column 2 of row 25; field 2 has none, so while it is edited the
// row shows its dashes again.
TEST_F(Form, MessageShowsWhileItsFieldIsEditedAndGoesAfter) {
    fill_area(m.con, {1, 25, columns, 25}, {Colour::light_grey, Colour::black}, '-');
    form.add_message(1, 2, 25, "F1-HELP. ");
    form.add_message(3, 2, 25, "F1-HELP. ");
    form.set_key_hook([&](const WidgetInput& input, int id) {
        if (!input.is(keys::f1)) return KeyHookAction{.input = input};
        // The hook sees each F1 while a field is being edited, so it can check which message is
        // up.
        EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {id == 2 ? "------------" : "-F1-HELP. --"}}));
        return KeyHookAction{};
    });
    run(K{keys::f1, keys::tab, keys::f1, keys::tab, keys::f1, f10});
    // After the form ends the message is gone, and its colours are restored too.
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {"------------"}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 2, .top = 25, .colours = {"w"}, .legend = {{'w', {Colour::light_grey, Colour::black}}}}));
}

// The hook sees each input before the form acts on it, with the id of the field current at that
// moment, so the Tab counts as field 1 and 'x' as field 2.
TEST_F(Form, HookSeesEveryInputAndItsField) {
    std::vector<std::pair<WidgetInput, int>> seen;
    form.set_key_hook([&](const WidgetInput& input, int id) {
        seen.emplace_back(input, id);
        return KeyHookAction{.input = input};
    });
    run(K{'1', keys::tab, 'x', f10});
    using Kind = WidgetInput::Kind;
    const std::vector<std::pair<WidgetInput, int>> expected{
        {{.kind = Kind::character, .ch = '1', .code_point = U'1'}, 1},
        {{.kind = Kind::key, .key = keys::tab}, 1},
        {{.kind = Kind::character, .ch = 'x', .code_point = U'x'}, 2},
        {{.kind = Kind::key, .key = f10}, 2}};
    EXPECT_EQ(seen, expected);
}

struct HookCase {
    const char* name;
    K keys;
    const char* tempo;
    const char* line;
    platform::Key ended_by;
};

class FormHook : public Form, public ::testing::WithParamInterface<HookCase> {};

// F2 jumps to field 3, F3 ends the form, Z is swallowed, Y is turned into W.
TEST_P(FormHook, ChangesKeysAndFields) {
    // go_to 3 jumps to field 3; go_to 0 ends the form with that key as result; an empty input
    // swallows the key; a changed ch is typed instead of the original.
    form.set_key_hook([](const WidgetInput& input, int) {
        KeyHookAction action{.input = input};
        if (input.is(keys::f2)) action.go_to = 3;
        if (input.is(keys::f3)) action.go_to = 0;
        if (input.character() == 'z') action.input = {};
        if (input.character() == 'y') action.input.ch = 'w';
        return action;
    });
    const HookCase& c = GetParam();
    EXPECT_EQ(run(c.keys), c.ended_by);
    EXPECT_EQ(tempo, c.tempo);
    EXPECT_EQ(line, c.line);
}

std::string hook_name(const ::testing::TestParamInfo<HookCase>& param_info) { return param_info.param.name; }

// In "JumpStoresTheFieldLeft", the '3' typed in field 1 is stored as "300" when F2 jumps away. In
// "ChangedKey", the 'w' shows as 'W' because field 3 upper-cases.
INSTANTIATE_TEST_SUITE_P(Cases, FormHook,
                         ::testing::Values(HookCase{"JumpStoresTheFieldLeft", K{'3', keys::f2, 'q', f10}, "300", "QDE",
                                                    f10},
                                           HookCase{"IdZeroEndsStoring", K{'4', keys::f3}, "400", "CDE", keys::f3},
                                           HookCase{"SwallowedKey", K{keys::f2, 'z', f10}, "100", "CDE", f10},
                                           HookCase{"ChangedKey", K{keys::f2, 'y', f10}, "100", "WDE", f10}),
                         hook_name);

// F1 wipes the screen and asks for a redraw; at F2 the fields must show again, with the unstored
// "200" and field 3 padded to its width of 10.
TEST_F(Form, HookRefreshRedrawsTheFields) {
    int checks = 0;
    form.set_key_hook([&](const WidgetInput& input, int) {
        KeyHookAction action{.input = input};
        if (input.is(keys::f1)) {
            clear_area(m.con, {1, 1, columns, rows}, {Colour::light_grey, Colour::black});
            action.redraw = true;
        }
        if (input.is(keys::f2)) {
            EXPECT_TRUE(screen_shows(m.con, {.left = 22, .top = 6, .text = {"200"}}));
            EXPECT_TRUE(screen_shows(m.con, {.left = 47, .top = 6, .text = {"N"}}));
            EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 8, .text = {"CDE       "}}));
            ++checks;
        }
        return action;
    });
    run(K{'2', keys::f1, keys::f2, keys::esc});
    EXPECT_EQ(checks, 1);
}

// A lone field whose neighbours are all 0: the fourth Left at its start stays, as the later 'o'
// shows, while Enter, going right to 0, ends the form and stores "NOW".
TEST(Fields, NeighbourZeroEndsTheFormAndStores) {
    TestMachine m;
    FieldForm form(m.con);
    std::string text = "old";
    form.make_room(1);
    form.add_field(1, {.x = 5, .y = 5, .up = 0, .down = 0, .left = 0, .right = 0});
    form.bind_text_field(1, text, "!!!!!");
    m.keys.type({'n', 'e', 'w', keys::left, keys::left, keys::left, keys::left, keys::right});
    m.keys.type({'o', keys::enter});
    EXPECT_EQ(form.run_fields(1), keys::enter);
    EXPECT_EQ(text, "NOW");
}

// Ids 0 and 3 fall outside the room for 2 and are ignored, and binding the never-added field 2
// does nothing. Running from field 2 returns Key::none without reading keys.
TEST(Fields, BadIdsAreIgnoredAndADisposedFormDoesNotRun) {
    TestMachine m;
    FieldForm form(m.con);
    std::string text = "abc";
    form.make_room(2);
    form.add_field(0, {.x = 1, .y = 1, .up = 0, .down = 0, .left = 0, .right = 0});
    form.add_field(3, {.x = 1, .y = 1, .up = 0, .down = 0, .left = 0, .right = 0});
    form.add_field(1, {.x = 1, .y = 1, .up = 7, .down = 2, .left = 0, .right = 0});  // up leads nowhere: Up stays
    form.bind_text_field(1, text, "!!!");
    form.bind_text_field(2, text, "!!!");  // field 2 was never added
    EXPECT_EQ(form.run_fields(2), platform::Key::none);
    // Up leads to 7 and Down to the missing 2, so both stay in field 1 and 'x' replaces its first
    // cell.
    m.keys.type({keys::up, keys::down, 'x', f10});
    EXPECT_EQ(form.run_fields(1), f10);
    EXPECT_EQ(text, "Xbc");
    // After clear the form has no fields, so run_fields returns Key::none.
    form.clear();
    EXPECT_EQ(form.run_fields(1), platform::Key::none);
}

}  // namespace
