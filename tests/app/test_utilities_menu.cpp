// The utilities menu over the main screen and its two help screens, driven with keys.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "app/utilities_menu.h"
#include "platform/keys.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::Colour;

using namespace testing_support;
namespace k = keys;

// Attribute of the highlighted topic, white on red; the tests pass it to first_shown together with
// a topic's text.
constexpr std::uint8_t chosen = screen::attribute({Colour::white, Colour::red});
// Attribute of each topic not under the highlight; help windows below use the same black-on-cyan
// pair.
constexpr std::uint8_t other = screen::attribute({Colour::black, Colour::cyan});
constexpr std::uint8_t help = screen::attribute({Colour::black, Colour::cyan});

// Each test queues keys on m.keys before running the menu; a second scenario in the same test uses
// its own TestMachine so that its keys and screen start fresh.
class UtilitiesMenu : public ::testing::Test {
protected:
    // Runs the menu on the keys typed so far; it ends by running dry at its next wait.
    void run_until_dry() { EXPECT_THROW(app::run_utilities_menu(m.session), platform::ScriptExhausted); }
    // Supplies the console (con), the scripted keys and the session that the menu runs on.
    TestMachine m;
};

TEST_F(UtilitiesMenu, StandsOverTheMainScreenOnItsFirstTopic) {
    // With no keys queued, the menu stands over the main screen, whose VARNESK line on row 2 and
    // cell at column 1, row 20 must still show.
    run_until_dry();
    EXPECT_TRUE(screen_has(m.con, "VARNESK", row(2)));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 20, .text = {"▓"}}));
    // x is the title's column; the frame's left edge is checked at x - 1 on row 10 below.
    const auto [x, y] = find_text(m.con, "OVANTER");
    EXPECT_EQ(y, 11);
    EXPECT_EQ(find_text(m.con, "Utilities").second, 12);
    EXPECT_TRUE(screen_shows(m.con, {.left = 39, .top = 10, .text = {"═"}}));  // the double frame's top edge on row 10
    const char* topics[] = {"Instructions", "Adding a Voice File", "Adding a Music File", "Executable Files", "Results",
                            "Quit"};
    // Topic i sits on row 14 + i, so Quit (i = 5) is on row 19; the topic's name is streamed so
    // that a failure names it.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(find_text(m.con, topics[i]).second, 14 + i) << topics[i];
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Instructions", chosen)));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Quit", other)));
    EXPECT_TRUE(screen_shows(
        m.con,
        {.left = x - 1, .top = 10, .colours = {"b"}, .legend = {{'b', {Colour::blue, Colour::cyan}}}}));  // blue frame
}

TEST_F(UtilitiesMenu, EscAndTheRightButtonMoveToQuitInsteadOfLeaving) {
    // Esc does not close the menu: it only moves the highlight to Quit, so the run still ends by
    // running dry.
    m.keys.type({k::esc});
    run_until_dry();
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Quit", chosen)));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Instructions", other)));

    TestMachine again;
    again.keys.type({k::down, platform::right_button().input, k::enter});
    // This run is not wrapped in EXPECT_THROW: Down, the right button and Enter must end the menu
    // on their own, the right button moving to Quit and Enter taking it; pending() of 0 shows that
    // every key was consumed.
    app::run_utilities_menu(again.session);
    EXPECT_EQ(again.keys.pending(), 0u);
}

struct HelpCase {
    std::string name;
    int downs;  // from the first topic to the help's topic
    screen::Rect window;
    // Column where the help text starts; the first line ends at text_column + size - 1.
    int text_column;
    std::string first_line;  // on the row below the frame's top
    // Row of the last text line, one above the frame's bottom in both cases.
    int last_row;
    std::string last_line;
};

