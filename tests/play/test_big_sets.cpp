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
#include "text/text.h"
#include "support/case_name.h"
#include "support/player_scenario.h"

namespace {

using testing_support::PrintTo;

using Scenario = testing_support::PlayerScenario;
using testing_support::take_snapshot;

constexpr int file_questions = 101;
constexpr int playable = 100;

sets::TestRecord test_question(int n) {
    sets::TestRecord record;
    record.question_lines[0] = "Question " + std::to_string(n);
    record.answer = "yes";
    record.matches[0] = "YES";
    return record;
}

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
    testing_support::ScriptSteps answer;  // the input that answers one question
    std::function<void(screen::Session&, std::string_view)> play;
};

class BigSet : public testing::TestWithParam<BigSetCase> {};

TEST_P(BigSet, IsAnnouncedAndPlayedAsItsFirstHundredQuestions) {
    const BigSetCase& c = GetParam();
    Scenario s;
    std::vector<sets::QuestionRecord> questions;
    for (int n = 1; n <= file_questions; ++n) questions.push_back(c.question(n));
    s.write_set(c.file, c.kind, sets::SetHeader{}, questions);
    s.add({take_snapshot});
    s.start_play(std::to_string(file_questions));
    for (int i = 0; i < playable; ++i) {
        s.add({take_snapshot});
        s.add(c.answer);
        s.add({'c'});
    }
    s.add({'x', 'q'});
    c.play(s.session, c.file);

    EXPECT_EQ(s.text(0, 13, 30, 54), "contains 100 question(s).");
    ASSERT_EQ(s.snapshots.size(), static_cast<std::size_t>(playable + 1));
    std::vector<std::string> asked;
    for (std::size_t i = 1; i < s.snapshots.size(); ++i) {
        EXPECT_EQ(text::trim_right(s.text(i, 3, 10, 40), ' '), "Question #" + std::to_string(i) + " of 100.");
        asked.push_back(text::trim_right(s.text(i, 5, 10, 40), ' '));
    }
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "Question 101"), asked.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "a question asked twice";
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BigSet,
    testing::Values(BigSetCase{"test", sets::SetKind::test, "BIG.tst", test_question, {'y', 'e', 's', keys::enter},
                               play::play_test},
                    BigSetCase{"multiple_choice", sets::SetKind::multiple_choice, "BIG.MLT", choice_question,
                               {keys::enter}, play::play_multiple_choice}),
    testing_support::case_name);

}  // namespace
