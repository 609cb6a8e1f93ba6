/*
 * Integer rounding for score percentages and a count of plays per score band.
 */
#include "results/store.h"

#include <algorithm>
#include <limits>

namespace results {

std::int64_t rounded_quotient(std::int64_t numerator, std::int64_t denominator) {
    // Capping at a quarter of the range keeps 2 * numerator + denominator in range; 5 / 2 gives
    // (10 + 2) / 4 = 3, a half rounded up.
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max() / 4;
    if (denominator < 1 || numerator < 0 || numerator > largest || denominator > largest) return 0;
    return (2 * numerator + denominator) / (2 * denominator);
}

int rounded_percent(std::int64_t part, std::int64_t whole) {
    if (part > std::numeric_limits<std::int64_t>::max() / 100) return 0;
    // 2 of 3 gives (400 + 3) / 6 = 67; a part above the whole is held to 100.
    return static_cast<int>(std::clamp<std::int64_t>(rounded_quotient(100 * part, whole), 0, 100));
}

int QuestionSummary::percent_right() const { return rounded_percent(right, asked); }

BandCounts band_counts(std::span<const PlaySummary> plays) {
    BandCounts counts{};
    // Bands outside 0 to 9 are counted in the nearest end band.
    for (const PlaySummary& play : plays) ++counts[static_cast<std::size_t>(std::clamp(play.band, 0, 9))];
    return counts;
}

}  // namespace results
