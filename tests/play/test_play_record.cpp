// Plays that reach their final comment are recorded in the set folder's results: each
// kind of player keeps what its questions got, a play left with Quit keeps nothing, and
// a database that cannot take the play leaves one line on the final screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/keys.h"
#include "play/choice_player.h"
#include "play/quiz_player.h"
#include "play/test_player.h"
#include "quiz_fixture.h"
#include "results/results_place.h"
#include "results/sqlite_store.h"
#include "support/screen_check.h"
#include "support/virtual_clock.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::row;
using testing_support::screen_has;

using testing_support::final_comment;
using testing_support::screen_shows;
using testing_support::start_play;
using testing_support::write_set;

using Scenario = quiz_fixture::Scenario;

// The results database sits in the test machine's folder under this fixed name.
std::filesystem::path database_of(const Scenario& s) { return s.tm.dir.path() / "ovanter-results.sqlite"; }

// This reads back what the play wrote, through a store opened only for reading on the same file.
std::vector<results::AnswerRow> recorded(const Scenario& s) {
    return results::SqliteStore::for_reading(database_of(s)).answers({});
}

// Every comment slot is filled with "band i", so the final screen names the band it picked: a full
// score shows "band 9".
sets::SetHeader header_titled(const std::string& title) {
    sets::SetHeader header;
    header.title = title;
    header.author = "Tester";
    for (std::size_t i = 0; i < header.comments.size(); ++i) header.comments[i] = "band " + std::to_string(i);
    return header;
}

// The question has empty and trailing-blank lines. The expected recorded text is "What is the
// capital of France?", so empty lines are dropped, the others are joined by one blank, and the
// result is trimmed.
sets::TestRecord test_question() {
    sets::TestRecord record;
    record.question_lines = {"What is the capital", "", "of France?  ", ""};
    record.answer = "Paris";
    record.matches[0] = "PARIS";
    return record;
}

TEST(PlayRecord, ATestPlayKeepsTheTypedAnswerAndTheScore) {
    Scenario s;
    // The player's name is taken from this environment variable.
    s.session.machine().environment.variables["OVANTER_PLAYER"] = "Anna Berg";
    // The title's byte 0x84 is recorded as "ä", so set text is converted before it reaches the
    // database.
    write_set(s.tm.files, "GEO.tst", sets::SetKind::test, header_titled("Geograf\x84"), {test_question()});
    s.keys(start_play("1"));
    // The typed answer holds more than "Paris" and ends in a blank. It is still scored right, and
    // it is recorded trimmed.
    s.text("it is paris ");
    s.keys({keys::enter, 'c'}).shot().keys({'x', 'q'});
    play::play_test(s.session, "GEO.tst");

    const auto rows = recorded(s);
    ASSERT_EQ(rows.size(), 1u);
    const results::PlaySummary& play = rows[0].play;
    EXPECT_EQ(play.set, (results::SetOfPlay{"GEO.tst", "test", "Geografä"}));
    EXPECT_EQ(play.player, "Anna Berg");
    // The start is stored as calendar time. Its offset from the virtual clock's start, plus the
    // duration, cannot pass the clock's reading when the play is over.
    EXPECT_GE(play.started_ms, platform::VirtualClock::calendar_start_ms);
    EXPECT_LE(play.started_ms - platform::VirtualClock::calendar_start_ms + play.duration_ms,
              static_cast<std::int64_t>(s.tm.clock.now_ms()));
    EXPECT_GT(play.duration_ms, 0);  // the right answer's beep at least
    EXPECT_EQ(play.asked, 1);
    EXPECT_EQ(play.right, 1);
    EXPECT_EQ(play.percent, 100);
    // One right out of one is 100 %, which falls in band 9.
    EXPECT_EQ(play.band, 9);
    const results::Turn expected{1, sets::question_hash(test_question()), "What is the capital of France?", true,
                                 "it is paris"};
    EXPECT_EQ(rows[0].asked, expected);
    // Nothing went wrong: the bottom row is the band's own.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 1, .top = 25, .text = {std::string(80, ' ')}}));
}

TEST(PlayRecord, AMultipleChoicePlayKeepsTheResponseChosen) {
    Scenario s;
    sets::ChoiceRecord question;
    question.question_lines[0] = "Water boils at";
    question.correct = "100 degrees";
    question.wrong = {"50 degrees", "", "", ""};
    write_set(s.tm.files, "SCI.MLT", sets::SetKind::multiple_choice, header_titled("Science"), {question});
    s.keys(start_play("1"));
    // Whatever the arrangement, the response on row 12 (A) is chosen.
    s.keys({keys::enter, 'c', 'x', 'q'});
    play::play_multiple_choice(s.session, "SCI.MLT");

    const auto rows = recorded(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].play.set.kind, "multiple choice");
    const bool right = rows[0].asked.answered == "100 degrees";
    EXPECT_TRUE(right || rows[0].asked.answered == "50 degrees") << rows[0].asked.answered;
    EXPECT_EQ(rows[0].asked.right, right);
    EXPECT_EQ(rows[0].play.right, right ? 1 : 0);
}

