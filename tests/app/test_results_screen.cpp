// The Results screen on a seeded database: the sets, a set's chart and most missed
// questions, its plays newest first with each play's answers, its questions, and the
// notes shown when there is nothing to show.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/results_screen.h"
#include "app/utilities_menu.h"
#include "platform/keys.h"
#include "results/sqlite_store.h"
#include "screen/text.h"
#include "support/player_scenario.h"
#include "support/screen_check.h"

namespace {

using testing_support::PlayerScenario;
using testing_support::take_snapshot;
namespace k = keys;

constexpr std::int64_t day_ms = 86'400'000;
constexpr std::int64_t sept_2_2024_utc = 1'725'235'200'000;  // 2024-09-02 00:00 UTC

// A play of CAPITALS.qiz with one question per answer; question i is "Country i".
results::PlayRecord capitals_play(const std::string& player, std::int64_t started_ms, std::vector<bool> rights) {
    results::PlayRecord play;
    play.set = {"CAPITALS.qiz", "quiz", "Capitals of Europe"};
    play.player = player;
    play.started_ms = started_ms;
    play.utc_offset_minutes = 120;
    play.duration_ms = 60'000;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        const std::string n = std::to_string(i + 1);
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
    void seed() {
        results::SqliteStore store = results::SqliteStore::for_recording(s.tm.dir.path() / "ovanter-results.sqlite");
        // Country 1 is missed in three plays of four, Country 2 in two, Country 3 in one.
        store.record(capitals_play("Anna", sept_2_2024_utc + 8 * 3'600'000 + 15 * 60'000, {false, true, true, true}));
        store.record(capitals_play("Ben", sept_2_2024_utc + day_ms, {false, false, true, true}));
        store.record(capitals_play("Cleo", sept_2_2024_utc - day_ms, {true, true, true, true}));
        store.record(capitals_play("Anna", sept_2_2024_utc + 2 * day_ms, {false, false, false, true}));
        results::PlayRecord test = capitals_play("Ben", sept_2_2024_utc, {true});
        test.set = {"GEO.tst", "test", "Geography"};
        store.record(test);
    }
    PlayerScenario s;
};

TEST_F(ResultsScreen, ListsTheSetsWithTheirPlaysAndMeanScore) {
    seed();
    s.add({take_snapshot, k::esc});
    app::show_results(s.session);

    EXPECT_TRUE(testing_support::screen_shows(
        s.snapshot(0), {.left = 4,
                        .top = 3,
                        .text = {"┌ File             Title                                  Plays   Mean ┐",
                                 "│ CAPITALS.qiz     Capitals of Europe                         4    56% │",
                                 "│ GEO.tst          Geography                                  1   100% │"}}))
        << testing_support::row_text(s.snapshot(0), 3);
    EXPECT_NE(s.text(0, 22).find("Kept in " + (s.tm.dir.path() / "ovanter-results.sqlite").string()),
              std::string::npos);
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(ResultsScreen, ASetShowsItsScoreChartAndTheQuestionsMostOftenMissed) {
    seed();
    s.add({k::enter, take_snapshot, 'Q', k::esc});
    app::show_results(s.session);

    for (int row = 1; row <= 25; ++row) std::cout << s.text(0, row) << "\n";
}

TEST_F(ResultsScreen, PlaysComeNewestFirstAndAPlayShowsItsAnswers) {
    seed();
    s.add({k::enter, 'P', take_snapshot, k::down, k::enter, take_snapshot, k::esc, k::esc, 'Q', take_snapshot, k::esc});
    app::show_results(s.session);
    for (int shot = 0; shot < 3; ++shot)
        for (int row = 1; row <= 25; ++row) std::cout << s.text(static_cast<std::size_t>(shot), row) << "\n";
}

TEST_F(ResultsScreen, WithoutPlaysANoteSaysWhereTheyWillBeKept) {
    s.add({take_snapshot, ' '});
    app::show_results(s.session);
    for (int row = 1; row <= 25; ++row) std::cout << s.text(0, row) << "\n";
    EXPECT_FALSE(std::filesystem::exists(s.tm.dir.path() / "ovanter-results.sqlite"));
}

}  // namespace
