// What the linear display says of a play: the answer letter in focus with its text, the
// typed answer with its label, the score as a number for as long as the bar stands, and
// in words what only colours show (a question chosen or answered, the player's response).
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "play/answer_editor.h"
#include "play/choice_player.h"
#include "play/letter_labels.h"
#include "play/quiz_player.h"
#include "play/score.h"
#include "quiz_fixture.h"
#include "screen/draw.h"
#include "support/player_steps.h"
#include "support/said_machine.h"
#include "support/scripted_session.h"

namespace {

using testing_support::start_play;
using testing_support::write_set;

using testing_support::SaidMachine;
using testing_support::SaidTranscript;
namespace k = keys;

bool says(const std::string& said, const std::string& line) { return said.find(line + "\n") != std::string::npos; }

TEST(SaidPlay, TheLetterInFocusIsNamedWithItsResponse) {
    SaidMachine m;
    screen::write_at(m.con, 10, 12, {}, "Oxygen");
    screen::write_at(m.con, 10, 13, {}, "Carbon dioxide");
    m.keys.type({k::down, k::enter});
    EXPECT_EQ(play::choose_letter(m.con,
                                  {.column = 6,
                                   .first_row = 12,
                                   .count = 2,
                                   .normal = {screen::Colour::black, screen::Colour::light_grey},
                                   .width = 35},
                                  1),
              2);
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

// A question chosen blinks until its answer is chosen, then turns blue: the rows say
// it in words, and so does the focus that comes back to an answered question.
TEST(SaidPlay, QuizQuestionsSayWhetherTheyAreChosenOrAnswered) {
    quiz_fixture::Scenario s;
    SaidTranscript transcript(s.tm.display);
    s.write_quiz("PAIR", 2);
    s.set_policy(quiz_fixture::Scenario::all_correct);
    s.keys(start_play("2"));
    s.answer().keys({k::enter, 'x', 'q'});
    play::play_quiz(s.session, "PAIR.qiz");

    ASSERT_EQ(s.pages.size(), 1u);
    const std::string& first = s.pages[0].questions[0];
    const std::string& second = s.pages[0].questions[1];
    EXPECT_TRUE(says(transcript.said, "A. " + first + " (chosen)")) << transcript.said;
    EXPECT_TRUE(says(transcript.said, "A. " + first + " (answered)")) << transcript.said;
    EXPECT_TRUE(says(transcript.said, "> A. " + first + " (answered)")) << transcript.said;
    EXPECT_TRUE(says(transcript.said, "> B. " + second)) << transcript.said;
    EXPECT_TRUE(says(transcript.said, "B. " + second + " (answered)")) << transcript.said;
    EXPECT_FALSE(says(transcript.said, "> B. " + second + " (answered)")) << "never in focus once answered";
}

// A question whose two responses read alike, so that each question shows the same rows.
sets::ChoiceRecord alike(const std::string& question) {
    sets::ChoiceRecord record;
    record.question_lines[0] = question;
    record.correct = "Yes";
    record.wrong = {"Yes", "", "", ""};
    return record;
}

// The chosen letter stays highlighted after the choice: its row says it is the player's.
TEST(SaidPlay, TheChosenResponseIsSaidAsThePlayersAnswer) {
    testing_support::ScriptedSession s;
    SaidTranscript transcript(s.tm.display);
    sets::ChoiceRecord record;
    record.question_lines[0] = "Capital of France?";
    record.correct = "Paris";
    record.wrong = {"Lyon", "", "", ""};
    sets::SetHeader header;
    write_set(s.tm.files, "CAP.MLT", sets::SetKind::multiple_choice, header, {record});
    s.keys(start_play("1"));
    s.keys({k::down, k::enter, 'c', 'x', 'q'});
    play::play_multiple_choice(s.session, "CAP.MLT");

    const bool lyon_second = transcript.said.find("B. Lyon") != std::string::npos;
    const std::string second = lyon_second ? "B. Lyon" : "B. Paris";
    EXPECT_TRUE(says(transcript.said, "> " + second)) << transcript.said;
    EXPECT_TRUE(says(transcript.said, second + " (your answer)")) << transcript.said;
    EXPECT_EQ(transcript.said.find("A. Lyon (your answer)"), std::string::npos);
    EXPECT_EQ(transcript.said.find("A. Paris (your answer)"), std::string::npos);
}

// The next question may show the same response on the same row, highlighted as the
// cursor starts on A, in the same cells: it is not the player's answer to that question
// until chosen.
TEST(SaidPlay, TheAnswerToTheLastQuestionIsNotSaidOfTheNext) {
    testing_support::ScriptedSession s;
    SaidTranscript transcript(s.tm.display);
    write_set(s.tm.files, "TF.MLT", sets::SetKind::multiple_choice, {},
              {alike("Is water wet?"), alike("Is ice cold?")});
    std::size_t answers_before_second = 0;
    s.set_answer([&](testing_support::ScriptedSession& at) {
        answers_before_second = transcript.said.find("Question #2 of 2.");
        at.keys({k::enter});
    });
    s.keys(start_play("2"));
    s.keys({k::enter, 'c'}).answer().keys({'c', 'x', 'q'});
    play::play_multiple_choice(s.session, "TF.MLT");

    ASSERT_NE(answers_before_second, std::string::npos) << transcript.said;
    const std::string second = transcript.said.substr(answers_before_second);
    const std::size_t first_choice = second.find("(your answer)");
    ASSERT_NE(first_choice, std::string::npos) << second;
    EXPECT_GT(first_choice, second.find("\n> A. ")) << "said before the second question was answered:\n" << second;
}

}  // namespace
