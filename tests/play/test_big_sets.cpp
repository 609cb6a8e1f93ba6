// A play file of more questions than a set holds (no editor writes one, a file from
// elsewhere may): every player announces and plays its first 100 alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/choice_player.h"
#include "play/test_player.h"
#include "support/case_name.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"
#include "text/text.h"

namespace {

using testing_support::screen_shows;
using testing_support::start_play;
using testing_support::write_set;

using testing_support::PrintTo;

using Scenario = testing_support::ScriptedSession;

// One question more than the players take, so the extra question must never be asked.
constexpr int file_questions = 101;
constexpr int playable = 100;

// Each question is told apart by its first line, "Question n", which the screen check below looks
// for; "yes" is accepted through the match "YES".
sets::TestRecord test_question(int n) {
    sets::TestRecord record;
    record.question_lines[0] = "Question " + std::to_string(n);
    record.answer = "yes";
    record.matches[0] = "YES";
    return record;
}

// One right and one wrong option, so the Enter in the answer script picks whichever option the
// cursor rests on.
sets::ChoiceRecord choice_question(int n) {
    sets::ChoiceRecord record;
    record.question_lines[0] = "Question " + std::to_string(n);
    record.correct = "right";
    record.wrong[0] = "wrong";
    return record;
}

struct BigSetCase {
    std::string name;
    sets::SetKind kind;
    std::string file;
    std::function<sets::QuestionRecord(int)> question;
    // Queued once per question, then followed by 'c'.
    platform::Script answer;  // the input that answers one question
    // Runs the player of this kind on the written file.
    std::function<void(screen::Session&, std::string_view)> play;
};

class BigSet : public testing::TestWithParam<BigSetCase> {};

TEST_P(BigSet, IsAnnouncedAndPlayedAsItsFirstHundredQuestions) {
    const BigSetCase& c = GetParam();
    Scenario s;
    std::vector<sets::QuestionRecord> questions;
    // Questions 1 to 101 are written in order.
    for (int n = 1; n <= file_questions; ++n) questions.push_back(c.question(n));
    write_set(s.tm.files, c.file, c.kind, sets::SetHeader{}, questions);
    // Shot 0 comes before the first key; each question then adds one more shot, so a full run
    // leaves 101.
    s.shot();
    s.keys(start_play(std::to_string(file_questions)));
    for (int i = 0; i < playable; ++i) {
        s.shot();
        s.keys(c.answer);
        s.keys({'c'});
    }
    // Queued after the hundredth question; pending() below checks they were all consumed.
    s.keys({'x', 'q'});
    c.play(s.session, c.file);

    // The announcement counts 100 questions even though the file holds 101.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 30, .top = 13, .text = {"contains 100 question(s)."}}));
    ASSERT_EQ(s.shots.size(), static_cast<std::size_t>(playable + 1));
    // Each of the first hundred questions is asked once; question 101 never.
    const auto question_line = [](const std::string& text) {
        return testing_support::ScreenRegion{.left = 10, .top = 5, .text = {text::pad_right(text, 31, ' ')}};
    };
    // Indexed by question number 1 to 101; slot 0 stays unused.
    std::vector<int> times_asked(file_questions + 1, 0);
    // Shot i shows the header of question i of 100 and is searched for every question text.
    for (std::size_t i = 1; i < s.shots.size(); ++i) {
        EXPECT_TRUE(screen_shows(
            s.shot_at(i),
            {.left = 10, .top = 3, .text = {text::pad_right("Question #" + std::to_string(i) + " of 100.", 31, ' ')}}));
        for (int n = 1; n <= file_questions; ++n)
            if (screen_shows(s.shot_at(i), question_line("Question " + std::to_string(n))))
                ++times_asked[static_cast<std::size_t>(n)];
    }
    // Question 101 never appears, and each of questions 1 to 100 appears exactly once across the
    // shots.
    EXPECT_EQ(times_asked[file_questions], 0);
    for (int n = 1; n <= playable; ++n) EXPECT_EQ(times_asked[static_cast<std::size_t>(n)], 1) << "question " << n;
    // Every queued key was read, so no player stopped early or waited for more input.
    EXPECT_EQ(s.pending(), 0u);
}

// Both kinds run the same body, differing in file, records, answer keys and player.
INSTANTIATE_TEST_SUITE_P(Kinds, BigSet,
                         testing::Values(BigSetCase{"test",
                                                    sets::SetKind::test,
                                                    "BIG.tst",
                                                    test_question,
                                                    {'y', 'e', 's', keys::enter},
                                                    play::play_test},
                                         BigSetCase{"multiple_choice",
                                                    sets::SetKind::multiple_choice,
                                                    "BIG.MLT",
                                                    choice_question,
                                                    {keys::enter},
                                                    play::play_multiple_choice}),
                         testing_support::case_name);

}  // namespace
