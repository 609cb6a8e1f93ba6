/*
 * Builds a play record for the results tests. Each entry of rights becomes a numbered turn, and
 * the right count, percent and band are worked out from those turns.
 */
#include "results_fixtures.h"
#include <algorithm>

#include "results/store.h"

namespace results_fixtures {

results::PlayRecord play_of(const std::string& set, const std::string& player, const std::vector<bool>& rights,
                            std::int64_t started_ms) {
    results::PlayRecord play;
    play.set = {set, "quiz", "Title of " + set};
    play.player = player;
    play.started_ms = started_ms;
    play.utc_offset_minutes = 60;
    play.duration_ms = 90'000;
    play.asked = static_cast<int>(rights.size());
    for (std::size_t i = 0; i < rights.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        play.turns.push_back({static_cast<int>(i + 1), "h" + n, "Question " + n, rights[i], "answer " + n});
        if (rights[i]) ++play.right;
    }
    play.percent = results::rounded_percent(play.right, play.asked);
    // The band is the tenth of the percent less one, held to 0..9: 67 gives 6 - 1 = 5, 100 gives
    // 9, and anything under 20 gives 0.
    play.band = std::min(9, std::max(0, play.percent / 10 - 1));
    return play;
}

}  // namespace results_fixtures
