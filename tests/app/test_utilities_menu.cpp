// The utilities menu over the main screen and its two help screens, driven with keys.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "app/utilities_menu.h"
#include "platform/keys.h"
#include "screen/windows.h"
#include "support/test_machine.h"

namespace {

using namespace testing_support;
namespace k = keys;

constexpr std::uint8_t chosen = screen::colour(15, 4);
constexpr std::uint8_t other = screen::colour(0, 3);
constexpr std::uint8_t help = screen::colour(0, 3);

// Where a text stands on the screen, or {0, 0}.
std::pair<int, int> find_text(const screen::Console& con, const std::string& text) {
    for (int y = 1; y <= screen::rows; ++y) {
        const auto x = screen_text(con, y).find(text);
        if (x != std::string::npos) return {static_cast<int>(x) + 1, y};
    }
    return {0, 0};
}

std::uint8_t topic_colour(const screen::Console& con, const std::string& topic) {
    const auto [x, y] = find_text(con, topic);
    EXPECT_NE(y, 0) << topic << " not on screen\n" << screen_dump(con);
    return y ? attr_at(con, x, y) : 0;
}

class UtilitiesMenu : public ::testing::Test {
protected:
    // Runs the menu on the keys typed so far; it ends by running dry at its next wait.
    void run_until_dry() { EXPECT_THROW(app::run_utilities_menu(m.session), platform::ScriptExhausted); }
    TestMachine m;
};

TEST_F(UtilitiesMenu, StandsOverTheMainScreenOnItsFirstTopic) {
    run_until_dry();
    EXPECT_TRUE(row_contains(m.con, 2, "VARNESK"));
    EXPECT_EQ(char_at(m.con, 1, 20), 178);
    const auto [x, y] = find_text(m.con, "OVANTER");
    EXPECT_EQ(y, 11);
    EXPECT_EQ(find_text(m.con, "Utilities").second, 12);
    EXPECT_EQ(char_at(m.con, 40 - 1, 10), 205);  // the double frame's top edge on row 10
    const char* topics[] = {"Instructions", "Adding a Voice File", "Adding a Music File", "Executable Files", "Quit"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(find_text(m.con, topics[i]).second, 14 + i) << topics[i];
    EXPECT_EQ(topic_colour(m.con, "Instructions"), chosen);
    EXPECT_EQ(topic_colour(m.con, "Quit"), other);
    EXPECT_EQ(attr_at(m.con, x - 1, 10) & 0x0F, 1);  // blue frame
}

TEST_F(UtilitiesMenu, EscAndTheRightButtonMoveToQuitInsteadOfLeaving) {
    m.keys.type({k::esc});
    run_until_dry();
    EXPECT_EQ(topic_colour(m.con, "Quit"), chosen);
    EXPECT_EQ(topic_colour(m.con, "Instructions"), other);

    TestMachine again;
    again.keys.type({k::down, k::right_button, k::enter});
    app::run_utilities_menu(again.session);
    EXPECT_EQ(again.keys.pending(), 0u);
}

TEST_F(UtilitiesMenu, InstructionsStandInABlackOnCyanWindowUntilAKey) {
    m.keys.type({k::enter});
    run_until_dry();
    EXPECT_EQ(char_at(m.con, 2, 5), 201);
    EXPECT_EQ(char_at(m.con, 78, 19), 188);
    EXPECT_EQ(attr_at(m.con, 2, 5), help);
    EXPECT_EQ(screen_text(m.con, 6, 4, 68), "Voice and Music files are created using the Editors on this Menu.");
    EXPECT_EQ(screen_text(m.con, 8, 4, 55), "will automatically append the extension .VOI or .MUS");
    EXPECT_EQ(screen_text(m.con, 12, 4, 75), "To play a Voice file, use the Command #Vfilename.voi on the Comment line");
    EXPECT_EQ(screen_text(m.con, 16, 4, 75), "To play a Music file, use the Command #Pfilename.mus on the Comment line");
    EXPECT_EQ(screen_text(m.con, 18, 4, 23), "placed on that line.");
    EXPECT_EQ(attr_at(m.con, 4, 6), help);
    EXPECT_EQ(screen_text(m.con, 9, 3, 77), std::string(75, ' '));
    EXPECT_EQ(screen::open_window_count(m.con), 1);
}

TEST_F(UtilitiesMenu, ExecutableFilesHelpShowsTheCommandForms) {
    m.keys.type({k::up, k::up, k::enter});
    run_until_dry();
    EXPECT_EQ(char_at(m.con, 3, 5), 201);
    EXPECT_EQ(char_at(m.con, 77, 21), 188);
    EXPECT_EQ(attr_at(m.con, 77, 21), help);
    EXPECT_EQ(screen_text(m.con, 6, 5, 64), "Executable files can be any .EXE, .COM, .BAT or DOS Command.");
    EXPECT_EQ(screen_text(m.con, 11, 5, 25), "#UCSHOW.EXE,MYPIC.PCX");
    EXPECT_EQ(screen_text(m.con, 15, 5, 30), "#USHOWIT.EXE,EGA MYPIC.GIF");
    EXPECT_EQ(screen_text(m.con, 17, 5, 59), "To display ANSI files, the Command is #UTYPE,myfile.ans");
    EXPECT_EQ(screen_text(m.con, 20, 5, 40), "Comments can be placed on that line.");
}

TEST_F(UtilitiesMenu, AHelpScreenIgnoresThePointerAndReopensTheMenuOnItsTopic) {
    m.keys.type({k::down, k::down, k::down, k::enter, k::mouse_up, k::mouse_left});
    run_until_dry();
    EXPECT_TRUE(row_contains(m.con, 17, "To display ANSI files")) << screen_dump(m.con);

    TestMachine after;
    after.keys.type({k::down, k::down, k::down, k::enter, k::left_button});
    EXPECT_THROW(app::run_utilities_menu(after.session), platform::ScriptExhausted);
    EXPECT_EQ(screen::open_window_count(after.con), 0);
    EXPECT_FALSE(row_contains(after.con, 17, "To display ANSI files"));
    EXPECT_EQ(topic_colour(after.con, "Executable Files"), chosen);
    EXPECT_EQ(topic_colour(after.con, "Instructions"), other);
}

class EditorTopic : public UtilitiesMenu, public ::testing::WithParamInterface<int> {};

// Until the editors are built, their topics come straight back to the menu.
TEST_P(EditorTopic, ComesBackToTheMenuOnThatTopic) {
    for (int i = 1; i < GetParam(); ++i) m.keys.type(k::down);
    m.keys.type({k::enter});
    run_until_dry();
    EXPECT_EQ(topic_colour(m.con, GetParam() == 2 ? "Adding a Voice File" : "Adding a Music File"), chosen);
    EXPECT_TRUE(row_contains(m.con, 2, "VARNESK"));
}

INSTANTIATE_TEST_SUITE_P(Topics, EditorTopic, ::testing::Values(2, 3));

TEST(UtilityPrograms, TheMainMenuEntryOpensTheUtilitiesMenuAndItsQuitComesBack) {
    TestMachine m;
    // "Utility Programs " is the left topic of the fourth row; Quit in the utilities menu
    // returns to the main menu on that topic.
    m.keys.type({k::down, k::down, k::down, k::enter, k::end, k::enter});
    EXPECT_THROW(app::run_main_menu(m.session), platform::ScriptExhausted);
    EXPECT_EQ(find_text(m.con, "Utilities").second, 0);
    EXPECT_EQ(topic_colour(m.con, "Utility Programs"), chosen);
}

TEST(UtilityPrograms, TheUtilitiesMenuOpensOnItsFirstTopicEachTime) {
    TestMachine m;
    m.keys.type({k::down, k::down, k::down, k::enter, k::end, k::enter, k::enter});
    EXPECT_THROW(app::run_main_menu(m.session), platform::ScriptExhausted);
    EXPECT_EQ(topic_colour(m.con, "Instructions"), chosen);
    EXPECT_EQ(topic_colour(m.con, "Quit"), other);
}

}  // namespace
