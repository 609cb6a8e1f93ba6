/*
 * Checks run_option_bar, which draws a row of items on row 24, shows the highlighted item's help
 * text on row 25 and returns the number of the item taken, counted from 1. Each OptionBar item
 * holds the column it starts at, its label and its help text. Keys and mouse events are queued on
 * the TestMachine before each call, and the table test also requires every queued event to be
 * read. Further tests check the colours of highlighted and plain items, a bar with no items, and
 * that a shorter help line wipes a longer one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/option_bar.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

// The items start at columns 10, 30 and 50. Labels are drawn with a blank on each side, so "
// Browse " covers columns 30 to 37.
const OptionBar three_items{
    {{10, "Add", "Add a question."}, {30, "Browse", "Look at the questions."}, {50, "Quit", "Leave."}}};

struct BarCase {
    const char* name;
    int start;
    platform::Script keys;
    int taken;
};

class OptionBarKeys : public ::testing::TestWithParam<BarCase> {};

TEST_P(OptionBarKeys, TakesTheExpectedItem) {
    const BarCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    EXPECT_EQ(run_option_bar(m.con, three_items, c.start), c.taken);
    EXPECT_EQ(m.keys.pending(), 0u);
}

using testing_support::case_name;

// A press at column 31 of row 24 falls inside " Browse " and takes item 2, while motion on row 23
// is off the bar. A letter takes the item it starts, in either case, at once. Esc, the right
// button and Up all leave the choice on 2. A start of 7 is out of range and begins on item 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionBarKeys,
    ::testing::Values(
        BarCase{"EnterTakesTheStartingItem", 2, {keys::enter}, 2},
        BarCase{"ClickOnAnItemTakesIt", 3, {platform::mouse_press(31, 24)}, 2},
        BarCase{"ClickOffTheItemsDoesNothing", 3, {platform::mouse_press(5, 24), keys::enter}, 3},
        BarCase{"PointerOverAnItemHighlightsIt", 1, {platform::mouse_motion(51, 24), keys::enter}, 3},
        BarCase{"PointerOffTheItemsDoesNothing", 2, {platform::mouse_motion(51, 23), keys::enter}, 2},
        BarCase{"RightMovesOne", 1, {keys::right, keys::enter}, 2},
        BarCase{"RightFromTheLastGoesToTheFirst", 3, {keys::right, keys::enter}, 1},
        BarCase{"LeftFromTheFirstGoesToTheLast", 1, {keys::left, keys::enter}, 3},
        BarCase{"WheelMovesLikeTheArrows",
                1,
                {platform::mouse_wheel(false), platform::mouse_wheel(false), platform::mouse_wheel(true), keys::enter},
                2},
        BarCase{"WheelWrapsLikeTheArrows", 1, {platform::mouse_wheel(true), keys::enter}, 3},
        BarCase{"CapitalLetterTakesAtOnce", 1, {'Q'}, 3}, BarCase{"LowerCaseLetterTakesAtOnce", 3, {'b'}, 2},
        BarCase{"LetterOfNoItemIsIgnored", 1, {'z', keys::enter}, 1},
        BarCase{"EscIsIgnored", 2, {keys::esc, platform::right_button().input, keys::up, keys::enter}, 2},
        BarCase{"ChoiceOutOfRangeStartsOnTheFirst", 7, {keys::enter}, 1}),
    case_name);

// One Right moves the highlight from Add to Browse before Enter, so Browse is highlighted in the
// final drawing.
TEST(OptionBar, DrawsItemsOnRow24AndTheHighlightedItemsHelpOnRow25) {
    TestMachine m;
    m.keys.type({keys::right});
    m.keys.type({keys::enter});
    run_option_bar(m.con, three_items, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 10,
                                     .top = 24,
                                     .text = {" Add "},
                                     .colours = {"W"},
                                     .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 30,
                                     .top = 24,
                                     .text = {" Browse "},
                                     .colours = {"W"},
                                     .legend = {{'W', {Colour::white, Colour::red}}}}));
    // Column 37 is the trailing blank of " Browse " and is still red. Column 38, just after it, is
    // back to black, so the highlight covers exactly the padded label.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 37, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 38, .top = 24, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    // The help line starts with a blank and is padded with blanks: 23 characters plus 57 blanks
    // fill the 80 columns.
    EXPECT_TRUE(
        screen_shows(m.con, {.left = 1, .top = 25, .text = {" Look at the questions." + std::string(57, ' ')}}));
    // The last cell of row 25 is also white on black.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 80, .top = 25, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
}

// With no items and no keys queued, the bar returns 0.
TEST(OptionBar, ABarWithoutItemsTakesNothing) {
    TestMachine m;
    EXPECT_EQ(run_option_bar(m.con, OptionBar{}, 2), 0);
}

// Two Rights reach Quit after Browse's help has been shown. " Leave." followed by blanks out to
// column 30 shows that the rest of Browse's longer help was wiped.
TEST(OptionBar, TheHelpLineOfALongerItemIsNotLeftBehind) {
    TestMachine m;
    m.keys.type({keys::right, keys::right, keys::enter});
    run_option_bar(m.con, three_items, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {" Leave." + std::string(23, ' ')}}));
}

}  // namespace