TEST(PlayRecord, AQuizPlayKeepsTheAnswerPairedWithEachQuestion) {
    Scenario s;
    s.write_quiz("PAIR", 3);
    // The first question is paired with the answer row of the second, and the other way
    // round; the third is right.
    s.set_policy([](const quiz_fixture::PageView& page, testing_support::ScriptedSession& at) {
        quiz_fixture::PairKeys keys(at, page.size());
        keys.pair(1, Scenario::answer_row_of(page, 2)).pair(2, Scenario::answer_row_of(page, 1));
        keys.pair(3, Scenario::answer_row_of(page, 3));
    });
    s.keys(start_play("3"));
    s.answer().keys({keys::enter, 'x', 'q'});
    play::play_quiz(s.session, "PAIR.qiz");

    ASSERT_EQ(s.pages.size(), 1u);
    const auto rows = recorded(s);
    ASSERT_EQ(rows.size(), 3u);
    const quiz_fixture::PageView& page = s.pages[0];
    for (int turn = 1; turn <= 3; ++turn) {
        const results::Turn& asked = rows[static_cast<std::size_t>(turn - 1)].asked;
        EXPECT_EQ(asked.question, page.questions[static_cast<std::size_t>(turn - 1)]);
        // The recorded position is the number after the first blank in the question text: "Country
        // 2" gives 2.
        EXPECT_EQ(asked.position, std::stoi(asked.question.substr(asked.question.find(' ') + 1)));
        const int paired_with = turn == 1 ? 2 : turn == 2 ? 1 : 3;
        EXPECT_EQ(asked.answered, Scenario::answer_of(page.questions[static_cast<std::size_t>(paired_with - 1)]));
        EXPECT_EQ(asked.right, turn == 3);
    }
    // One right out of three is recorded as 33, so the percentage is cut down, not rounded.
    EXPECT_EQ(rows[0].play.percent, 33);
    EXPECT_EQ(rows[0].play.set.kind, "quiz");
}

TEST(PlayRecord, APlayLeftWithQuitKeepsNothing) {
    Scenario s;
    write_set(s.tm.files, "GEO.tst", sets::SetKind::test, header_titled("Geography"),
              {test_question(), test_question()});
    s.keys(start_play("2"));
    s.text("paris");
    // Leaving the second question with the first 'q' means the play never reaches its final
    // comment, so no database file is created at all.
    s.keys({keys::enter, 'q', 'q'});
    play::play_test(s.session, "GEO.tst");
    EXPECT_FALSE(std::filesystem::exists(database_of(s)));
}

TEST(PlayRecord, ResultsSwitchedOffKeepNothing) {
    Scenario s;
    // With this variable set to "off", a finished play writes nothing.
    s.session.machine().environment.variables["OVANTER_RESULTS"] = "off";
    write_set(s.tm.files, "GEO.tst", sets::SetKind::test, header_titled("Geography"), {test_question()});
    s.keys(start_play("1"));
    s.keys({keys::enter, 'c', 'x', 'q'});
    play::play_test(s.session, "GEO.tst");
    EXPECT_FALSE(std::filesystem::exists(database_of(s)));
}

TEST(PlayRecord, ADatabaseThatCannotTakeThePlayIsToldOnTheBottomRowAndThePlayEndsAsUsual) {
    Scenario s;
    // This file of 4096 '#' bytes is not an SQLite database. The play must report that and leave
    // the file byte for byte as it was, which the last check confirms.
    s.tm.dir.write("ovanter-results.sqlite", std::string(4096, '#'));
    write_set(s.tm.files, "GEO.tst", sets::SetKind::test, header_titled("Geography"), {test_question()});
    s.keys(start_play("1"));
    s.text("paris");
    s.keys({keys::enter, 'c'}).shot().keys({'x'}).shot().keys({'q'});
    play::play_test(s.session, "GEO.tst");

    EXPECT_TRUE(screen_shows(s.shot_at(0), final_comment("band 9")));
    EXPECT_TRUE(screen_shows(s.shot_at(0),
                             {.left = 2,
                              .top = 25,
                              .text = {text::centre_text(
                                  "Result not recorded: ovanter-results.sqlite is not a results database", 78, ' ')}}));
    // The refusal on row 25 is red on cyan, seen at column 40.
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 40, .top = 25, .colours = {"r"}, .legend = {{'r', {Colour::red, Colour::cyan}}}}));
    EXPECT_TRUE(screen_has(s.shot_at(1), "Play", row(24)));  // back at the player menu
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(s.tm.dir.read("ovanter-results.sqlite"), std::vector<std::uint8_t>(4096, '#'));
}

}  // namespace
