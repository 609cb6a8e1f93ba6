/*
 * Checks read_typed_line, which reads scripted keys into a line of at most a given capacity and
 * echoes it on the screen. Each table case types a script and compares the optional string that
 * comes back; the other tests look at beeps, at the echo and at the cursor shape. Every run first
 * puts the cursor at column 10, row 5, because the echo starts where the cursor stands. An empty
 * optional means the line was given up with Esc or the right button on an empty line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/typed_line.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using namespace screen;
using testing_support::TestMachine;
using K = platform::Script;

// One scripted run: the inputs typed, the capacity passed, and the line expected back.
struct TypedCase {
    const char* name;
    K keys;  // ending with Enter, or with Esc on an empty line
    int capacity;
    std::optional<std::string> line;  // nothing: the author gave up
};

class TypedLine : public ::testing::TestWithParam<TypedCase> {};

// The third argument, 79, is the last column the echo may use.
TEST_P(TypedLine, GivesTheLineTyped) {
    const TypedCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    goto_xy(m.con, 10, 5);
    EXPECT_EQ(read_typed_line(m.con, c.capacity, 79), c.line);
    // A pending count of zero proves the reader stopped at the ending key and read nothing past
    // it.
    EXPECT_EQ(m.keys.pending(), 0u);
}

using namespace keys;

// Esc empties a line that has text and gives up only on an empty one, so 'a', Esc, Esc gives up
// while 'a', 'b', Esc, 'c' returns "c". With a capacity of 3 the fourth character is refused
// without ending the line, and Enter still returns "abc".
const TypedCase typed_cases[] = {
    {"EnterAtOnceIsEmpty", {enter}, 255, ""},
    {"CharactersAreAdded", {'1', '2', enter}, 255, "12"},
    {"BackspaceTakesBackTheLast", {'1', '2', backspace, '3', enter}, 255, "13"},
    {"BackspaceOnAnEmptyLineDoesNothing", {backspace, 'a', enter}, 255, "a"},
    {"EscEmptiesTheLine", {'a', 'b', esc, 'c', enter}, 255, "c"},
    {"EscOnAnEmptyLineGivesUp", {esc}, 255, std::nullopt},
    {"EscAgainAfterEmptyingGivesUp", {'a', esc, esc}, 255, std::nullopt},
    {"TheRightButtonIsEsc", {'a', platform::right_button().input, 'b', enter}, 255, "b"},
    {"TheRightButtonOnAnEmptyLineGivesUp", {platform::right_button().input}, 255, std::nullopt},
    {"TheCapacityStopsTyping", {'a', 'b', 'c', 'd', enter}, 3, "abc"},
    {"KeysAndCharactersBeyondAsciiAreNotTyped", {'x', left, f1, tab, 200, 0x82, enter}, 255, "x"},
    {"TheMouseNeverTypes",
     {'a', platform::mouse_motion(12, 5), platform::mouse_press(12, 5), platform::mouse_release(12, 5),
      platform::mouse_wheel(false), 'b', enter},
     255,
     "ab"},
};

INSTANTIATE_TEST_SUITE_P(Keys, TypedLine, ::testing::ValuesIn(typed_cases), testing_support::case_name);

// The capacity is 1. In the first read 'a' fits and 0x82 is refused with one beep, which is two
// speaker events: a tone and its end. In the second read the euro sign and then 'c', past the
// capacity, are refused, adding four events for six in all.
TEST(TypedLine, RefusedCharactersBeep) {
    TestMachine m;
    m.keys.type({'a', 0x82, enter});
    m.keys.type_text(U"\u20ac");
    m.keys.type({'b', 'c', enter});
    goto_xy(m.con, 10, 5);
    EXPECT_EQ(read_typed_line(m.con, 1, 79), "a");
    EXPECT_EQ(m.speaker.events().size(), 2u) << "one beep, a tone and its end";
    EXPECT_EQ(read_typed_line(m.con, 1, 79), "b");
    EXPECT_EQ(m.speaker.events().size(), 6u) << "the euro sign and the character past the capacity";
}

// The echo runs from column 10 up to the last column, 20, and the cursor rests on column 20, so
// the field holds ten characters. After thirteen letters it shows the last ten, "defghijklm", and
// column 20 stays blank. The '#' at column 21 is still there, showing the echo wrote nothing past
// the last column.
TEST(TypedLine, EchoesInTheCurrentColoursUpToTheLastColumnShowingTheTail) {
    TestMachine m;
    m.con.put(21, 5, '#', 0x07);
    set_colours(m.con, {Colour::white, Colour::black});
    goto_xy(m.con, 10, 5);
    m.keys.type({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', enter});
    EXPECT_EQ(read_typed_line(m.con, 255, 20), "abcdefghijklm");
    EXPECT_TRUE(screen_shows(m.con, {.left = 10,
                                     .top = 5,
                                     .text = {"defghijklm #"},
                                     .colours = {"W"},
                                     .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_EQ(m.con.cursor_x(), 20);
}

// The first machine runs out of script after 'a', so ScriptExhausted is thrown while the line is
// still being typed. At that moment the cursor has the normal shape and stands just after the
// echoed 'a', at column 11. The second machine ends with Enter and shows that the hidden shape is
// put back.
TEST(TypedLine, ShowsTheNormalCursorWhileTypingAndPutsTheOldShapeBack) {
    TestMachine m;
    cursor_hidden(m.con);
    goto_xy(m.con, 10, 5);
    m.keys.type('a');
    EXPECT_THROW(read_typed_line(m.con, 255, 79), platform::ScriptExhausted);
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::normal);
    EXPECT_EQ(m.con.cursor_x(), 11);

    TestMachine n;
    cursor_hidden(n.con);
    n.keys.type(enter);
    read_typed_line(n.con, 255, 79);
    EXPECT_EQ(n.con.cursor_shape(), platform::CursorShape::off);
}

}  // namespace
