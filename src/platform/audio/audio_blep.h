// Band-limited steps: a step of the speaker's level spread over a few frames through an
// integrated windowed sinc, so that square waves and one-bit samples rendered at the
// output rate carry no audible alias.
#pragma once
#include <array>
#include <cstddef>

namespace platform {

class BlepTable {
public:
    // Taps of the windowed sinc; a step reaches from taps / 2 frames before its time to
    // taps / 2 frames after it.
    static constexpr int taps = 48;
    static constexpr int half_taps = taps / 2;

    // The shared table, computed once.
    static const BlepTable& instance();

    // The rise of a unit step at x frames after the step's time (0 before -half_taps,
    // 1 from half_taps on).
    float rise(double x) const;

private:
    static constexpr int phases = 256;
    BlepTable();
    std::array<float, taps * phases + 1> table_{};
};

}  // namespace platform
