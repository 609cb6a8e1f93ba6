// What the test player and the multiple-choice player share: their entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/choice_player.h"
#include "play/test_player.h"
#include "support/case_name.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::screen_shows;
using testing_support::write_set;

using Scenario = testing_support::ScriptedSession;

// One set kind. The played name may differ in letter case from the written one ("EMPTY.MLT" played
// as "empty.mlt"), so this also checks that file names are matched without regard to case.
struct KindCase {
    const char* name;
    sets::SetKind kind;
    std::string written;  // the play file's name
    std::string opened;   // the name it is played by
    std::string kind_text;
    std::function<void(screen::Session&, std::string_view)> play;
};

class QuestionPlayerEntry : public ::testing::TestWithParam<KindCase> {};

// A set with no questions opens an information box in place of a play. The kind and the title,
// upper-cased, are centred in 40 columns from column 20. A single 'x' dismisses the box, and
// pending() == 0 shows that nothing else is read afterwards.
TEST_P(QuestionPlayerEntry, ASetWithNoQuestionsIsRefusedWithItsInformationBox) {
    const KindCase& c = GetParam();
    Scenario s;
    sets::SetHeader header;
    header.title = "Empty";
    write_set(s.tm.files, c.written, c.kind, header, {});
    s.shot().keys({'x'});
    c.play(s.session, c.opened);

    EXPECT_TRUE(screen_shows(s.shot_at(0),
                             {.left = 20,
                              .top = 9,
                              .text = {text::centre_text(c.kind_text, 40, ' '), text::centre_text("EMPTY", 40, ' ')}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 30, .top = 13, .text = {"contains 0 question(s)."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 28,
                                            .top = 24,
                                            .text = {"Press any key to continue."},
                                            .colours = {"W"},
                                            .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestionPlayerEntry,
    ::testing::Values(KindCase{"Test", sets::SetKind::test, "EMPTY.tst", "EMPTY.tst", "The Test", play::play_test},
                      KindCase{"MultipleChoice", sets::SetKind::multiple_choice, "EMPTY.MLT", "empty.mlt",
                               "The Multiple Choice Quiz", play::play_multiple_choice}),
    testing_support::case_name);

}  // namespace
