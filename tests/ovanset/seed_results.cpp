// Writes ovanter-results.sqlite in the current folder with three plays, for the tests of
// ovanset results: Anna's of CAPITALS.qiz (both questions right), a play of it by a
// player whose name starts like a spreadsheet formula (one right), and Ben's of GEO.tst.
#include <cstdio>

#include "results/sqlite_store.h"

namespace {

results::PlayRecord play(const char* set, const char* player, std::int64_t started_ms, bool second_right) {
    results::PlayRecord p;
    p.set = {set, "quiz", "Capitals of Europe"};
    p.player = player;
    p.started_ms = started_ms;
    p.utc_offset_minutes = 120;
    p.duration_ms = 61'000;
    p.turns = {{1, "h1", "France", true, "Paris"}, {2, "h2", "Spain", second_right, "Madrid, \"the\" capital"}};
    p.asked = 2;
    p.right = second_right ? 2 : 1;
    p.percent = second_right ? 100 : 50;
    p.band = second_right ? 9 : 4;
    return p;
}

}  // namespace

int main() {
    try {
        results::SqliteStore store = results::SqliteStore::for_recording("ovanter-results.sqlite");
        store.record(play("CAPITALS.qiz", "Anna", 1'725'264'000'000, true));                // 2024-09-02 10:00 local
        store.record(play("CAPITALS.qiz", "=HYPERLINK(\"x\")", 1'725'350'400'000, false));  // 2024-09-03 10:00
        results::PlayRecord geo = play("GEO.tst", "Ben", 1'725'436'800'000, true);
        geo.set = {"GEO.tst", "test", "Geography"};
        store.record(geo);
    } catch (const results::ResultsError& e) {
        std::fprintf(stderr, "seed_results: %s\n", e.what());
        return 1;
    }
    return 0;
}
