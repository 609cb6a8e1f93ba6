#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/answer_editor.h"
#include "support/case_name.h"

namespace {

using play::AnswerEditor;

std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The answer as 60 characters: text, then blanks.
std::string field(const std::string& text) { return text + std::string(60 - text.size(), ' '); }

const std::string sixty = "AB CD" + std::string(55, 'z');

struct EditCase {
    const char* name;
    std::vector<int> keys;  // pressed in order, none of them Enter
    std::string answer;
    int position;  // 1-based, as the field shows it
};

class AnswerEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(AnswerEdits, GiveTheAnswerAndPosition) {
    const EditCase& c = GetParam();
    AnswerEditor editor;
    for (const int key : c.keys)
        ASSERT_NE(editor.press(static_cast<std::uint8_t>(key)), AnswerEditor::Effect::ended) << "key " << key;
    EXPECT_EQ(editor.answer(), c.answer);
    EXPECT_EQ(editor.position() + 1, c.position);
}

using namespace keys;

const EditCase edit_cases[] = {
    {"StartsAsSixtyBlanksOnPositionOne", {}, field(""), 1},
    {"TypingOvertypesAndMovesRight", typed("paris"), field("paris"), 6},
    {"TypingOnPositionSixtyReplacesItAndStays", typed(sixty) + typed("!"), sixty.substr(0, 59) + "!", 60},
    {"InsertAtPositionOneOfAFullAnswerDropsItsLast", typed(sixty) + std::vector<int>{home, ins} + typed("X"),
     "X" + sixty.substr(0, 59), 2},
    {"InsertTwiceToggledIsOvertypeAgain", typed("abc") + std::vector<int>{home, ins, ins} + typed("X"), field("Xbc"), 2},
    {"DelOnACharacterClosesUp", typed("abc") + std::vector<int>{home, del}, field("bc"), 1},
    {"DelOnASpaceChangesOnlyPositionSixty", typed(sixty) + std::vector<int>{home, right, right, del},
     sixty.substr(0, 59) + " ", 3},
    {"BackspaceAtPositionOneDeletesThatCharacter", typed("abc") + std::vector<int>{home, backspace}, field("bc"), 1},
    {"BackspaceAtPositionOneKeepsASpace", typed(" bc") + std::vector<int>{home, backspace}, field(" bc"), 1},
    {"BackspaceDeletesLeftOfTheCursor", typed("abc") + std::vector<int>{backspace}, field("ab"), 3},
    {"CtrlBackspaceActsAsBackspace", typed("abc") + std::vector<int>{del_char}, field("ab"), 3},
    {"LeftStopsAtPositionOne", std::vector<int>{left, left}, field(""), 1},
    {"RightStopsAtPositionSixty", std::vector<int>(70, right), field(""), 60},
    {"EndOnBlanksIsPositionOne", std::vector<int>{right, right, end}, field(""), 1},
    {"EndAfterTheLastCharacter", typed("ab cd") + std::vector<int>{home, end}, field("ab cd"), 6},
    {"EndOnAFullAnswerIsPositionSixty", typed(sixty) + std::vector<int>{home, end}, sixty, 60},
    {"ExtendedKeysAreTypedAsCharacters", {up, down, pgup, pgdn, f1, f10}, field("\xc8\xd0\xc9\xd1\xbb\xc4"), 7},
    {"MouseCodesAreTypedAsCharacters", {mouse_up, mouse_down, mouse_left, mouse_right, left_button, right_button},
     field("\x80\x81\x82\x83\x85\x84"), 7},
    {"OtherControlCodesDoNothing", std::vector<int>{1, 7, tab, 25, 31} + typed("a"), field("a"), 2},
    {"EscEmptiesTheAnswer", typed("paris") + std::vector<int>{esc}, "", 1},
    {"TypingAfterEscStartsAfresh", typed("paris") + std::vector<int>{esc} + typed("rome"), field("rome"), 5},
    {"AMoveAfterEscStartsAfreshToo", typed("paris") + std::vector<int>{esc, right}, field(""), 2},
    {"InsAfterEscLeavesItEmpty", typed("paris") + std::vector<int>{esc, ins}, "", 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, AnswerEdits, ::testing::ValuesIn(edit_cases), testing_support::case_name);

TEST(AnswerEditor, OnlyEnterEnds) {
    AnswerEditor editor;
    for (int key = 0; key < 256; ++key) {
        if (key == enter) continue;
        EXPECT_NE(editor.press(static_cast<std::uint8_t>(key)), AnswerEditor::Effect::ended) << "key " << key;
    }
    EXPECT_EQ(editor.press(enter), AnswerEditor::Effect::ended);
}

struct EffectCase {
    const char* name;
    int key;
    AnswerEditor::Effect effect;
};

class AnswerEffects : public ::testing::TestWithParam<EffectCase> {};

// What each kind of key asks of the screen: moves only move the cursor, edits rewrite
// the field, Esc leaves the field as it is.
TEST_P(AnswerEffects, TellWhatTheScreenNeeds) {
    AnswerEditor editor;
    editor.press('a');
    EXPECT_EQ(editor.press(static_cast<std::uint8_t>(GetParam().key)), GetParam().effect);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerEffects,
    ::testing::Values(EffectCase{"Left", left, AnswerEditor::Effect::moved},
                      EffectCase{"Home", home, AnswerEditor::Effect::moved},
                      EffectCase{"End", end, AnswerEditor::Effect::moved},
                      EffectCase{"Del", del, AnswerEditor::Effect::rewritten},
                      EffectCase{"Backspace", backspace, AnswerEditor::Effect::rewritten},
                      EffectCase{"Character", 'x', AnswerEditor::Effect::rewritten},
                      EffectCase{"MouseCode", left_button, AnswerEditor::Effect::rewritten},
                      EffectCase{"Ins", ins, AnswerEditor::Effect::insert_mode},
                      EffectCase{"Esc", esc, AnswerEditor::Effect::emptied},
                      EffectCase{"Tab", tab, AnswerEditor::Effect::none}),
    testing_support::case_name);

}  // namespace
