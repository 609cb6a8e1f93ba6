/*
 * Tests AnswerEditor, the 60-character answer field. A table of key sequences checks the final
 * answer and the 1-based cursor position. A sweep checks that only Enter ends editing, and a
 * second table checks the Effect each kind of input reports to the screen. Every input goes
 * through screen::meaning_of as a text field without items before reaching press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/answer_editor.h"
#include "screen/widget_input.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using play::AnswerEditor;
using K = platform::Script;

// Each byte becomes its unsigned value, so code-page bytes above 0x7F are typed as characters
// rather than negative codes.
K typed(const std::string& text) {
    K steps;
    for (const char c : text) steps.emplace_back(static_cast<unsigned char>(c));
    return steps;
}

// Joins two scripts so a case can type text and then press keys.
K operator+(K a, const K& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An input as the answer's field takes it: a text field, without items.
AnswerEditor::Effect press(AnswerEditor& editor, const platform::Typed& input) {
    return editor.press(screen::meaning_of(input.event, {}));
}

// The answer as 60 characters: text, then blanks.
std::string field(const std::string& text) { return text + std::string(60 - text.size(), ' '); }

// Exactly 60 characters, with a blank at position 3 that DelOnASpaceChangesOnlyPositionSixty puts
// the cursor on.
const std::string sixty = "AB CD" + std::string(55, 'z');

struct EditCase {
    const char* name;
    K keys;  // pressed in order, none of them Enter
    std::string answer;
    int position;  // 1-based, as the field shows it
};

class AnswerEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(AnswerEdits, GiveTheAnswerAndPosition) {
    const EditCase& c = GetParam();
    AnswerEditor editor;
    for (const platform::Typed& input : c.keys)
        ASSERT_NE(press(editor, input), AnswerEditor::Effect::ended) << describe(input.event);
    EXPECT_EQ(editor.answer(), c.answer);
    // position() counts from 0, the table from 1.
    EXPECT_EQ(editor.position() + 1, c.position);
}

using namespace keys;
using platform::mouse_motion;
using platform::mouse_press;
using platform::mouse_release;
using platform::mouse_wheel;

// The expectations fix the rules: overtype by default, insert drops the last character, and Del on
// a blank changes only position 60. End goes past the last non-blank, or to 1 on all blanks. Esc
// and the right button leave an empty answer, not 60 blanks, until the next character or move
// restores the 60-blank field.
const EditCase edit_cases[] = {
    {"StartsAsSixtyBlanksOnPositionOne", {}, field(""), 1},
    {"TypingOvertypesAndMovesRight", typed("paris"), field("paris"), 6},
    {"TypingOnPositionSixtyReplacesItAndStays", typed(sixty) + typed("!"), sixty.substr(0, 59) + "!", 60},
    {"InsertAtPositionOneOfAFullAnswerDropsItsLast", typed(sixty) + K{home, ins} + typed("X"),
     "X" + sixty.substr(0, 59), 2},
    {"InsertTwiceToggledIsOvertypeAgain", typed("abc") + K{home, ins, ins} + typed("X"), field("Xbc"), 2},
    {"DelOnACharacterClosesUp", typed("abc") + K{home, del}, field("bc"), 1},
    {"DelOnASpaceChangesOnlyPositionSixty", typed(sixty) + K{home, right, right, del}, sixty.substr(0, 59) + " ", 3},
    {"BackspaceAtPositionOneDeletesThatCharacter", typed("abc") + K{home, backspace}, field("bc"), 1},
    {"BackspaceAtPositionOneKeepsASpace", typed(" bc") + K{home, backspace}, field(" bc"), 1},
    {"BackspaceDeletesLeftOfTheCursor", typed("abc") + K{backspace}, field("ab"), 3},
    {"CtrlBackspaceActsAsBackspace", typed("abc") + K{127}, field("ab"), 3},
    {"LeftStopsAtPositionOne", K{left, left}, field(""), 1},
    {"RightStopsAtPositionSixty", K(70, right), field(""), 60},
    {"EndOnBlanksIsPositionOne", K{right, right, end}, field(""), 1},
    {"EndAfterTheLastCharacter", typed("ab cd") + K{home, end}, field("ab cd"), 6},
    {"EndOnAFullAnswerIsPositionSixty", typed(sixty) + K{home, end}, sixty, 60},
    {"OtherKeysAreNotTyped", typed("ab") + K{up, down, pgup, pgdn, f1, f10}, field("ab"), 3},
    {"TheMouseNeverTypes",
     typed("ro") +
         K{mouse_motion(12, 13), mouse_motion(70, 2), mouse_wheel(true), mouse_wheel(false), mouse_press(12, 13),
           mouse_release(12, 13)} +
         typed("me"),
     field("rome"), 5},
    {"UpperHalfCharactersAreTyped", typed("caf") + K{0x82}, field("caf\x82"), 5},
    {"CharacterWithoutAByteIsRefused", typed("a") + K{platform::InputEvent::of_character(U'\u20ac')} + typed("b"),
     field("ab"), 3},
    {"OtherControlCodesDoNothing", K{1, 7, tab, 25, 31} + typed("a"), field("a"), 2},
    {"EscEmptiesTheAnswer", typed("paris") + K{esc}, "", 1},
    {"RightButtonEmptiesItAsEscDoes", typed("paris") + K{platform::right_button().input}, "", 1},
    {"TypingAfterEscStartsAfresh", typed("paris") + K{esc} + typed("rome"), field("rome"), 5},
    {"AMoveAfterEscStartsAfreshToo", typed("paris") + K{esc, right}, field(""), 2},
    {"InsAfterEscLeavesItEmpty", typed("paris") + K{esc, ins}, "", 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, AnswerEdits, ::testing::ValuesIn(edit_cases), testing_support::case_name);

// One editor takes every press, so its state carries over; each code is sent both as a character
// and as a Key, and code 13 is skipped in both forms.
TEST(AnswerEditor, OnlyEnterEnds) {
    AnswerEditor editor;
    for (int code = 0; code < 256; ++code) {
        if (code == 13) continue;
        EXPECT_NE(press(editor, code), AnswerEditor::Effect::ended) << "character or control code " << code;
        EXPECT_NE(press(editor, static_cast<platform::Key>(code)), AnswerEditor::Effect::ended) << "key " << code;
    }
    EXPECT_EQ(press(editor, enter), AnswerEditor::Effect::ended);
}

struct EffectCase {
    const char* name;
    platform::Typed key;
    AnswerEditor::Effect effect;
};

class AnswerEffects : public ::testing::TestWithParam<EffectCase> {};

// What each kind of key asks of the screen: moves only move the cursor, edits rewrite
// the field, Esc leaves the field as it is.
TEST_P(AnswerEffects, TellWhatTheScreenNeeds) {
    AnswerEditor editor;
    // A typed 'a' first gives Del, Backspace and the moves something to act on.
    press(editor, 'a');
    EXPECT_EQ(press(editor, GetParam().key), GetParam().effect);
}

// Moves report moved, edits report rewritten, Esc and the right button report emptied, Ins reports
// insert_mode, a character with no byte reports refused, and a click or Tab reports none.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerEffects,
    ::testing::Values(
        EffectCase{"Left", left, AnswerEditor::Effect::moved}, EffectCase{"Home", home, AnswerEditor::Effect::moved},
        EffectCase{"End", end, AnswerEditor::Effect::moved}, EffectCase{"Del", del, AnswerEditor::Effect::rewritten},
        EffectCase{"Backspace", backspace, AnswerEditor::Effect::rewritten},
        EffectCase{"Character", 'x', AnswerEditor::Effect::rewritten},
        EffectCase{"Click", mouse_press(12, 13), AnswerEditor::Effect::none},
        EffectCase{"CharacterWithoutAByte", platform::InputEvent::of_character(U'\u0142'),
                   AnswerEditor::Effect::refused},
        EffectCase{"RightButton", platform::right_button().input, AnswerEditor::Effect::emptied},
        EffectCase{"Ins", ins, AnswerEditor::Effect::insert_mode},
        EffectCase{"Esc", esc, AnswerEditor::Effect::emptied}, EffectCase{"Tab", tab, AnswerEditor::Effect::none}),
    testing_support::case_name);

}  // namespace
