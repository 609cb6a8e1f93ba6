// The Results screen on a seeded database: the sets, a set's chart and most missed
// questions, its plays newest first with each play's answers, its questions, and the
// notes shown when there is nothing to show.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/results_screen.h"
#include "app/utilities_menu.h"
#include "platform/keys.h"
#include "results/sqlite_store.h"
#include "support/case_name.h"
#include "support/player_steps.h"
#include "support/screen_check.h"
#include "support/scripted_session.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::row;
using testing_support::screen_has;

using testing_support::screen_shows;

using testing_support::PrintTo;
using testing_support::ScriptedSession;
namespace k = keys;

// One day in milliseconds, used to place the seeded plays on four dates.
constexpr std::int64_t day_ms = 86'400'000;
constexpr std::int64_t sept_2_2024_utc = 1'725'235'200'000;  // 2024-09-02 00:00 UTC

// A play of CAPITALS.qiz with one question per answer; question i is "Country i".
results::PlayRecord capitals_play(const std::string& player, std::int64_t started_ms, std::vector<bool> rights) {
    // right counts the true entries and asked counts them all. band is percent / 10 - 1 clamped to
    // 0..9. For example, 100% gives band 9, 75% gives 6 and 25% gives 1, and anything under 20%
    // gives 0, matching the chart's ten rows.
    results::PlayRecord play;
    play.set = {"CAPITALS.qiz", "quiz", "Capitals of Europe"};
    play.player = player;
    play.started_ms = started_ms;
    // At 120 minutes east of UTC, a play started at midnight UTC is listed at 02:00 on the same
    // date.
    play.utc_offset_minutes = 120;
    play.duration_ms = 60'000;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Each turn holds the question's number, a hash, the question, whether it was right and
        // the answer given.
        play.turns.push_back({static_cast<int>(i + 1), "hash" + n, "Country " + n, rights[i], "Capital " + n});
        play.right += rights[i] ? 1 : 0;
    }
    play.asked = static_cast<int>(rights.size());
    play.percent = results::rounded_percent(play.right, play.asked);
    play.band = std::clamp(play.percent / 10 - 1, 0, 9);
    return play;
}

