// What the linear display says of a play: the answer letter in focus with its text, the
// typed answer with its label, and the score as a number for as long as the bar stands.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "play/answer_editor.h"
#include "play/letter_labels.h"
#include "play/score.h"
#include "screen/draw.h"
#include "support/said_machine.h"

namespace {

using testing_support::SaidMachine;
namespace k = keys;

TEST(SaidPlay, TheLetterInFocusIsNamedWithItsResponse) {
    SaidMachine m;
    screen::write_at(m.con, 10, 12, {}, "Oxygen");
    screen::write_at(m.con, 10, 13, {}, "Carbon dioxide");
    m.keys.type({k::down, k::enter});
    EXPECT_EQ(play::choose_letter(m.con, {.column = 6, .first_row = 12, .count = 2, .normal = {screen::Colour::black, screen::Colour::light_grey}, .width = 35}, 1), 2);
    EXPECT_EQ(m.display.said, "A. Oxygen\nB. Carbon dioxide\n> A. Oxygen\n> B. Carbon dioxide\n");
    EXPECT_EQ(m.con.focus().kind, platform::Focus::Kind::none);
}

TEST(SaidPlay, TheTypedAnswerIsSaidWithItsLabel) {
    SaidMachine m;
    m.keys.type_text("Nile");
    m.keys.type(k::enter);
    play::read_answer(m.con);
    EXPECT_EQ(m.display.focus_lines.back(), "Answer: Nile");
}

TEST(SaidPlay, TheScoreIsSaidAsANumberWhileTheBarStands) {
    SaidMachine m;
    play::draw_score_panel(m.con);
    play::show_score_bar(m.con, 7, 10);
    m.con.present();
    EXPECT_NE(m.display.said.find("Score: 7 of 10\n"), std::string::npos) << m.display.said;
    EXPECT_EQ(m.display.said.find("100"), std::string::npos) << m.display.said;
    // The panel drawn anew without the bar: the caption no longer stands for its cells.
    play::draw_score_panel(m.con);
    m.con.present();
    EXPECT_EQ(m.display.said.find("Score: 7 of 10"), m.display.said.rfind("Score: 7 of 10"));
    EXPECT_NE(m.display.said.find("Score :"), std::string::npos) << m.display.said;
}

}  // namespace