class HelpScreen : public UtilitiesMenu, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpScreen, StandsInABlackOnCyanWindowUntilAKey) {
    const HelpCase& c = GetParam();
    // The Down presses reach the topic and Enter opens its help; the run stops dry while the help
    // waits for a key.
    for (int i = 0; i < c.downs; ++i) m.keys.type(k::down);
    m.keys.type({k::enter});
    run_until_dry();
    const screen::Rect& w = c.window;
    EXPECT_TRUE(screen_shows(m.con, {.left = w.left, .top = w.top, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = w.right, .top = w.bottom, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = w.left, .top = w.top, .colours = {"h"}, .legend = {{'h', help}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = w.right, .top = w.bottom, .colours = {"h"}, .legend = {{'h', help}}}));
    const int first_end = c.text_column + static_cast<int>(c.first_line.size()) - 1;
    EXPECT_TRUE(screen_shows(m.con, {.left = c.text_column, .top = w.top + 1, .text = {c.first_line}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = c.text_column, .top = c.last_row, .text = {c.last_line}}));
    EXPECT_TRUE(
        screen_shows(m.con, {.left = c.text_column, .top = w.top + 1, .colours = {"h"}, .legend = {{'h', help}}}));
    // The rest of the row up to the frame's right edge must be blank: the Instructions line of 65
    // characters ends at column 68, so 78 - 1 - 68 = 9 spaces fill columns 69 to 77.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = first_end + 1, .top = w.top + 1, .text = {std::string(w.right - 1 - first_end, ' ')}}));
    // Exactly one window is open while the help waits.
    EXPECT_EQ(screen::open_window_count(m.con), 1);
}

// Cases are named by their name field through case_name; downs of 0 and 3 pick Instructions and
// Executable Files.
INSTANTIATE_TEST_SUITE_P(Topics, HelpScreen,
                         ::testing::Values(HelpCase{"Instructions",
                                                    0,
                                                    {2, 5, 78, 19},
                                                    4,
                                                    "Voice and Music files are created using the Editors on this Menu.",
                                                    18,
                                                    "placed on that line."},
                                           HelpCase{"ExecutableFiles",
                                                    3,
                                                    {3, 5, 77, 21},
                                                    5,
                                                    "Executable files can be any .EXE, .COM, .BAT or DOS Command.",
                                                    20,
                                                    "Comments can be placed on that line."}),
                         testing_support::case_name);

TEST_F(UtilitiesMenu, AHelpScreenIgnoresThePointerAndReopensTheMenuOnItsTopic) {
    // Pointer motion and the wheel do not close the help, so its row-17 text still shows when the
    // script runs dry.
    m.keys.type({k::down, k::down, k::down, k::enter, platform::mouse_motion(40, 10), platform::mouse_wheel(true)});
    run_until_dry();
    EXPECT_TRUE(screen_has(m.con, "To display ANSI files", row(17)));

    TestMachine after;
    // A mouse press, by contrast, closes the help, and the menu comes back with Executable Files
    // chosen rather than the first topic.
    after.keys.type({k::down, k::down, k::down, k::enter, platform::mouse_press(40, 10)});
    EXPECT_THROW(app::run_utilities_menu(after.session), platform::ScriptExhausted);
    EXPECT_EQ(screen::open_window_count(after.con), 0);
    EXPECT_FALSE(screen_has(after.con, "To display ANSI files", row(17)));
    EXPECT_TRUE(screen_shows(after.con, first_shown(after.con, "Executable Files", chosen)));
    EXPECT_TRUE(screen_shows(after.con, first_shown(after.con, "Instructions", other)));
}

// The parameter is the topic's 1-based position: 2 for the voice editor, 3 for the music editor.
class EditorTopic : public UtilitiesMenu, public ::testing::WithParamInterface<int> {};

// Leaving an editor (each left with Esc in its own menu) comes back to the menu on its
// topic.
TEST_P(EditorTopic, ComesBackToTheMenuOnThatTopic) {
    // GetParam() - 1 Down presses from the first topic; Enter opens the editor and Esc leaves its
    // menu.
    for (int i = 1; i < GetParam(); ++i) m.keys.type(k::down);
    m.keys.type({k::enter});
    m.keys.type(k::esc);
    run_until_dry();
    EXPECT_TRUE(screen_shows(
        m.con, first_shown(m.con, GetParam() == 2 ? "Adding a Voice File" : "Adding a Music File", chosen)));
    EXPECT_TRUE(screen_has(m.con, "VARNESK", row(2)));
}

INSTANTIATE_TEST_SUITE_P(Topics, EditorTopic, ::testing::Values(2, 3));

TEST(UtilityPrograms, TheMainMenuEntryOpensTheUtilitiesMenuAndItsQuitComesBack) {
    TestMachine m;
    // "Utility Programs " is the left topic of the fourth row; Quit in the utilities menu
    // returns to the main menu on that topic.
    m.keys.type({k::down, k::down, k::down, k::enter, k::end, k::enter});
    EXPECT_THROW(app::run_main_menu(m.session), platform::ScriptExhausted);
    EXPECT_FALSE(screen_has(m.con, "Utilities"));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Utility Programs", chosen)));
}

TEST(UtilityPrograms, TheUtilitiesMenuOpensOnItsFirstTopicEachTime) {
    TestMachine m;
    // The last Enter reopens the utilities menu after Quit; its highlight is back on Instructions,
    // not on Quit where it was left.
    m.keys.type({k::down, k::down, k::down, k::enter, k::end, k::enter, k::enter});
    EXPECT_THROW(app::run_main_menu(m.session), platform::ScriptExhausted);
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Instructions", chosen)));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Quit", other)));
}

}  // namespace
