/*
 * Tests for play::choose_letter, the row chooser behind a column of letter labels. Each test
 * scripts keys and mouse events on a TestMachine, runs the chooser from row 1 and checks the row
 * it returns and, in some tests, the colours it left on screen. The LetterOpen cases add a
 * predicate that closes some rows, and the last test looks at the screen in the middle of the
 * choice through a then() callback.
 */
#include "play/letter_labels.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/keys.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::Colour;

using testing_support::screen_shows;

using play::LetterColumn;
using testing_support::PrintTo;
using testing_support::TestMachine;

// Four rows from row 12, labels at column 6, each row the mouse's up to column 40.
constexpr LetterColumn letters{.column = 6,
                               .first_row = 12,
                               .count = 4,
                               .normal = {screen::Colour::black, screen::Colour::light_grey},
                               .width = 35};

// One pointer case: a script that queues input on the machine's scripted keys, and the 1-based row
// that choose_letter must return.
struct LetterCase {
    const char* name;
    std::function<void(platform::ScriptedInput&)> script;
    int chosen;
};

class LetterPointer : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterPointer, ChoosesTheExpectedRow) {
    TestMachine m;
    GetParam().script(m.keys);
    // The third argument is the row the chooser starts on. The cases that only press Enter return
    // 1, so that is where the cursor stands at first.
    EXPECT_EQ(play::choose_letter(m.con, letters, 1), GetParam().chosen);
    // All scripted input must be consumed, so the chooser must read exactly up to its deciding
    // event, neither stopping early nor waiting for more.
    EXPECT_EQ(m.keys.pending(), 0u);
}

// Rows run from 12 to 15, so a click on row 14 gives 3 and a click on row 15 gives 4. Column 41
// and row 11 lie outside the rows, so those clicks are ignored and the following Enter picks the
// starting row 1. Pointing at row 16 after row 13 leaves row 2 under the cursor. One wheel step
// starting on row 1 ends on row 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterPointer,
    ::testing::Values(
        LetterCase{"ClickOnALabelChoosesIt", [](auto& in) { in.click_at(7, 14); }, 3},
        LetterCase{"ClickOnTheRowsTextChoosesIt", [](auto& in) { in.click_at(40, 15); }, 4},
        LetterCase{"ClickPastTheRowDoesNothing", [](auto& in) { in.click_at(41, 15).type(keys::enter); }, 1},
        LetterCase{"ClickAboveTheRowsDoesNothing", [](auto& in) { in.click_at(7, 11).type(keys::enter); }, 1},
        LetterCase{"PointerOffTheRowsDoesNothing",
                   [](auto& in) { in.point_at(20, 13).point_at(20, 16).type(keys::enter); }, 2},
        LetterCase{"PointerOverARowHighlightsIt", [](auto& in) { in.point_at(20, 13).type(keys::enter); }, 2},
        LetterCase{"WheelMovesAsTheArrows", [](auto& in) { in.wheel(true, 20, 13).type(keys::enter); }, 4}),
    testing_support::case_name);

// The pointer first highlights row 2, then the click chooses row 3. Only row 3 may stay yellow on
// red, so the chooser must repaint the row it leaves.
TEST(LetterPointer, TheClickedRowStandsHighlightedAndNoOther) {
    TestMachine m;
    m.keys.point_at(20, 13).click_at(7, 14);
    EXPECT_EQ(play::choose_letter(m.con, letters, 1), 3);
    EXPECT_TRUE(testing_support::screen_shows(
        m.con, {.left = 7,
                .top = 12,
                .colours = {"p", "p", "h", "p"},
                .legend = {{'h', {Colour::yellow, Colour::red}}, {'p', {Colour::black, Colour::light_grey}}}}));
}

// Rows B and C are taken: a click on one only highlights it, Enter on one moves down.
struct OpenCase {
    const char* name;
    std::function<void(platform::ScriptedInput&)> script;
    int chosen;
};

class LetterOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(LetterOpen, OnlyOpenRowsAreChosen) {
    TestMachine m;
    GetParam().script(m.keys);
    // Positions are 1-based: rows 2 and 3 are closed and rows 1 and 4 are open.
    const auto open = [](int position) { return position != 2 && position != 3; };
    EXPECT_EQ(play::choose_letter(m.con, letters, 1, open), GetParam().chosen);
    EXPECT_EQ(m.keys.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterOpen,
                         ::testing::Values(OpenCase{"EnterOnAnOpenRow", [](auto& in) { in.type(keys::enter); }, 1},
                                           OpenCase{"EnterOnATakenRowMovesDown",
                                                    [](auto& in) {
                                                        // Down moves from row 1 to row 2, which is taken.
                                                        // Each Enter on a taken row moves down instead of
                                                        // choosing, through row 3 to row 4, so the third
                                                        // Enter chooses 4.
                                                        in.type({keys::down, keys::enter, keys::enter, keys::enter});
                                                    },
                                                    4},
                                           OpenCase{"ClickOnATakenRowOnlyHighlightsIt",
                                                    [](auto& in) {
                                                        // The click on row 13 only highlights row 2. Up goes
                                                        // to row 1, and a second Up wraps round to row 4,
                                                        // which is open, so Enter chooses it.
                                                        in.click_at(7, 13).type({keys::up, keys::up, keys::enter});
                                                    },
                                                    4}),
                         testing_support::case_name);

TEST(LetterPointer, PointerOverARowPaintsItsLabel) {
    TestMachine m;
    // then() runs its callback once the pointer event is consumed, while choose_letter is still
    // waiting for input. This lets the test check that row 3's label is highlighted and the
    // starting row 1 is back to normal before it types the closing Enter.
    m.keys.point_at(20, 14).then([&m](platform::ScriptedInput& in) {
        EXPECT_TRUE(screen_shows(
            m.con, {.left = 7, .top = 14, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
        EXPECT_TRUE(screen_shows(
            m.con, {.left = 7, .top = 12, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
        in.type(keys::enter);
    });
    EXPECT_EQ(play::choose_letter(m.con, letters, 1), 3);
}

}  // namespace
