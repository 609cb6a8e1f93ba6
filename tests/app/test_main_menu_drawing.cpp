// The main menu record as the program builds it, drawn by the pop-up menu.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/menu.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::row;
using testing_support::screen_has;

using testing_support::glyphs;

using testing_support::screen_shows;

using namespace screen;
using testing_support::TestMachine;

// Each test starts from a screen filled with character 178 in blue on black, so the shadow and any
// overdrawn cell show against it. It then shows the main menu with topic 1 chosen; the Enter typed
// first gives show_menu its key to end on, and the last frame stays on the console.
class MainMenuDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        fill_area(m.con, {1, 1, columns, rows}, {Colour::blue, Colour::black}, 178);
        m.keys.type(keys::enter);
        show_menu(m.con, app::main_menu(), 1);
    }
    TestMachine m;
};

// Box from column 11 to 69, rows 10 to 19: frame, two headings, a rule, five rows of topics.
TEST_F(MainMenuDrawing, FrameHeadingsAndRule) {
    // The frame and the heading text share one attribute: blue on cyan.
    const std::uint8_t frame = attribute({Colour::blue, Colour::cyan});
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 10, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 69, .top = 10, .text = {"╗"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 19, .text = {"╚"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 69, .top = 19, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 10, .colours = {"f"}, .legend = {{'f', frame}}}));
    // The heading row runs from column 12 to column 68, inside the frame: 25 blanks, the 7
    // letters, then 25 blanks, 57 cells in all.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 12, .top = 11, .text = {std::string(25, ' ') + "OVANTER" + std::string(25, ' ')}}));
    EXPECT_TRUE(screen_has(m.con, "Version 3.1", row(12)));
    EXPECT_TRUE(screen_shows(m.con, {.left = 36, .top = 11, .colours = {"f"}, .legend = {{'f', frame}}}));
    // The rule on row 13 joins the double frame with T-pieces at columns 11 and 69.
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 13, .text = {"╟"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 40, .top = 13, .text = {"─"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 69, .top = 13, .text = {"╢"}}));
}

// Topics sit in two columns of 26-cell bars, starting at columns 13 and 42, on rows 14, 16 and 18.
TEST_F(MainMenuDrawing, TopicsInTwoColumnsWithAnEvenBar) {
    EXPECT_TRUE(screen_shows(m.con, {.left = 13, .top = 14, .text = {" Create/Edit a Quiz       "}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 42, .top = 14, .text = {" View a Quiz              "}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 13, .top = 16, .text = {" Create/Edit Mult-Choice  "}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 13, .top = 18, .text = {" Quit                     "}}));
    // The right column's last row holds no topic and shows only blanks.
    EXPECT_TRUE(screen_shows(m.con, {.left = 42, .top = 18, .text = {std::string(26, ' ')}}));
    // The chosen topic's bar and the other topic's, each 26 cells; the gap between them
    // blanks on the menu's background.
    EXPECT_TRUE(screen_shows(m.con, {.left = 13,
                                     .top = 14,
                                     .colours = {std::string(26, 'c') + "..g" + std::string(26, 'o')},
                                     .legend = {{'c', {Colour::white, Colour::red}},
                                                {'o', {Colour::black, Colour::cyan}},
                                                {'g', {Colour::blue, Colour::cyan}}}}));
    // Quit is not the chosen topic, so it carries the plain topic colours, black on cyan.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 13, .top = 18, .colours = {"o"}, .legend = {{'o', {Colour::black, Colour::cyan}}}}));
}

// The shadow falls one column right of and one row below the box: column 70 from row 11, row 20
// from column 13 out to column 71.
TEST_F(MainMenuDrawing, ShadowRightAndBelowAndNothingBelowIt) {
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 70, .top = 11, .colours = {"d"}, .legend = {{'d', {Colour::dark_grey, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 71, .top = 20, .colours = {"d"}, .legend = {{'d', {Colour::dark_grey, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 13, .top = 20, .colours = {"d"}, .legend = {{'d', {Colour::dark_grey, Colour::black}}}}));
    // The shadow keeps the characters under it.
    EXPECT_TRUE(screen_shows(m.con, {.left = 13, .top = 20, .text = {"▓"}}));
    // The cell right of the top-right corner keeps the fill's colours, because the shadow starts
    // one row lower.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 70, .top = 10, .colours = {"b"}, .legend = {{'b', {Colour::blue, Colour::black}}}}));
    // The byte 0xB2 is the same character 178 the fill used; rows 21 to 25 must be untouched.
    const std::string background = glyphs(std::string(columns, '\xB2'));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1, .top = 21, .text = {background, background, background, background, background}}));
}
// A display that keeps every frame it is shown, to see what changes between two.
class FrameRecorder final : public platform::Display {
public:
    // Every presented grid is copied whole, so two frames can be compared cell by cell.
    void present(const platform::CellGrid& cells, const platform::CursorState&) override { frames.push_back(cells); }
    std::vector<platform::CellGrid> frames;
};

TEST(Menu, MovingTheHighlightRedrawsOnlyTheTwoTopics) {
    TestMachine m;
    FrameRecorder recorder;
    // The same machine as the test machine's, but with the recorder as its display.
    platform::Machine machine{recorder, m.keys, m.clock, m.speaker, m.shell, m.files};
    Console con(machine);
    m.keys.type({keys::right, keys::enter});
    show_menu(con, app::main_menu(), 1);
    // One frame as first drawn and one after Right moves the highlight; the Enter adds no frame.
    ASSERT_EQ(recorder.frames.size(), 2u);
    int changed = 0;
    for (std::size_t i = 0; i < recorder.frames[0].size(); ++i) {
        if (recorder.frames[0][i] == recorder.frames[1][i]) continue;
        ++changed;
        // Cells are stored row after row, so dividing the flat index by columns and adding 1 gives
        // the 1-based row; row 14 holds the two topics.
        const int y = static_cast<int>(i) / columns + 1;
        EXPECT_EQ(y, 14);
    }
    // Both bars change colour in each of their 26 cells, and no other cell changes.
    EXPECT_EQ(changed, 2 * 26);
}

}  // namespace
