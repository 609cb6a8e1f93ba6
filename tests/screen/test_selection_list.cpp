/*
 * Tests run_selection_list: each test fills the session's SelectionList with "Entry NNN" names,
 * queues keys and mouse events, and runs the list with a ListPosition. It then checks the returned
 * entry, the top and current values left in the position, and the screen. Parametrised tables
 * cover moving, leaving, clicking, reopening and out-of-range widths and counts. Each run has to
 * end with Enter, Esc, a click or a right button; if the script runs out first, ScriptExhausted is
 * thrown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/selection_list.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace screen;
using testing_support::screen_shows;
using testing_support::TestMachine;
using K = platform::Script;

std::string entry_name(int n) {
    char name[16];
    // The three-digit zero padding keeps every name the same width and distinct, so entry_on_row
    // can tell entries apart. snprintf truncates to the 16-byte buffer.
    std::snprintf(name, sizeof name, "Entry %03d", n);
    return name;
}

void fill_list(SelectionList& list, int count) {
    for (int n = 1; n <= count; ++n) list.set(n, entry_name(n));
}

// The inside width used in most tests. With it the frame runs from column left = 39 - 10 = 29 to
// right = 51: 23 cells, matching the frame rows in the drawing test.
constexpr int width = 20;
constexpr int left = 39 - width / 2;  // 29
constexpr int right = left + width + 2;
// The frame's top edge is on row 5, so entry rows start one below it.
constexpr int first_row = 6;  // the inside's first row
// The list's colours: c black on cyan, G black on grey, H yellow on red.
const testing_support::Legend list_colours{{'c', {Colour::black, Colour::cyan}},
                                           {'G', {Colour::black, Colour::light_grey}},
                                           {'H', {Colour::yellow, Colour::red}}};

// The number of the entry shown on inside row `row`, or 0 when the row shows none.
int entry_on_row(const Console& con, int row) {
    // Each table entry's name is compared against inside column 3 (column 32) of that row. Names
    // are distinct, so at most one entry can match.
    for (int n = 1; n <= SelectionList::capacity; ++n)
        if (screen_shows(con, {.left = left + 3, .top = first_row + row - 1, .text = {entry_name(n)}})) return n;
    return 0;
}

// start and end are {top, current}: top is the entry on the first inside row and current is the
// highlighted entry. The list shows 11 rows, so with 30 entries End gives top 30 - 11 + 1 = 20.
struct MoveCase {
    const char* name;
    int count;
    ListPosition start;
    K keys;  // the list is then left with Enter
    ListPosition end;
};

class SelectionMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SelectionMoves, EndsOnTheEntry) {
    const MoveCase& c = GetParam();
    TestMachine m;
    fill_list(m.session.selection, c.count);
    // All input is queued before the run, with Enter last, so the value returned is end.current.
    m.keys.type(c.keys);
    m.keys.type(keys::enter);
    ListPosition position = c.start;
    const int chosen = run_selection_list(m.con, m.session.selection, " Pick ", width, c.count, position);
    EXPECT_EQ(chosen, c.end.current);
    EXPECT_EQ(position.top, c.end.top);
    EXPECT_EQ(position.current, c.end.current);
    // The screen shows the entries from top on, the current one marked.
    const int rows_shown = std::min(c.count, 11);
    for (int row = 1; row <= rows_shown; ++row) EXPECT_EQ(entry_on_row(m.con, row), c.end.top + row - 1) << row;
    // The highlight begins at inside column 2 (column 31), on the row current - top below the
    // first inside row.
    EXPECT_TRUE(screen_shows(m.con, {.left = left + 2,
                                     .top = first_row + c.end.current - c.end.top,
                                     .colours = {"y"},
                                     .legend = {{'y', {Colour::yellow, Colour::red}}}}));
}

using namespace keys;
// true turns the wheel up, as the "WheelMovesLikeArrows" case bears out: down, down, up ends on
// entry 2.
const platform::InputEvent wheel_up = platform::mouse_wheel(true);
const platform::InputEvent wheel_down = platform::mouse_wheel(false);

// Paging moves by 11, and top then follows so that current stays in view. For example, PgDn from
// {1,1} with 30 entries gives current 12 and top 12 - 10 = 2. A second PgDn gives 23 and 13, and a
// third is clamped to 30, with top 20. End then PgUp gives 30 - 11 = 19, with top moving up to 19.
// Entries 1 to 5 stand on rows 6 to 10, so row 12 and column 29 (the frame) are off them. A start
// outside the count is clamped; a top past current is set to current.
const MoveCase move_cases[] = {
    {"FiveDownToTheLast", 5, {1, 1}, {down, down, down, down}, {1, 5}},
    {"FiveDownOnTheLastDoesNothing", 5, {1, 1}, {down, down, down, down, down, down}, {1, 5}},
    {"FivePgDnGoesToTheLast", 5, {1, 1}, {pgdn}, {1, 5}},
    {"FiveHomeGoesToTheFirst", 5, {1, 5}, {home}, {1, 1}},
    {"FiveUpOnTheFirstDoesNothing", 5, {1, 1}, {up, wheel_up}, {1, 1}},
    {"WheelMovesLikeArrows", 5, {1, 1}, {wheel_down, wheel_down, wheel_up}, {1, 2}},
    {"WheelScrollsByOne", 30, {1, 11}, {wheel_down}, {2, 12}},
    // Entry 2 stands on row 7; the list's inside spans columns 30 to 50.
    {"PointerHighlightsTheEntryUnderIt", 5, {1, 1}, {platform::mouse_motion(45, 7)}, {1, 2}},
    {"PointerOffTheEntriesDoesNothing",
     5,
     {1, 3},
     {platform::mouse_motion(45, 12), platform::mouse_motion(29, 7)},
     {1, 3}},
    {"ClickOffTheEntriesDoesNothing", 5, {1, 3}, {platform::mouse_press(60, 7)}, {1, 3}},
    {"ThirtyEnd", 30, {1, 1}, {end}, {20, 30}},
    {"ThirtyEndThenPgUp", 30, {1, 1}, {end, pgup}, {19, 19}},
    {"ThirtyPgDn", 30, {1, 1}, {pgdn}, {2, 12}},
    {"ThirtyPgDnTwiceThenEnd", 30, {1, 1}, {pgdn, pgdn, pgdn}, {20, 30}},
    {"ThirtyPgUpNearTheTop", 30, {5, 8}, {pgup}, {1, 1}},
    {"ThirtyDownScrollsByOne", 30, {1, 11}, {down}, {2, 12}},
    {"ThirtyUpScrollsByOne", 30, {10, 10}, {up}, {9, 9}},
    {"ThirtyDownAtTheEnd", 30, {20, 30}, {down}, {20, 30}},
    {"OtherKeysDoNothing", 30, {3, 4}, {'a', left, right, tab, f1, ins}, {3, 4}},
    {"ElevenFitExactly", 11, {1, 1}, {end}, {1, 11}},
    {"TwelveScroll", 12, {1, 1}, {end}, {2, 12}},
    {"HundredEnd", 100, {1, 1}, {end}, {90, 100}},
    {"AnOutOfRangePositionIsBroughtIn", 5, {40, 50}, {}, {1, 5}},
    {"ATopPastTheCursorIsBroughtBack", 30, {25, 3}, {}, {3, 3}},
};

INSTANTIATE_TEST_SUITE_P(Keys, SelectionMoves, ::testing::ValuesIn(move_cases), testing_support::case_name);

class SelectionLeave : public ::testing::TestWithParam<platform::NamedInput> {};

// Esc or the right button returns 0, but the position keeps current 3 from the two Downs, so a
// list reopened with it starts there.
TEST_P(SelectionLeave, ReturnsZeroWhateverTheEntry) {
    TestMachine m;
    fill_list(m.session.selection, 30);
    m.keys.type({keys::down, keys::down, GetParam().input});
    ListPosition position{1, 1};
    EXPECT_EQ(run_selection_list(m.con, m.session.selection, "", width, 30, position), 0);
    EXPECT_EQ(position.current, 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, SelectionLeave, ::testing::Values(platform::esc_key(), platform::right_button()),
                         testing_support::case_name);

// Row 9 is the fourth inside row and top is 1, so the press picks entry 4 and ends the run at
// once, whatever the Down did before it.
TEST(SelectionChoose, ClickChoosesTheEntryUnderIt) {
    TestMachine m;
    fill_list(m.session.selection, 8);
    m.keys.type({keys::down, platform::mouse_press(31, 9)});
    ListPosition position;
    EXPECT_EQ(run_selection_list(m.con, m.session.selection, "", width, 8, position), 4);
    EXPECT_EQ(position.current, 4);
}

TEST(SelectionKeep, AKeptPositionReopensTheSameWay) {
    TestMachine m;
    fill_list(m.session.selection, 30);
    ListPosition position;
    m.con.clear_window();
    // PgDn goes to 12 with top 2, and each Down scrolls by one, so the run ends on 14 with top 4.
    m.keys.type({keys::pgdn, keys::down, keys::down, keys::enter});
    EXPECT_EQ(run_selection_list(m.con, m.session.selection, "", width, 30, position), 14);
    const CellGrid first_look = m.con.visible();
    // The attribute is changed and the window cleared before the second run, yet the screen
    // matches the first look, so the drawing does not take its colours from the console attribute
    // left before it.
    m.con.set_attribute(7);
    m.con.clear_window();
    m.keys.type(keys::enter);
    EXPECT_EQ(run_selection_list(m.con, m.session.selection, "", width, 30, position), 14);
    EXPECT_EQ(m.con.visible(), first_look);
    EXPECT_EQ(position.top, 4);
    EXPECT_EQ(position.current, 14);
}

TEST(SelectionDrawing, ColoursTextsAndFrame) {
    TestMachine m;
    fill_list(m.session.selection, 5);
    m.keys.type({keys::down, keys::enter});
    ListPosition position;
    run_selection_list(m.con, m.session.selection, " Sets ", width, 5, position);

    // The help on rows 24 and 25, black on cyan across the screen.
    const std::string help_1 = "Use Mouse, Arrow keys, End, Home, PgUp or PgDn keys to move.";
    // Each help line is padded to 80 columns: 60 + 2 x 10 and 74 + 2 x 3, so both are centred.
    const std::string help_2 = "<ENTER> or Mouse Left Button select.    ESC or Mouse Right Button to exit.";
    EXPECT_TRUE(screen_shows(m.con, {.left = 1,
                                     .top = 24,
                                     .text = {std::string(10, ' ') + help_1 + std::string(10, ' '),
                                              std::string(3, ' ') + help_2 + std::string(3, ' ')},
                                     .colours = {std::string(80, 'c'), std::string(80, 'c')},
                                     .legend = list_colours}));

    // The frame on rows 5 and 11 (5 entries) from column `left` to `right`, the title in
    // its top edge. Unmarked entries from inside column 3, the current one highlighted
    // from inside column 2 to inside column `width`.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = left,
                .top = 5,
                .text = {"╔════════ Sets ═══════╗", "║  Entry 001          ║", "║  Entry 002          ║",
                         "║  Entry 003          ║", "║  Entry 004          ║", "║  Entry 005          ║",
                         "╚═════════════════════╝"},
                .colours = {"ccccccccccccccccccccccc", "cGGGGGGGGGGGGGGGGGGGGGc", "cGHHHHHHHHHHHHHHHHHHHGc",
                            "cGGGGGGGGGGGGGGGGGGGGGc", "cGGGGGGGGGGGGGGGGGGGGGc", "cGGGGGGGGGGGGGGGGGGGGGc",
                            "ccccccccccccccccccccccc"},
                .legend = list_colours}));

    // After the run the window is the whole screen again, the cursor shape is normal, and no entry
    // keeps a mark.
    EXPECT_EQ(m.con.window(), whole_screen);
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::normal);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(m.session.selection.entry(n).mark, 0);
}

TEST(SelectionDrawing, TheCursorIsHiddenWhileTheListWaits) {
    TestMachine m;
    fill_list(m.session.selection, 3);
    ListPosition position;
    // With no input queued, the run throws ScriptExhausted while waiting for input; the cursor is
    // off at that point.
    EXPECT_THROW(run_selection_list(m.con, m.session.selection, "", width, 3, position), platform::ScriptExhausted);
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::off);
    EXPECT_EQ(m.session.selection.entry(1).mark, 0);
}

struct GuardCase {
    const char* name;
    int width;
    int count;
};

class SelectionGuards : public ::testing::TestWithParam<GuardCase> {};

// Every entry is 200 characters long, the title is 300, and the position starts at {-5, 1000}.
// Only the returned entry's range and the restored window are checked.
TEST_P(SelectionGuards, StaysOnTheScreenAndInTheTable) {
    const GuardCase& c = GetParam();
    TestMachine m;
    for (int n = 1; n <= SelectionList::capacity; ++n) m.session.selection.entry(n).text = std::string(200, 'x');
    m.keys.type({keys::end, keys::pgdn, keys::down, keys::enter});
    ListPosition position{-5, 1000};
    const int chosen =
        run_selection_list(m.con, m.session.selection, std::string(300, 'T'), c.width, c.count, position);
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, SelectionList::capacity);
    EXPECT_EQ(m.con.window(), whole_screen);
}

const GuardCase guard_cases[] = {
    {"CountZero", 20, 0},      {"CountNegative", 20, -7},  {"CountPastTheTable", 20, 500},  {"WidthZero", 0, 5},
    {"WidthNegative", -40, 5}, {"WidestThatFits", 77, 30}, {"WidthPastTheScreen", 300, 30},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SelectionGuards, ::testing::ValuesIn(guard_cases), testing_support::case_name);

TEST(SelectionGuardsWidth, TheWidestListFillsTheScreen) {
    TestMachine m;
    fill_list(m.session.selection, 3);
    m.keys.type(keys::enter);
    ListPosition position;
    // A width of 500 is narrowed until the frame spans columns 1 to 80.
    run_selection_list(m.con, m.session.selection, "", 500, 3, position);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 5, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = 5, .text = {"╗"}}));
}

}  // namespace
