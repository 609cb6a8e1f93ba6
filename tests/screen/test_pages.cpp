/*
 * Checks the off-screen page functions. create_screen gives a handle to a page with a number of
 * rows, activate_screen sends drawing to that page, and activate_visible sends it back to the
 * visible grid. slide_screen_in copies a page onto the screen, and dispose_screen frees the
 * handle. The fixture fills the visible screen with light-grey dots and keeps that snapshot, so
 * each test can tell page cells from screen cells. Slides are measured on the TestMachine's clock,
 * whose waits() lists each pause.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/draw.h"
#include "screen/pages.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using namespace screen;
using testing_support::TestMachine;

class Pages : public ::testing::Test {
protected:
    // Runs before each test, so before holds the screen with dots only.
    Pages() {
        fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
        before = m.con.visible();
    }
    // Draws row numbers onto the page so that every row of it is told apart.
    int make_page(int page_rows) {
        const int handle = create_screen(m.con, page_rows);
        activate_screen(m.con, handle);
        for (int y = 1; y <= page_rows; ++y)
            write_at(m.con, 1, y, {Colour::yellow, Colour::blue}, "page row " + std::to_string(y));
        // Drawing goes back to the visible grid before returning, which
        // DrawingOnAPageLeavesTheScreenAlone confirms with drawing_on.
        activate_visible(m.con);
        return handle;
    }
    TestMachine m;
    CellGrid before{};
};

TEST_F(Pages, DrawingOnAPageLeavesTheScreenAlone) {
    const int handle = make_page(25);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_TRUE(m.con.drawing_on(&m.con.visible()));
}

TEST_F(Pages, SlideFromTheBottomEndsWithThePageShown) {
    const int handle = make_page(25);
    const std::uint64_t start = m.clock.now_ms();
    // Effect 1 slides the page up from the bottom. The slide moves the clock forward in at least
    // four waits and stays under half a second in total.
    slide_screen_in(m.con, handle, 1);
    std::vector<std::string> rows;
    // Each expected row is padded to 12 characters: two blanks after one-digit rows and one after
    // two-digit rows. The blanks after the text show that the page's own empty cells replaced the
    // dots.
    for (int y = 1; y <= 25; ++y) rows.push_back("page row " + std::to_string(y) + (y < 10 ? "  " : " "));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = rows}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1, .top = 25, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    const std::uint64_t took = m.clock.now_ms() - start;
    EXPECT_GE(m.clock.waits().size(), 4u);
    EXPECT_GT(took, 0u);
    EXPECT_LT(took, 500u);
}

// A key already waiting makes the slide finish at once with no clock time passed. The key is not
// consumed, so the next read returns it.
TEST_F(Pages, AKeyAlreadyWaitingCutsTheSlideShortAndIsLeftForTheNextRead) {
    const int handle = make_page(25);
    m.keys.type_ahead({'x'});
    slide_screen_in(m.con, handle, 1);
    EXPECT_EQ(m.clock.now_ms(), 0u);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"page row 1"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {"page row 25"}}));
    EXPECT_EQ(m.con.read_event(), platform::Typed('x').event);
}

// A 10-row page covers rows 1 to 10 only, and rows 11 to 25 keep the fixture's dots.
TEST_F(Pages, AShortPageKeepsTheScreenBelowIt) {
    const int handle = make_page(10);
    slide_screen_in(m.con, handle, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 10, .text = {"page row 10"}}));
    EXPECT_TRUE(
        screen_shows(m.con, {.left = 1, .top = 11, .text = std::vector<std::string>(15, std::string(80, '.'))}));
}

TEST_F(Pages, OtherEffectsShowThePageAtOnce) {
    const int handle = make_page(25);
    // Effect 0 is not a slide: the page is copied at once and the clock records no waits.
    slide_screen_in(m.con, handle, 0);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {"page row 25"}}));
    EXPECT_TRUE(m.clock.waits().empty());
}

// Handle 1 is bad here because no page was created in this test. Drawing stays on the visible
// screen throughout, so the "x" lands on row 1 of the screen, followed by the fixture's dot.
TEST_F(Pages, BadHandlesDoNothing) {
    for (int handle : {0, -1, 1, 99}) {
        activate_screen(m.con, handle);
        write_at(m.con, 1, 1, {Colour::light_grey, Colour::black}, "x");
        slide_screen_in(m.con, handle, 1);
        dispose_screen(m.con, handle);
        EXPECT_TRUE(m.con.drawing_on(&m.con.visible()));
    }
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"x."}}));
}

// After disposal the handle is stale, so sliding it in leaves the screen as it was.
TEST_F(Pages, DisposingTheActivePageReturnsToTheScreen) {
    const int handle = make_page(25);
    activate_screen(m.con, handle);
    dispose_screen(m.con, handle);
    EXPECT_TRUE(m.con.drawing_on(&m.con.visible()));
    slide_screen_in(m.con, handle, 1);
    EXPECT_EQ(m.con.visible(), before);
}

// A freed handle is given out again by the next create_screen.
TEST_F(Pages, HandlesOfDisposedPagesAreUsedAgain) {
    const int first = create_screen(m.con, 25);
    const int second = create_screen(m.con, 25);
    EXPECT_NE(first, second);
    dispose_screen(m.con, first);
    EXPECT_EQ(create_screen(m.con, 25), first);
}

// create_screen returns 0 when no more pages can be made. The loop fails if 100 pages are made
// without reaching that, and more than one page must fit.
TEST_F(Pages, CreatingStopsAtTheLimit) {
    int made = 0;
    while (create_screen(m.con, 25) != 0) ASSERT_LT(++made, 100);
    EXPECT_GT(made, 1);
}

TEST_F(Pages, RowsAreKeptOnTheScreen) {
    // A 40-row page is shown only up to row 25. A row count of -3 still gives a page that behaves
    // as one row: sliding it blanks row 1 alone, and row 2 still shows the 40-row page slid in
    // before.
    const int handle = make_page(40);
    slide_screen_in(m.con, handle, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {"page row 25"}}));
    const int tiny = create_screen(m.con, -3);
    slide_screen_in(m.con, tiny, 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {std::string(80, ' '), "page row 2 "}}));
}

}  // namespace
