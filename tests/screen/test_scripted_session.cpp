// The scripted session every scenario runs on: input made in script order, shots taken
// where the script says, answers that read the screen, and the clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "support/scripted_session.h"

namespace {

using testing_support::screen_shows;
using testing_support::ScriptedSession;

// A small program: echoes each typed character on row 1 from column 1 with the cursor
// after it, until Enter; a mouse press writes '*' where it lands.
void echo_until_enter(screen::Console& con) {
    int column = 1;
    for (;;) {
        con.cursor_to(column, 1);
        const platform::InputEvent event = con.read_event();
        if (event.is(platform::Key::enter)) return;
        if (event.is_press()) {
            screen::write_at(con, event.mouse.column, event.mouse.row, {}, "*");
            continue;
        }
        if (event.is_character())
            screen::write_at(con, column++, 1, {}, std::string(1, static_cast<char>(event.cp437)));
    }
}

TEST(ScriptedSession, ShotsCopyTheScreenAndTheCursorWhereTheScriptStands) {
    ScriptedSession s;
    s.text("ab").shot().keys({'c'}).click(10, 5).shot().keys({keys::enter});
    echo_until_enter(s.con);

    ASSERT_EQ(s.shots.size(), 2u);
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 1, .top = 1, .text = {"ab "}}));
    EXPECT_EQ(s.shot_at(0).cursor.x, 3);
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 1, .top = 1, .text = {"abc"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 10, .top = 5, .text = {"*"}}));
    EXPECT_EQ(s.shot_at(1).cursor.x, 4);
    EXPECT_TRUE(s.all_keys_read());
}

TEST(ScriptedSession, AnAnswerReadsTheScreenAndItsInputComesBeforeTheRest) {
    ScriptedSession s;
    int answers = 0;
    s.set_answer([&answers](ScriptedSession& at) {
        ++answers;
        // Types the count of characters on row 1 so far, then shoots.
        at.keys({'0' + testing_support::find_text(at.con, "x").first}).shot();
    });
    s.text("x").answer().text("y").answer().keys({keys::enter});
    echo_until_enter(s.con);

    EXPECT_EQ(answers, 2);
    ASSERT_EQ(s.shots.size(), 2u);
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 1, .top = 1, .text = {"x1 "}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 1, .top = 1, .text = {"x1y1"}}));
}

TEST(ScriptedSession, ClockStepsMakeInputWhenTheVirtualClockReachesThem) {
    ScriptedSession s;
    s.at_ms(5'000, 'z').shot().line("!");
    s.con.wait_until(2'000);
    EXPECT_FALSE(s.con.event_waiting()) << "not due at 2 s";
    echo_until_enter(s.con);

    EXPECT_GE(s.tm.clock.now_ms(), 5'000u);
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 1, .top = 1, .text = {"z "}}));
    EXPECT_TRUE(screen_shows(s.con, {.left = 1, .top = 1, .text = {"z!"}}));
}

TEST(ScriptedSession, ARunDryScriptEndsTheRunInsteadOfHanging) {
    ScriptedSession s;
    s.text("a");
    EXPECT_THROW(echo_until_enter(s.con), platform::ScriptExhausted);
}

}  // namespace
