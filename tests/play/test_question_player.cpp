// What the test player and the multiple-choice player share: their entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/choice_player.h"
#include "play/test_player.h"
#include "support/case_name.h"
#include "support/player_scenario.h"
#include "text/text.h"

namespace {

using Scenario = testing_support::PlayerScenario;
using testing_support::take_snapshot;

struct KindCase {
    const char* name;
    sets::SetKind kind;
    std::string written;  // the play file's name
    std::string opened;   // the name it is played by
    std::string kind_text;
    std::function<void(screen::Session&, std::string_view)> play;
};

class QuestionPlayerEntry : public ::testing::TestWithParam<KindCase> {};

TEST_P(QuestionPlayerEntry, ASetWithNoQuestionsIsRefusedWithItsInformationBox) {
    const KindCase& c = GetParam();
    Scenario s;
    sets::SetHeader header;
    header.title = "Empty";
    s.write_set(c.written, c.kind, header, {});
    s.add({take_snapshot, 'x'});
    c.play(s.session, c.opened);

    EXPECT_EQ(s.text(0, 9, 20, 59), text::centre_text(c.kind_text, 40, ' '));
    EXPECT_EQ(s.text(0, 10, 20, 59), text::centre_text("EMPTY", 40, ' '));
    EXPECT_EQ(s.text(0, 13, 30, 52), "contains 0 question(s).");
    EXPECT_EQ(s.text(0, 24, 28, 53), "Press any key to continue.");
    EXPECT_EQ(s.attr(0, 28, 24), 0x0F);
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestionPlayerEntry,
    ::testing::Values(KindCase{"Test", sets::SetKind::test, "EMPTY.tst", "EMPTY.tst", "The Test", play::play_test},
                      KindCase{"MultipleChoice", sets::SetKind::multiple_choice, "EMPTY.MLT", "empty.mlt",
                               "The Multiple Choice Quiz", play::play_multiple_choice}),
    testing_support::case_name);

}  // namespace