class ResultsScreen : public ::testing::Test {
protected:
    // The rows of text from (left, top) of snapshot `shot`.
    ::testing::AssertionResult shows(std::size_t shot, int left, int top, std::vector<std::string> text) const {
        // Compares the rows of text in a snapshot taken during the run, not the final screen.
        return testing_support::screen_shows(s.shot_at(shot), {.left = left, .top = top, .text = std::move(text)});
    }
    void seed() {
        // The database is created in the test machine's folder under the name the Results screen
        // looks for.
        results::SqliteStore store = results::SqliteStore::for_recording(s.tm.dir.path() / "ovanter-results.sqlite");
        // Country 1 is missed in three plays of four, Country 2 in two, Country 3 in one.
        store.record(capitals_play("Anna", sept_2_2024_utc + 8 * 3'600'000 + 15 * 60'000, {false, true, true, true}));
        store.record(capitals_play("Ben", sept_2_2024_utc + day_ms, {false, false, true, true}));
        store.record(capitals_play("Cleo", sept_2_2024_utc - day_ms, {true, true, true, true}));
        store.record(capitals_play("Anna", sept_2_2024_utc + 2 * day_ms, {false, false, false, true}));
        // A single right answer gives GEO.tst one play at 100%.
        results::PlayRecord test = capitals_play("Ben", sept_2_2024_utc, {true});
        test.set = {"GEO.tst", "test", "Geography"};
        store.record(test);
    }
    ScriptedSession s;
};

TEST_F(ResultsScreen, ListsTheSetsWithTheirPlaysAndMeanScore) {
    seed();
    s.shot().keys({k::esc});
    app::show_results(s.session);

    // The CAPITALS plays score 75, 50, 100 and 25%. Their mean is 250 / 4 = 62.5, shown rounded up
    // to 63%.
    EXPECT_TRUE(shows(0, 5, 3,
                      {"┌ File             Title                                  Plays   Mean ┐",
                       "│ CAPITALS.qiz     Capitals of Europe                         4    63% │",
                       "│ GEO.tst          Geography                                  1   100% │"}));
    EXPECT_TRUE(screen_has(s.shot_at(0), "Kept in " + (s.tm.dir.path() / "ovanter-results.sqlite").string(), row(22)));
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(ResultsScreen, ASetShowsItsScoreChartAndTheQuestionsMostOftenMissed) {
    seed();
    // Enter opens the first set listed. M shows its most-missed questions, and Esc, Q, Esc lead
    // back out and end the screen.
    s.keys({k::enter}).shot().keys({'M'}).shot().keys({k::esc, 'Q', k::esc});
    app::show_results(s.session);

    // Four plays but three players, because Anna played twice.
    EXPECT_TRUE(screen_has(s.shot_at(0), "CAPITALS.qiz   4 plays by 3 players   mean score 63%", row(4)));
    // One play in each of the bands of 100, 70-79, 50-59 and 20-29 %: bars of 20 cells,
    // the top band at the top; the questions missed, the most often missed first.
    EXPECT_TRUE(testing_support::screen_shows(
        s.shot_at(0), {.left = 6,
                       .top = 10,
                       .text = {"  100% ████████████████████     1  ▓  Country 1                     25%",
                                "90-99%                          0  ▓  Country 2                     50%",
                                "80-89%                          0  ▓  Country 3                     75%",
                                "70-79% ████████████████████     1  ▓                                   ",
                                "60-69%                          0", "50-59% ████████████████████     1",
                                "40-49%                          0", "30-39%                          0",
                                "20-29% ████████████████████     1", " 0-19%                          0"},
                       .colours = {"ccccccckkkkkkkkkkkkkkkkkkkkcccccc"},
                       .legend = {{'c', {Colour::black, Colour::cyan}}, {'k', {Colour::yellow, Colour::black}}}}));
    // Right is (asked - missed) / asked, so Country 1 gives (4 - 3) / 4 = 25%. Country 4, never
    // missed, is still listed at 100%.
    EXPECT_TRUE(shows(1, 4, 3,
                      {"┌ Question                                          Asked  Missed  Right ┐",
                       "│ Country 1                                             4       3    25% │",
                       "│ Country 2                                             4       2    50% │",
                       "│ Country 3                                             4       1    75% │",
                       "│ Country 4                                             4       0   100% │",
                       "└────────────────────────────────────────────────────────────────────────┘"}));
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(ResultsScreen, PlaysComeNewestFirstAndAPlayShowsItsAnswers) {
    seed();
    // The second play listed (Ben's) is opened to its answers.
    s.keys({k::enter, 'P'}).shot().keys({k::down, k::enter}).shot().keys({k::esc, k::esc, 'Q'}).shot().keys({k::esc});
    app::show_results(s.session);

    // Newest first by start time. Anna's play at 08:15 UTC shows as 10:15 at UTC+2.
    EXPECT_TRUE(shows(0, 6, 3,
                      {"┌ Player                   Date             Questions  Right  Score ┐",
                       "│ Anna                     2024-09-04 02:00         4      1    25% │",
                       "│ Ben                      2024-09-03 02:00         4      2    50% │",
                       "│ Anna                     2024-09-02 10:15         4      3    75% │",
                       "│ Cleo                     2024-09-01 02:00         4      4   100% │"}));
    EXPECT_TRUE(shows(1, 3, 5,
                      {"┌ Question                             Answered                           ┐",
                       "│ Country 1                            Capital 1                    wrong │",
                       "│ Country 2                            Capital 2                    wrong │",
                       "│ Country 3                            Capital 3                    right │",
                       "│ Country 4                            Capital 4                    right │"}));
    // Quit goes back to the list of sets.
    EXPECT_TRUE(screen_has(s.shot_at(2), "CAPITALS.qiz", row(4)));
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(ResultsScreen, AClickOnASetOpensIt) {
    seed();
    s.shot();
    // Row 5 is the second set's row, below the header on row 3 and CAPITALS on row 4, so the click
    // opens GEO.tst.
    s.tm.keys.click_at(20, 5);
    s.shot().keys({'Q', k::esc});
    app::show_results(s.session);
    EXPECT_TRUE(screen_has(s.shot_at(1), "GEO.tst   1 play by 1 player   mean score 100%", row(4)));
}

struct NoteCase {
    const char* name;
    std::function<void(ScriptedSession&)> prepare;
    // Each case's three lines are centred in 72 cells from column 5 before they are compared.
    std::vector<std::string> lines;  // rows 10, 12 and 13 of the note
};

class ResultsNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ResultsNote, TellsWhyThereIsNothingToShowAndWaitsForAKey) {
    ScriptedSession s;
    GetParam().prepare(s);
    // One snapshot of the note; the space is the key it waits for.
    s.shot().keys({' '});
    app::show_results(s.session);
    const std::string folder = s.tm.dir.path().string();
    for (std::size_t i = 0; i < 3; ++i) {
        std::string line = GetParam().lines[i];
        // The path of the temporary folder is known only at run time, so it is put in place of
        // FOLDER here.
        if (const auto at = line.find("FOLDER"); at != std::string::npos) line.replace(at, 6, folder);
        EXPECT_TRUE(screen_shows(
            s.shot_at(0),
            {.left = 5, .top = i == 0 ? 10 : static_cast<int>(11 + i), .text = {text::centre_text(line, 72, ' ')}}));
    }
    EXPECT_EQ(s.pending(), 0u);
    // Showing a note must not leave an empty database file behind: either there is no file, or it
    // keeps its contents.
    EXPECT_FALSE(std::filesystem::exists(s.tm.dir.path() / "ovanter-results.sqlite") &&
                 std::filesystem::file_size(s.tm.dir.path() / "ovanter-results.sqlite") == 0);
}

const NoteCase note_cases[] = {
    {"NothingRecordedYet",
     [](ScriptedSession&) {},
     {"No play has been recorded yet.", "Plays will be kept in", "FOLDER/ovanter-results.sqlite"}},
    {"ResultsOff",
     [](ScriptedSession& s) { s.session.machine().environment.variables["OVANTER_RESULTS"] = "off"; },
     {"Results are not kept here.", "OVANTER_RESULTS is off.", ""}},
    {"DamagedDatabase",
     [](ScriptedSession& s) { s.tm.dir.write("ovanter-results.sqlite", std::string(100, 'x')); },
     {"The results cannot be read:", "ovanter-results.sqlite is not a results database", ""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResultsNote, ::testing::ValuesIn(note_cases), testing_support::case_name);

TEST(ResultsTopic, TheUtilitiesMenuOpensTheResultsScreen) {
    ScriptedSession s;
    // Four Downs reach the fifth topic, which opens the Results screen. The space leaves its note,
    // and End and Enter choose the menu's last topic, which ends run_utilities_menu with every key
    // used.
    s.keys({k::down, k::down, k::down, k::down, k::enter}).shot().keys({' ', k::end, k::enter});
    app::run_utilities_menu(s.session);
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 5, .top = 10, .text = {text::centre_text("No play has been recorded yet.", 72, ' ')}}));
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
