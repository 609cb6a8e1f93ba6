/*
 * Tests show_pick_list, which draws a boxed list that scrolls and is driven by keys, capital
 * letters, the wheel and the mouse. It returns a PickResult holding the 1-based item and the
 * ending key, or item 0 with Esc when the user leaves. PickListKeys cases script input on a
 * TestMachine, run the list with a given max_rows, and check the item, the key and that no input
 * is left over. The PickListScreen fixture fills the screen with a pattern and keeps the frames
 * presented. Its tests inspect the box while it is shown and check that the screen underneath is
 * restored afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/pick_list.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;
using K = platform::Script;
using platform::mouse_motion;
using platform::mouse_press;
using platform::mouse_wheel;

// The numbers are padded to two digits, so with count 10 every name is seven characters wide
// ("Item 01" to "Item 10") and starts with the capital I.
std::vector<std::string> numbered_items(int count) {
    std::vector<std::string> items;
    for (int i = 1; i <= count; ++i) items.push_back("Item " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return items;
}

// Only the capitals act as hot letters: "Avocado" is the second A, "the Blueberry" has its capital
// B in fourth place, and "cherry" has no capital at all.
const std::vector<std::string> fruit{"Apple", "Banana", "Avocado", "cherry", "the Blueberry"};

struct PickCase {
    const char* name;
    std::vector<std::string> items;
    int max_rows;
    K keys;
    // Holds the expected 1-based item and ending key, compared field by field below.
    PickResult expected;
};

class PickListKeys : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickListKeys, EndOnTheExpectedItem) {
    const PickCase& c = GetParam();
    TestMachine m;
    m.keys.type(c.keys);
    PickListSettings settings;
    settings.max_rows = c.max_rows;
    // The count is passed separately from the vector; CountBeyondTheItemsIsClipped and
    // NoItemsReturnsAtOnceWithoutDrawing vary it.
    const PickResult r = show_pick_list(m.con, settings, c.items, static_cast<int>(c.items.size()));
    EXPECT_EQ(r.item, c.expected.item);
    EXPECT_EQ(r.key, c.expected.key);
    EXPECT_EQ(m.keys.pending(), 0u);
}

using testing_support::case_name;

const auto ten = numbered_items(10);

// With max_rows 4, PgDn moves by four: from 1 to 5, then to 9, and a third press clamps at 10;
// PgUp from 10 gives 6, and from 2 it clamps at 1. Each wheel notch moves one item, as the arrows
// do, so down, down, up ends on 2. The click at row 10 lands on item 3 because the items start on
// row 8, below the border on row 7.
INSTANTIATE_TEST_SUITE_P(
    Moves, PickListKeys,
    ::testing::Values(
        PickCase{"StartsOnItemOne", ten, 4, K{keys::enter}, {1, keys::enter}},
        PickCase{"ClickPicksTheItemUnderIt", ten, 4, K{mouse_press(40, 10)}, {3, keys::enter}},
        PickCase{"ClickOffTheItemsDoesNothing",
                 ten,
                 4,
                 K{mouse_press(40, 20), mouse_press(35, 9), keys::enter},
                 {1, keys::enter}},
        PickCase{"PointerHighlightsTheItemUnderIt", ten, 4, K{mouse_motion(36, 11), keys::enter}, {4, keys::enter}},
        PickCase{
            "PointerOffTheItemsDoesNothing", ten, 4, K{keys::down, mouse_motion(60, 9), keys::enter}, {2, keys::enter}},
        PickCase{"DownTwice", ten, 4, K{keys::down, keys::down, keys::enter}, {3, keys::enter}},
        PickCase{"UpStopsAtFirst", ten, 4, K{keys::up, keys::enter}, {1, keys::enter}},
        PickCase{"DownStopsAtLast", ten, 4, K{keys::end, keys::down, keys::enter}, {10, keys::enter}},
        PickCase{"HomeAfterEnd", ten, 4, K{keys::end, keys::home, keys::enter}, {1, keys::enter}},
        PickCase{"WheelDownAndUp",
                 ten,
                 4,
                 K{mouse_wheel(false), mouse_wheel(false), mouse_wheel(true), keys::enter},
                 {2, keys::enter}},
        PickCase{"WheelScrollsAsDownDoes",
                 ten,
                 4,
                 K{keys::end, keys::home, mouse_wheel(false), mouse_wheel(false), mouse_wheel(false),
                   mouse_wheel(false), keys::enter},
                 {5, keys::enter}},
        PickCase{"PageDown", ten, 4, K{keys::pgdn, keys::enter}, {5, keys::enter}},
        PickCase{"PageDownTwice", ten, 4, K{keys::pgdn, keys::pgdn, keys::enter}, {9, keys::enter}},
        PickCase{"PageDownPastEnd", ten, 4, K{keys::pgdn, keys::pgdn, keys::pgdn, keys::enter}, {10, keys::enter}},
        PickCase{"PageUpFromEnd", ten, 4, K{keys::end, keys::pgup, keys::enter}, {6, keys::enter}},
        PickCase{"PageUpAtTop", ten, 4, K{keys::down, keys::pgup, keys::enter}, {1, keys::enter}},
        PickCase{"PageDownInAShortList", fruit, 0, K{keys::pgdn, keys::enter}, {5, keys::enter}},
        PickCase{"EscLeaves", ten, 4, K{keys::down, keys::esc}, {0, keys::esc}},
        PickCase{"RightButtonLeavesAsEsc", ten, 4, K{platform::right_button().input}, {0, keys::esc}}),
    case_name);

// Each letter jumps to the next item after the current one whose capital is that letter, wrapping
// around. From Apple, 'a' reaches Avocado (3), a second 'a' wraps back to Apple, and 'b' twice
// goes Banana then the Blueberry (5). From Item 10, 'i' wraps to Item 01.
INSTANTIATE_TEST_SUITE_P(
    Letters, PickListKeys,
    ::testing::Values(PickCase{"NextWithThatCapital", fruit, 0, K{'a', keys::enter}, {3, keys::enter}},
                      PickCase{"WrapsAround", fruit, 0, K{'A', 'a', keys::enter}, {1, keys::enter}},
                      PickCase{"CapitalNotFirstLetter", fruit, 0, K{'b', 'b', keys::enter}, {5, keys::enter}},
                      PickCase{"NoCapitalNoMatch", fruit, 0, K{'c', keys::enter}, {1, keys::enter}},
                      PickCase{"ScrollsToTheMatch", ten, 4, K{keys::end, 'i', keys::enter}, {1, keys::enter}}),
    case_name);

// The caller's end keys replace Enter: the first Enter is read without ending the list, which then
// ends on F10 with Banana (2) highlighted. Esc still returns item 0, even though it is one of the
// end keys.
TEST(PickList, CallerEndKeysReplaceEnterAndEscStillLeaves) {
    TestMachine m;
    PickListSettings settings;
    settings.end_keys = {keys::f10, keys::esc};
    m.keys.type({keys::down, keys::enter, keys::f10});
    EXPECT_EQ(show_pick_list(m.con, settings, fruit, 5).item, 2);
    m.keys.type({keys::down, keys::esc});
    const PickResult left = show_pick_list(m.con, settings, fruit, 5);
    EXPECT_EQ(left.item, 0);
    EXPECT_EQ(left.key, keys::esc);
}

// A count of zero returns item 0 with Esc before anything is drawn, even though the vector is not
// empty.
TEST(PickList, NoItemsReturnsAtOnceWithoutDrawing) {
    TestMachine m;
    const CellGrid before = m.con.visible();
    const PickResult r = show_pick_list(m.con, PickListSettings{}, fruit, 0);
    EXPECT_EQ(r.item, 0);
    EXPECT_EQ(r.key, keys::esc);
    EXPECT_TRUE(m.con.visible() == before);
}

// A count of 40 over five items is clipped, so End lands on item 5.
TEST(PickList, CountBeyondTheItemsIsClipped) {
    TestMachine m;
    m.keys.type({keys::end, keys::enter});
    EXPECT_EQ(show_pick_list(m.con, PickListSettings{}, fruit, 40).item, 5);
}

// Shows the list, runs `keys`, and keeps the screen as it was before the last key.
class PickListScreen : public ::testing::Test {
protected:
    // Uses its own Console on a machine whose display is FrameKeeper, while sharing m's keys, so
    // that scripted input reaches the list and every presented frame is recorded.
    CellGrid shown_before_last(const PickListSettings& settings, const std::vector<std::string>& items, K keys) {
        FrameKeeper keeper;
        platform::Machine machine{keeper, m.keys, m.clock, m.speaker, m.shell, m.files};
        Console con(machine);
        // Fills the screen with cell 176, so that cells the box leaves alone can be told apart
        // from blanks. under records this pattern, for the after == under check.
        fill_area(con, {1, 1, columns, rows}, {Colour::light_grey, Colour::black}, 176);
        under = con.visible();
        m.keys.type(keys);
        result = show_pick_list(con, settings, items, static_cast<int>(items.size()));
        after = con.visible();
        return keeper.last;
    }
    struct FrameKeeper final : platform::Display {
        void present(const CellGrid& cells, const platform::CursorState&) override { last = cells; }
        CellGrid last{};
    };
    // Coordinates are 1-based; on the 80-column screen these tests assume, (32, 7) maps to index 6
    // * 80 + 31 = 511.
    static std::string text(const CellGrid& g, int y, int x1, int x2) {
        std::string s;
        for (int x = x1; x <= x2; ++x)
            s += static_cast<char>(g[static_cast<std::size_t>((y - 1) * columns + x - 1)].ch);
        return s;
    }
    static Cell cell(const CellGrid& g, int x, int y) { return g[static_cast<std::size_t>((y - 1) * columns + x - 1)]; }
    TestMachine m;
    CellGrid under{};
    CellGrid after{};
    PickResult result;
};

// The items are 13 characters wide, so the box is four columns wider. Corners 218 and 217 sit at
// (32, 7) and (48, 13), and the five items fill rows 8 to 12. Each item is shown with a leading
// blank at column 33, so its text starts at column 34.
TEST_F(PickListScreen, DefaultBoxIsCentredFromRowSevenAndRemovesItself) {
    const CellGrid g = shown_before_last(PickListSettings{}, fruit, K{keys::down, keys::enter});
    // 13 characters wide items: box 17 wide, columns 32..48, rows 7..13.
    EXPECT_EQ(cell(g, 32, 7).ch, 218);
    EXPECT_EQ(cell(g, 48, 13).ch, 217);
    EXPECT_EQ(text(g, 8, 33, 47), " Apple         ");
    EXPECT_EQ(text(g, 9, 33, 47), " Banana        ");
    EXPECT_EQ(cell(g, 33, 9).attr, attribute({Colour::white, Colour::red}));    // highlighted
    EXPECT_EQ(cell(g, 34, 8).attr, attribute({Colour::yellow, Colour::blue}));  // hot letter A
    EXPECT_EQ(cell(g, 35, 8).attr, attribute({Colour::white, Colour::blue}));
    EXPECT_EQ(cell(g, 38, 12).attr, attribute({Colour::yellow, Colour::blue}));  // the B of "the Blueberry"
    EXPECT_EQ(cell(g, 34, 11).attr, attribute({Colour::white, Colour::blue}));   // "cherry" has no hot letter
    // Once the list has ended, the console matches the pattern drawn before it, so the box has
    // removed itself.
    EXPECT_TRUE(after == under);
    EXPECT_EQ(result.item, 2);
}

// The title sits in the top border between runs of line cells, giving an 11-column box from column
// 5 to 15. After PgDn, items 5 to 8 fill rows 4 to 7. Cells 24 and 25 on the right border mark the
// hidden items above and below.
TEST_F(PickListScreen, ScrollsAndMarksItemsOutOfView) {
    PickListSettings settings;
    settings.x = 5;
    settings.y = 3;
    settings.max_rows = 4;
    settings.title = "List";
    const CellGrid g = shown_before_last(settings, numbered_items(10), K{keys::pgdn, keys::enter});
    EXPECT_EQ(text(g, 3, 5, 15),
              "\xDA\xC4\xC4"
              "List\xC4\xC4\xC4\xBF");
    for (int row = 0; row < 4; ++row) EXPECT_EQ(text(g, 4 + row, 7, 13), "Item 0" + std::to_string(5 + row));
    EXPECT_EQ(cell(g, 6, 4).attr, attribute({Colour::white, Colour::red}));
    EXPECT_EQ(cell(g, 15, 4).ch, 24);
    EXPECT_EQ(cell(g, 15, 7).ch, 25);
    EXPECT_EQ(cell(g, 5, 8).ch, 192);
}

// The box asked for at (79, 22) has a 100-character item, yet it spans columns 1 to 80 and rows 22
// to 25. Only two item rows fit, so after End the third item shows on row 24.
TEST_F(PickListScreen, BoxAtTheBottomShowsWhatFitsAndStaysOnTheScreen) {
    PickListSettings settings;
    settings.x = 79;
    settings.y = 22;
    settings.box = BoxStyle::shadowed_single;
    const std::vector<std::string> items{std::string(100, 'W'), "Short", "Third"};
    const CellGrid g = shown_before_last(settings, items, K{keys::end, keys::enter});
    EXPECT_EQ(cell(g, 1, 22).ch, 218);
    EXPECT_EQ(cell(g, 80, 25).ch, 217);
    EXPECT_EQ(text(g, 24, 3, 7), "Third");
    EXPECT_EQ(result.item, 3);
    EXPECT_TRUE(after == under);
}

// With BoxStyle::blank, the ring cells keep the 176 pattern; the items still start one cell
// inside, at (11, 11).
TEST_F(PickListScreen, BoxTypeZeroLeavesTheRingAsItIs) {
    PickListSettings settings;
    settings.x = 10;
    settings.y = 10;
    settings.box = BoxStyle::blank;
    const CellGrid g = shown_before_last(settings, fruit, K{keys::enter});
    EXPECT_EQ(cell(g, 10, 10).ch, 176);
    EXPECT_EQ(cell(g, 10, 11).ch, 176);
    EXPECT_EQ(text(g, 11, 11, 17), " Apple ");
}

}  // namespace
