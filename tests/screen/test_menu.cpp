/*
 * Checks screen::show_menu, which draws a Menu of topics in one or more columns, reads the
 * scripted keys and mouse events, and returns the chosen topic number counted from 1, or nothing
 * when the menu is left. numbered_menu builds "Topic n" entries, and run_menu queues keys before
 * the call, so no test waits on real input. Parameterised suites cover cursor movement with
 * wrapping in one and two columns, leaving by Esc or the right button, direct choice by digit,
 * letter, function key or hot letter, and the corner, rule and shadow of each MenuFrame. Further
 * tests check that a removed menu restores the cells it covered, that a kept menu leaves its
 * choice highlighted, and that an oversized record still fits on the screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/menu.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::ScreenRegion;

using testing_support::glyphs;
using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

// Topic t is stored at index t - 1, since topic numbers start at 1 and the array starts at 0.
Menu numbered_menu(int count, int columns) {
    Menu menu;
    for (int t = 1; t <= count; ++t) menu.topics[static_cast<std::size_t>(t - 1)] = "Topic " + std::to_string(t);
    menu.topic_count = count;
    menu.columns = columns;
    return menu;
}

// The topic chosen; nothing when the menu was left.
std::optional<int> run_menu(TestMachine& m, const Menu& menu, int start, std::initializer_list<platform::Typed> keys) {
    // Keys the caller queued before this call, as MenuMoves does, come first, so the list given
    // here ends the script.
    m.keys.type(keys);
    return show_menu(m.con, menu, start);
}

struct MoveCase {
    const char* name;
    int count;
    int columns;
    int start;
    platform::Script keys;  // Enter is added at the end
    int chosen;
};

class MenuMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MenuMoves, EndsOnTheExpectedTopic) {
    const MoveCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    // Enter goes in through run_menu after the case's keys, so the result is the topic the cursor
    // reached.
    EXPECT_EQ(run_menu(m, numbered_menu(c.count, c.columns), c.start, {keys::enter}), c.chosen);
}

using K = platform::Script;
// mouse_wheel(false) moves to the next topic, as WheelDown shows by going from 2 to 3, and
// mouse_wheel(true) to the previous one.
const platform::InputEvent wheel_down = platform::mouse_wheel(false);
const platform::InputEvent wheel_up = platform::mouse_wheel(true);

using testing_support::case_name;

// Starting choices outside 1 to 5, here 0, 6 and -3, begin on topic 1, while 4 is kept. With no
// keys, Enter then takes the starting topic directly. Mouse motion or a click off the topics
// leaves the cursor where it was.
INSTANTIATE_TEST_SUITE_P(
    OneColumn, MenuMoves,
    ::testing::Values(
        MoveCase{"Down", 5, 1, 1, K{keys::down}, 2}, MoveCase{"DownWraps", 5, 1, 5, K{keys::down}, 1},
        MoveCase{"UpWraps", 5, 1, 1, K{keys::up}, 5}, MoveCase{"RightWraps", 5, 1, 5, K{keys::right}, 1},
        MoveCase{"SpaceIsNext", 5, 1, 2, K{' '}, 3}, MoveCase{"LeftWraps", 5, 1, 1, K{keys::left}, 5},
        MoveCase{"Home", 5, 1, 4, K{keys::home}, 1}, MoveCase{"End", 5, 1, 2, K{keys::end}, 5},
        MoveCase{"WheelDown", 5, 1, 2, K{wheel_down}, 3}, MoveCase{"WheelDownWrapsAsDown", 5, 1, 5, K{wheel_down}, 1},
        MoveCase{"WheelUpWrapsAsUp", 5, 1, 1, K{wheel_up}, 5},
        MoveCase{"MotionOffTheTopicsDoesNothing", 5, 1, 3,
                 K{platform::mouse_motion(1, 1), platform::mouse_motion(80, 25)}, 3},
        MoveCase{"ClickOffTheTopicsDoesNothing", 5, 1, 3, K{platform::mouse_press(1, 1)}, 3},
        MoveCase{"OtherKeysIgnored", 5, 1, 3, K{'x', keys::f1, keys::pgdn}, 3},
        MoveCase{"ChoiceZeroStartsAtOne", 5, 1, 0, K{}, 1}, MoveCase{"ChoicePastCountStartsAtOne", 5, 1, 6, K{}, 1},
        MoveCase{"NegativeChoiceStartsAtOne", 5, 1, -3, K{}, 1}, MoveCase{"ChoiceKeptAsPassedIn", 5, 1, 4, K{}, 4}),
    case_name);

// Nine topics in two columns: 1 2 / 3 4 / 5 6 / 7 8 / 9.
INSTANTIATE_TEST_SUITE_P(TwoColumns, MenuMoves,
                         ::testing::Values(MoveCase{"DownARow", 9, 2, 1, K{keys::down}, 3},
                                           MoveCase{"DownWrapsToTopOfColumn", 9, 2, 9, K{keys::down}, 1},
                                           MoveCase{"DownWrapsInShortColumn", 9, 2, 8, K{keys::down}, 2},
                                           MoveCase{"UpWrapsToBottomOfColumn", 9, 2, 1, K{keys::up}, 9},
                                           MoveCase{"UpWrapsInShortColumn", 9, 2, 2, K{keys::up}, 8},
                                           MoveCase{"RightGoesAlongRows", 9, 2, 2, K{keys::right}, 3},
                                           MoveCase{"RightWraps", 9, 2, 9, K{keys::right}, 1},
                                           MoveCase{"LeftWraps", 9, 2, 1, K{keys::left}, 9},
                                           MoveCase{"WheelDownARow", 9, 2, 7, K{wheel_down}, 9},
                                           MoveCase{"WheelDownWrapsAsDown", 9, 2, 8, K{wheel_down}, 2},
                                           MoveCase{"WheelUpARow", 9, 2, 4, K{wheel_up}, 2}),
                         case_name);

// The two inputs that leave a menu, Esc and the right mouse button, run through both tests below.
class MenuLeaves : public ::testing::TestWithParam<platform::NamedInput> {};

// With esc_allowed false, leaving moves the cursor to the last topic, 9, instead of returning. Up
// then goes from 9 to 7 in the same column of the two-column layout (1 2 / 3 4 / 5 6 / 7 8 / 9),
// and Enter takes 7.
TEST_P(MenuLeaves, OnlyMoveToTheLastTopicWhenLeavingIsNotAllowed) {
    TestMachine m;
    Menu menu = numbered_menu(9, 2);
    menu.esc_allowed = false;
    EXPECT_EQ(run_menu(m, menu, 2, {GetParam().input, keys::up, keys::enter}), 7);
}

TEST_P(MenuLeaves, WithNoTopicChosen) {
    TestMachine m;
    // Two Downs move from 2 to 4 before leaving, yet the result is nullopt rather than 4. Zero
    // pending shows the menu read exactly these three inputs.
    EXPECT_EQ(run_menu(m, numbered_menu(5, 1), 2, {keys::down, keys::down, GetParam().input}), std::nullopt);
    EXPECT_EQ(m.keys.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EscAndRightButton, MenuLeaves,
                         ::testing::Values(platform::esc_key(), platform::right_button()), testing_support::case_name);

struct PrefixCase {
    const char* name;
    MenuPrefix prefix;
    int count;
    platform::Typed key;
    int chosen;  // 0: the key does not choose
};

class MenuPrefixes : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(MenuPrefixes, ChooseDirectly) {
    const PrefixCase& c = GetParam();
    TestMachine m;
    Menu menu = numbered_menu(c.count, 1);
    menu.prefix = c.prefix;
    // When the key does not choose, Enter chooses the starting topic 2.
    m.keys.type(c.key);
    // Enter is queued only when the key should not choose. When it does choose, zero pending also
    // shows that the menu returned without reading anything more.
    if (c.chosen == 0) m.keys.type(keys::enter);
    EXPECT_EQ(run_menu(m, menu, 2, {}), c.chosen == 0 ? 2 : c.chosen);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// With digits, '0' stands for topic 10 when there are 12 topics. Letters count A as 1 in either
// case. Keys past topic_count, and keys of a different prefix kind, choose nothing.
INSTANTIATE_TEST_SUITE_P(Cases, MenuPrefixes,
                         ::testing::Values(PrefixCase{"Digit", MenuPrefix::digits, 5, '4', 4},
                                           PrefixCase{"DigitZeroIsTen", MenuPrefix::digits, 12, '0', 10},
                                           PrefixCase{"DigitPastCount", MenuPrefix::digits, 5, '7', 0},
                                           PrefixCase{"LetterUpper", MenuPrefix::letters, 5, 'C', 3},
                                           PrefixCase{"LetterLower", MenuPrefix::letters, 5, 'e', 5},
                                           PrefixCase{"LetterPastCount", MenuPrefix::letters, 5, 'F', 0},
                                           PrefixCase{"FunctionKey", MenuPrefix::function_keys, 5, keys::f5, 5},
                                           PrefixCase{"F10", MenuPrefix::function_keys, 12, keys::f10, 10},
                                           PrefixCase{"NoPrefixIgnoresDigits", MenuPrefix::none, 5, '3', 0},
                                           PrefixCase{"DigitsIgnoreLetters", MenuPrefix::digits, 5, 'a', 0}),
                         case_name);

struct HotLetterCase {
    const char* name;
    char letter;
    int chosen;  // 0: the letter does not choose
};

class MenuHotLetters : public ::testing::TestWithParam<HotLetterCase> {};

// The hot letter of a topic is its first capital, and the typed letter matches it in either case.
// 'f' takes "open a File", and 'a' takes "save As". 'o' takes nothing, because the o of "open" is
// lower case, and "quit" has no capital at all.
TEST_P(MenuHotLetters, ChooseTheTopicOfTheirFirstCapital) {
    TestMachine m;
    Menu menu;
    menu.prefix = MenuPrefix::hot_letter;
    menu.topics[0] = "open a File";  // hot letter F: the first capital, not the first letter
    menu.topics[1] = "Save";
    menu.topics[2] = "save As";
    menu.topics[3] = "quit";  // no capital: no hot letter
    menu.topic_count = 4;
    m.keys.type(GetParam().letter);
    if (GetParam().chosen == 0) m.keys.type(keys::enter);
    // The start is topic 1, so a letter that does not choose leaves Enter to return 1.
    EXPECT_EQ(run_menu(m, menu, 1, {}), GetParam().chosen == 0 ? 1 : GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuHotLetters,
                         ::testing::Values(HotLetterCase{"Keyf", 'f', 1}, HotLetterCase{"KeyS", 'S', 2},
                                           HotLetterCase{"Keya", 'a', 3}, HotLetterCase{"Keyq", 'q', 0},
                                           HotLetterCase{"Keyo", 'o', 0}),
                         case_name);

// Gives every cell a letter and a colour that vary with position, so any cell the menu fails to
// restore differs from the snapshot. Cell (3,4), for example, gets 'a' + 7, which is 'h', and
// colour 12.
void fill_pattern(Console& con) {
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            con.put(x, y, static_cast<std::uint8_t>('a' + (x + y) % 26), static_cast<std::uint8_t>(x * y % 256));
}

TEST(Menu, RemovePutsBackWhatItCovered) {
    TestMachine m;
    fill_pattern(m.con);
    const CellGrid before = m.con.visible();
    Menu menu = numbered_menu(9, 2);
    menu.frame = MenuFrame::shadowed_double_sides;
    menu.heading_1 = "Heading";
    m.keys.type({keys::down, keys::enter});
    // AfterMenu::removed has show_menu take the menu off the screen before it returns. Down from 1
    // in two columns goes to 3.
    EXPECT_EQ(show_menu(m.con, menu, 1, AfterMenu::removed), 3);
    // Comparing the whole grid covers the shadow and heading cells as well as the box.
    EXPECT_TRUE(m.con.visible() == before);
}

// With no AfterMenu argument the menu stays drawn. The digit prefix puts "3 " in front of the
// topic text, which is how find_text locates it below.
TEST(Menu, WithoutRemoveStaysOnScreenWithTheChosenTopicHighlighted) {
    TestMachine m;
    Menu menu = numbered_menu(3, 1);
    menu.prefix = MenuPrefix::digits;
    m.keys.type('3');
    ASSERT_EQ(show_menu(m.con, menu, 1), 3);
    const auto [x, y] = testing_support::find_text(m.con, "3 Topic 3");
    // find_text gives row 0 when the text is not on the screen.
    ASSERT_NE(y, 0) << testing_support::screen_dump(m.con);
    EXPECT_TRUE(
        screen_shows(m.con, {.left = x, .top = y, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::red}}}}));
}

// corner and rule_end are glyph codes that glyphs() turns into text for screen_shows to compare.
struct StyleCase {
    MenuFrame frame;
    std::uint8_t corner;    // top-left
    std::uint8_t rule_end;  // left end of the rule under the heading
    bool shadow;
};

// Builds a test name from the frame's numeric value, since StyleCase has no name field.
std::string case_name_of(const StyleCase& c) {
    return "Style" + testing_support::number_name(static_cast<int>(c.frame));
}

class MenuStyles : public ::testing::TestWithParam<StyleCase> {};

// Box at (10,5)-(22,10): heading on row 6, rule on row 7, topics on rows 8 and 9.
TEST_P(MenuStyles, FrameRuleAndShadow) {
    const StyleCase& c = GetParam();
    TestMachine m;
    Menu menu = numbered_menu(2, 1);
    menu.heading_1 = "Head";
    menu.x = 10;
    menu.y = 5;
    menu.frame = c.frame;
    m.keys.type(keys::enter);
    // The returned choice is not checked here; only the drawing is.
    show_menu(m.con, menu, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {glyphs(c.corner)}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 7, .text = {glyphs(c.rule_end)}}));
    // The topic starts at column 12 with a blank on each side, two columns in from the box's left
    // edge at 10.
    EXPECT_TRUE(screen_shows(m.con, {.left = 12, .top = 8, .text = {" Topic 1 "}}));
    // A single cell is checked for the shadow: column 23, just right of the box's right edge at
    // 22, one row below its top.
    const ScreenRegion shadow{
        .left = 23, .top = 6, .colours = {"s"}, .legend = {{'s', {Colour::dark_grey, Colour::black}}}};
    // The result of screen_shows is cast to bool so that it can be compared with the expected flag
    // in both directions.
    EXPECT_EQ(static_cast<bool>(screen_shows(m.con, shadow)), c.shadow);
}

// The none frame draws blanks at the corner and at the rule's end and casts no shadow. Numbers
// outside the frames behave the same.
INSTANTIATE_TEST_SUITE_P(Cases, MenuStyles,
                         ::testing::Values(StyleCase{MenuFrame::none, ' ', ' ', false},
                                           StyleCase{MenuFrame::single, 218, 195, false},
                                           StyleCase{MenuFrame::double_line, 201, 199, false},
                                           StyleCase{MenuFrame::double_top, 213, 195, false},
                                           StyleCase{MenuFrame::double_sides, 214, 199, false},
                                           StyleCase{MenuFrame::rules, 196, 196, false},
                                           StyleCase{MenuFrame::shadowed_single, 218, 195, true},
                                           StyleCase{MenuFrame::shadowed_double, 201, 199, true},
                                           StyleCase{MenuFrame::shadowed_double_sides, 214, 199, true},
                                           // Numbers outside the frames, as a damaged record may hold: none.
                                           StyleCase{static_cast<MenuFrame>(12), ' ', ' ', false},
                                           StyleCase{static_cast<MenuFrame>(255), ' ', ' ', false}),
                         testing_support::case_name);

// Every field goes past the screen: a 120-character heading, topics of 63 characters, topic_count
// 99 with only 30 topics set, position (80,25) and gap 500. Enter must still return the starting
// topic 30, and every topic's tag must appear somewhere on the screen.
TEST(Menu, LargestRecordFitsOnTheScreenWithEveryTopicShown) {
    TestMachine m;
    Menu menu;
    menu.heading_1 = std::string(120, 'H');
    menu.heading_2 = "Second";
    for (int t = 1; t <= 30; ++t)
        menu.topics[static_cast<std::size_t>(t - 1)] = (t < 10 ? "T0" : "T") + std::to_string(t) + std::string(60, 'x');
    menu.topic_count = 99;
    menu.columns = 1;
    menu.prefix = MenuPrefix::function_keys;
    menu.x = 80;
    menu.y = 25;
    menu.gap = 500;
    menu.frame = MenuFrame::shadowed_double_sides;
    m.keys.type(keys::enter);
    EXPECT_EQ(show_menu(m.con, menu, 30), 30);
    const std::string screen = testing_support::screen_dump(m.con);
    for (int t = 1; t <= 30; ++t) {
        const std::string tag = (t < 10 ? "T0" : "T") + std::to_string(t);
        // The tags carry a leading zero below 10 so that "T1" cannot be found inside "T10" to
        // "T19".
        EXPECT_NE(screen.find(tag), std::string::npos) << tag << "\n" << screen;
    }
}

}  // namespace
