// The main menu record as the program builds it, drawn by the pop-up menu.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/menu.h"
#include "support/test_machine.h"

namespace {

using namespace screen;
using testing_support::TestMachine;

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
    using testing_support::attr_at;
    using testing_support::char_at;
    const std::uint8_t frame = attribute({Colour::blue, Colour::cyan});
    EXPECT_EQ(char_at(m.con, 11, 10), 201);
    EXPECT_EQ(char_at(m.con, 69, 10), 187);
    EXPECT_EQ(char_at(m.con, 11, 19), 200);
    EXPECT_EQ(char_at(m.con, 69, 19), 188);
    EXPECT_EQ(attr_at(m.con, 11, 10), frame);
    EXPECT_EQ(testing_support::screen_text(m.con, 11, 12, 68), std::string(25, ' ') + "OVANTER" + std::string(25, ' '));
    EXPECT_TRUE(testing_support::row_contains(m.con, 12, "Version 3.1"));
    EXPECT_EQ(attr_at(m.con, 36, 11), frame);
    EXPECT_EQ(char_at(m.con, 11, 13), 199);
    EXPECT_EQ(char_at(m.con, 40, 13), 196);
    EXPECT_EQ(char_at(m.con, 69, 13), 182);
}

TEST_F(MainMenuDrawing, TopicsInTwoColumnsWithAnEvenBar) {
    using testing_support::attr_at;
    using testing_support::screen_text;
    EXPECT_EQ(screen_text(m.con, 14, 13, 38), " Create/Edit a Quiz       ");
    EXPECT_EQ(screen_text(m.con, 14, 42, 67), " View a Quiz              ");
    EXPECT_EQ(screen_text(m.con, 16, 13, 38), " Create/Edit Mult-Choice  ");
    EXPECT_EQ(screen_text(m.con, 18, 13, 38), " Quit                     ");
    EXPECT_EQ(screen_text(m.con, 18, 42, 67), std::string(26, ' '));
    for (int x = 13; x <= 38; ++x) EXPECT_EQ(attr_at(m.con, x, 14), attribute({Colour::white, Colour::red})) << x;
    for (int x = 42; x <= 67; ++x) EXPECT_EQ(attr_at(m.con, x, 14), attribute({Colour::black, Colour::cyan})) << x;
    EXPECT_EQ(attr_at(m.con, 40, 14) >> 4, 3);  // the gap: blanks on the menu's background
    EXPECT_EQ(attr_at(m.con, 13, 18), attribute({Colour::black, Colour::cyan}));
}

TEST_F(MainMenuDrawing, ShadowRightAndBelowAndNothingBelowIt) {
    using testing_support::attr_at;
    using testing_support::char_at;
    EXPECT_EQ(attr_at(m.con, 70, 11), attribute({Colour::dark_grey, Colour::black}));
    EXPECT_EQ(attr_at(m.con, 71, 20), attribute({Colour::dark_grey, Colour::black}));
    EXPECT_EQ(attr_at(m.con, 13, 20), attribute({Colour::dark_grey, Colour::black}));
    EXPECT_EQ(char_at(m.con, 13, 20), 178);  // the shadow keeps the characters under it
    EXPECT_EQ(attr_at(m.con, 70, 10), attribute({Colour::blue, Colour::black}));
    for (int y = 21; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x) EXPECT_EQ(char_at(m.con, x, y), 178);
}
// A display that keeps every frame it is shown, to see what changes between two.
class FrameRecorder final : public platform::Display {
public:
    void present(const platform::CellGrid& cells, const platform::CursorState&) override { frames.push_back(cells); }
    std::vector<platform::CellGrid> frames;
};

TEST(Menu, MovingTheHighlightRedrawsOnlyTheTwoTopics) {
    TestMachine m;
    FrameRecorder recorder;
    platform::Machine machine{recorder, m.keys, m.clock, m.speaker, m.shell, m.files};
    Console con(machine);
    m.keys.type({keys::right, keys::enter});
    show_menu(con, app::main_menu(), 1);
    ASSERT_EQ(recorder.frames.size(), 2u);
    int changed = 0;
    for (std::size_t i = 0; i < recorder.frames[0].size(); ++i) {
        if (recorder.frames[0][i] == recorder.frames[1][i]) continue;
        ++changed;
        const int y = static_cast<int>(i) / columns + 1;
        EXPECT_EQ(y, 14);
    }
    EXPECT_EQ(changed, 2 * 26);
}

}  // namespace
