// Results: recording one play as a player does (open the database, write the play in
// one transaction, close; goal under 5 ms), and the Results screen on a database of
// 10,000 plays (goal under 100 ms): the list of sets, and a set of all of them opened to
// its chart, its most missed questions and its list of plays.
#include <benchmark/benchmark.h>

#include "app/results_screen.h"
#include "platform/keys.h"
#include "results/sqlite_store.h"
#include "support/test_machine.h"

namespace {

constexpr int questions_per_play = 20;

results::PlayRecord a_play(int n) {
    results::PlayRecord play;
    play.set = {"CAPITALS.qiz", "quiz", "Capitals of Europe"};
    play.player = "player " + std::to_string(n % 30);
    play.started_ms = 1'725'264'000'000 + n * 60'000LL;
    play.duration_ms = 120'000;
    for (int q = 1; q <= questions_per_play; ++q) {
        const int position = (n + q * 7) % 24 + 1;
        const bool right = (n + q) % 3 != 0;
        play.turns.push_back({position, "question-" + std::to_string(position), "Country " + std::to_string(position),
                              right, "Capital " + std::to_string(position)});
        play.right += right ? 1 : 0;
    }
    play.asked = questions_per_play;
    play.percent = results::rounded_percent(play.right, play.asked);
    play.band = std::clamp(play.percent / 10 - 1, 0, 9);
    return play;
}

void BM_RecordOnePlay(benchmark::State& state) {
    const testing_support::TempDir dir;
    const auto database = dir.path() / "ovanter-results.sqlite";
    results::SqliteStore::for_recording(database).record(a_play(0));
    int n = 1;
    for (auto _ : state) results::SqliteStore::for_recording(database).record(a_play(n++));
}
BENCHMARK(BM_RecordOnePlay)->Unit(benchmark::kMillisecond);

// A set folder whose database holds 10,000 plays of one set.
struct TenThousandPlays {
    testing_support::TempDir dir;
    TenThousandPlays() {
        results::SqliteStore store = results::SqliteStore::for_recording(dir.path() / "ovanter-results.sqlite");
        for (int n = 0; n < 10'000; ++n) store.record(a_play(n));
    }
};

// The Results screen run on the keys given, until it returns.
void run_results_screen(const TenThousandPlays& folder, std::initializer_list<std::uint8_t> keys) {
    testing_support::TestMachine m;
    platform::Files files(folder.dir.path());
    platform::Machine machine{m.display, m.keys, m.clock, m.speaker, m.shell, files};
    screen::Session session(machine);
    m.keys.type(keys);
    app::show_results(session);
}

void BM_ResultsScreenSets(benchmark::State& state) {
    static const TenThousandPlays folder;
    for (auto _ : state) run_results_screen(folder, {keys::esc});
}
BENCHMARK(BM_ResultsScreenSets)->Unit(benchmark::kMillisecond);

void BM_ResultsScreenSetWithItsPlays(benchmark::State& state) {
    static const TenThousandPlays folder;
    for (auto _ : state) run_results_screen(folder, {keys::enter, 'P', keys::esc, 'Q', keys::esc});
}
BENCHMARK(BM_ResultsScreenSetWithItsPlays)->Unit(benchmark::kMillisecond);

}  // namespace
