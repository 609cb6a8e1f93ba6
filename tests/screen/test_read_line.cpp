/*
 * Tests read_line, which edits a string in place in a field at a column and row relative to the
 * text window, and reports the key that ended the edit. The string's length is the field width and
 * never changes: deleting pads with a blank at the end, and inserting pushes the last character
 * off. Each edit case scripts keys, then checks the text, the ending key, the speaker events, that
 * no input is left over, and that the cursor is back to normal. The cursor cases let the script
 * run dry, so that read_line throws ScriptExhausted at its next wait. The cursor is then checked
 * where that wait left it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/read_line.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;
using K = platform::Script;

constexpr int field_column = 10;
constexpr int field_row = 5;

struct LineCase {
    const char* name;
    std::string text;
    K keys;
    std::string result;
    platform::Key key;
    // Each refused character adds two speaker events, a tone and its end, hence the 2 * beeps
    // check.
    int beeps = 0;  // each a tone and its end
};

class ReadLineEdits : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLineEdits, GivesTheTextAndEndingKey) {
    const LineCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    std::string text = c.text;
    platform::Key key = platform::Key::none;
    // key goes in as Key::none here; F10OnEntryReturnsAtOnce shows that F10 passed in makes
    // read_line return at once.
    read_line(m.con, text, field_column, field_row, key);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(m.speaker.events().size(), static_cast<std::size_t>(2 * c.beeps));
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::normal);
}

using namespace keys;
const platform::InputEvent right_click = platform::right_button().input.event;
const platform::InputEvent euro = platform::InputEvent::of_character(U'\u20ac');

// Worked cases: "AB" typed X, Y, Z gives X at position 1, then Y and Z both at position 2, the
// last position, so the result is "XZ". In "ABCDEFGH", Right then Ins then X gives "AXBCDEFG",
// dropping H. End goes just past the last non-blank, but on a full text it goes to the last
// position and on all blanks to position 1. Mouse events move nothing, and only the typed keys
// change the text.
const LineCase line_cases[] = {
    {"EscEmptiesTheText", "ABC     ", {esc}, "", esc},
    {"RightButtonActsAsEsc", "ABC     ", {right_click}, "", esc},
    {"EnterKeepsTrailingBlanks", "ABC     ", {enter}, "ABC     ", enter},
    {"ClickDoesNotEndTheInput", "ABC", {platform::mouse_press(10, 5), 'X', enter}, "XBC", enter},
    {"F10Ends", "ABC", {'X', f10}, "XBC", f10},
    {"UpEndsUnchanged", "AB", {up}, "AB", up},
    {"DownEndsUnchanged", "AB", {down}, "AB", down},
    {"PgUpEndsUnchanged", "AB", {pgup}, "AB", pgup},
    {"PgDnEndsUnchanged", "AB", {pgdn}, "AB", pgdn},
    {"EditsBeforeUpAreKept", "AB", {'Z', up}, "ZB", up},
    {"OverwriteReplaces", "ABC", {'X', 'Y', enter}, "XYC", enter},
    {"OverwriteStaysOnTheLastPosition", "AB", {'X', 'Y', 'Z', enter}, "XZ", enter},
    {"InsertPushesTheLastOff", "ABCDEFGH", {right, ins, 'X', enter}, "AXBCDEFG", enter},
    {"InsertTwiceIsOverwrite", "ABC", {ins, ins, 'X', enter}, "XBC", enter},
    {"InsertOnTheLastPosition", "ABC", {end, ins, 'X', 'Y', enter}, "ABY", enter},
    {"DelClosesUp", "ABCDEFGH", {del, enter}, "BCDEFGH ", enter},
    {"DelOnABlankJoinsTheWords", "AB CDEFG", {right, right, del, enter}, "ABCDEFG ", enter},
    {"DelInTrailingBlanksChangesNothing", "AB      ", {end, del, enter}, "AB      ", enter},
    {"DelOnTheLastPosition", "ABCD", {end, del, enter}, "ABC ", enter},
    {"BackspaceOnPositionOneActsAsDel", "ABCDEFGH", {backspace, enter}, "BCDEFGH ", enter},
    {"BackspaceDeletesLeftOfTheCursor", "ABCDEFGH", {right, right, backspace, enter}, "ACDEFGH ", enter},
    {"Code127ActsAsBackspace", "ABCD", {right, 127, enter}, "BCD ", enter},
    {"BackspaceThenTypeFillsTheGap", "ABCD", {right, backspace, 'Z', enter}, "ZCD ", enter},
    {"EndAfterTheLastNonBlank", "AB      ", {end, 'X', enter}, "ABX     ", enter},
    {"EndOnAFullTextIsTheLastPosition", "ABCDEFGH", {end, 'X', enter}, "ABCDEFGX", enter},
    {"EndOnBlanksIsPositionOne", "    ", {right, right, end, 'X', enter}, "X   ", enter},
    {"LeftStopsAtPositionOne", "ABC", {left, left, 'X', enter}, "XBC", enter},
    {"RightStopsAtTheWidth", "ABC", {right, right, right, right, 'X', enter}, "ABX", enter},
    {"HomeGoesToPositionOne", "ABC", {right, right, home, 'X', enter}, "XBC", enter},
    {"FunctionKeysAreNotTyped", "ABC", {f1, f5, enter}, "ABC", enter},
    {"MouseNeverTypes",
     "ABCD",
     {platform::mouse_motion(11, 5), 'X', platform::mouse_wheel(true), platform::mouse_wheel(false),
      platform::mouse_release(10, 5), platform::mouse_press(40, 20), 'Y', enter},
     "XYCD",
     enter},
    {"CharacterWithoutAByteIsRefusedWithTheBeep", "ABC", {euro, 'X', enter}, "XBC", enter, 1},
    {"AccentedCharacterIsItsByte",
     "ABC",
     {platform::InputEvent::of_character(U'\u00e9'), enter},
     "\x82"
     "BC",
     enter},
    {"ControlCodesAreIgnored", "ABC", {1, tab, 31, 0, enter}, "ABC", enter},
    {"UpperHalfCharactersAreTyped", "AB", {255, 212, enter}, "\xFF\xD4", enter},
    {"EmptyFieldTakesNoCharacters", "", {'A', del, backspace, end, right, ins, 'B', enter}, "", enter},
    {"EmptyFieldEsc", "", {esc}, "", esc},
};

using testing_support::case_name;

INSTANTIATE_TEST_SUITE_P(Keys, ReadLineEdits, ::testing::ValuesIn(line_cases), case_name);

// With F10 passed in, neither scripted key is read (two stay pending), and the field cells stay
// blank because the text is never drawn.
TEST(ReadLine, F10OnEntryReturnsAtOnce) {
    TestMachine m;
    m.keys.type({'X', enter});
    std::string text = "ABC";
    platform::Key key = keys::f10;
    read_line(m.con, text, field_column, field_row, key);
    EXPECT_EQ(text, "ABC");
    EXPECT_EQ(key, keys::f10);
    EXPECT_EQ(m.keys.pending(), 2u);
    EXPECT_TRUE(screen_shows(m.con, {.left = field_column, .top = field_row, .text = {"   "}}));
}

// The four field cells take yellow on blue, the console's current colours, while the fifth cell
// keeps the default. Afterwards the attribute is still 0x1E, yellow on blue.
TEST(ReadLine, WritesTheFieldInTheCurrentAttribute) {
    TestMachine m;
    set_colours(m.con, {Colour::yellow, Colour::blue});
    m.keys.type({right, 'x', enter});
    std::string text = "abc ";
    platform::Key key = platform::Key::none;
    read_line(m.con, text, field_column, field_row, key);
    EXPECT_TRUE(screen_shows(m.con, {.left = field_column, .top = field_row, .text = {"axc "}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = field_column,
                .top = field_row,
                .colours = {"yyyyw"},
                .legend = {{'y', {Colour::yellow, Colour::blue}}, {'w', {Colour::light_grey, Colour::black}}}}));
    EXPECT_EQ(m.con.attribute(), 0x1E);
}

TEST(ReadLine, DelRewritesTheField) {
    TestMachine m;
    m.keys.type({del, enter});
    std::string text = "ABC";
    platform::Key key = platform::Key::none;
    read_line(m.con, text, field_column, field_row, key);
    EXPECT_TRUE(screen_shows(m.con, {.left = field_column, .top = field_row, .text = {"BC "}}));
}

// Inside a window that starts at (21, 3), field position (2, 2) is drawn at screen cell (22, 4).
TEST(ReadLine, FieldIsRelativeToTheTextWindow) {
    TestMachine m;
    m.con.set_window({21, 3, 60, 10});
    m.keys.type({enter});
    std::string text = "XYZ";
    platform::Key key = platform::Key::none;
    read_line(m.con, text, 2, 2, key);
    EXPECT_TRUE(screen_shows(m.con, {.left = 22, .top = 4, .text = {"XYZ"}}));
}

// The state while the next key is awaited: the script runs dry there.
struct CursorCase {
    const char* name;
    std::string text;
    K keys;
    // 1-based position within the field; the cursor's column is field_column + position - 1.
    int position;
    platform::CursorShape shape;
};

class ReadLineCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ReadLineCursor, SitsOnThePositionWithTheModesShape) {
    const CursorCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    std::string text = c.text;
    platform::Key key = platform::Key::none;
    // The script deliberately runs out, so the throw is expected; the cursor is read at the wait
    // where it ran dry.
    EXPECT_THROW(read_line(m.con, text, field_column, field_row, key), platform::ScriptExhausted);
    EXPECT_EQ(m.con.cursor_x(), field_column + c.position - 1);
    EXPECT_EQ(m.con.cursor_y(), field_row);
    EXPECT_EQ(m.con.cursor_shape(), c.shape);
}

// In "AB  ", End puts the cursor at position 3, just after the text. Ins gives a full-block
// cursor, and a second Ins returns it to normal. An empty field keeps the cursor at position 1
// whatever is typed.
const CursorCase cursor_cases[] = {
    {"StartsOnPositionOne", "ABCD", {}, 1, platform::CursorShape::normal},
    {"MovesWithTyping", "ABCD", {'x', 'y'}, 3, platform::CursorShape::normal},
    {"InsertIsAFullBlock", "ABCD", {ins, right}, 2, platform::CursorShape::full},
    {"OverwriteAgainIsNormal", "ABCD", {ins, ins}, 1, platform::CursorShape::normal},
    {"DelKeepsThePosition", "ABCD", {right, right, del}, 3, platform::CursorShape::normal},
    {"EndAfterTheText", "AB  ", {end}, 3, platform::CursorShape::normal},
    {"EmptyFieldStaysAtTheColumn", "", {right, 'x'}, 1, platform::CursorShape::normal},
};

INSTANTIATE_TEST_SUITE_P(Cursor, ReadLineCursor, ::testing::ValuesIn(cursor_cases), case_name);

// Feeds almost every character code and every key code, apart from two skipped character codes and
// the keys shown above to end the edit. The final Enter should therefore be the only ending. For
// widths 0, 1 and 5, the text must come back at the same length.
TEST(ReadLine, EveryCharacterAndKeyKeepsTheFieldWidth) {
    for (int width : {0, 1, 5}) {
        TestMachine m;
        for (int code = 0; code < 256; ++code)
            if (code != 13 && code != 27) m.keys.type(code);
        for (int code = 128; code < 256; ++code) {
            const auto k = static_cast<platform::Key>(code);
            if (k != f10 && k != up && k != down && k != pgup && k != pgdn) m.keys.type(k);
        }
        m.keys.type(enter);
        std::string text(static_cast<std::size_t>(width), 'a');
        platform::Key key = platform::Key::none;
        read_line(m.con, text, 78, 25, key);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(width));
        EXPECT_EQ(key, enter);
    }
}

}  // namespace
