#include "voice/encoder/one_bit_search.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace voice {

namespace {

constexpr std::size_t kept_paths = 32;
constexpr unsigned decision_delay = 32;
constexpr std::size_t history_bytes = 16;  // the 128 newest bits of a path

// A sequence still in the running: its weighted error so far and its newest 128 bits,
// the newest in bit 0 of `recent`.
struct Path {
    double cost;
    std::uint64_t recent;
    std::uint64_t older;
};

struct Extension {
    double cost;
    std::uint32_t parent;
    std::uint8_t bit;
};

Path extended(const Path& p, const Extension& e) {
    return {e.cost, (p.recent << 1) | e.bit, (p.older << 1) | (p.recent >> 63)};
}

// The weighted sound of a path's last 128 bits in 16 look-ups: for each byte of the
// history, the sum of the weighting's taps over the 1 bits of every value it can hold.
class WeightedHistory {
public:
    explicit WeightedHistory(std::span<const double> weighting) {
        for (std::size_t byte = 0; byte < history_bytes; ++byte)
            for (unsigned value = 0; value < 256; ++value) {
                double sum = 0.0;
                for (std::size_t bit = 0; bit < 8; ++bit) {
                    const std::size_t tap = 8 * byte + bit;
                    if ((value >> bit) & 1u && tap < weighting.size()) sum += 2.0 * weighting[tap];
                }
                table_[byte][value] = sum;
            }
    }
    double operator()(std::uint64_t recent, std::uint64_t older) const {
        double sum = 0.0;
        for (std::size_t byte = 0; byte < 8; ++byte) {
            sum += table_[byte][(recent >> (8 * byte)) & 0xFFu];
            sum += table_[8 + byte][(older >> (8 * byte)) & 0xFFu];
        }
        return sum;
    }
    // What a 1 as the newest bit adds.
    double newest_one() const { return table_[0][1]; }

private:
    std::array<std::array<double, 256>, history_bytes> table_{};
};

// The target through the weighting, which each path's weighted sound is measured against.
std::vector<double> weighted_target(std::span<const double> target, std::span<const double> weighting) {
    std::vector<double> out(target.size(), 0.0);
    for (std::size_t n = 0; n < target.size(); ++n)
        for (std::size_t k = 0; k < weighting.size() && k <= n; ++k) out[n] += weighting[k] * target[n - k];
    return out;
}

class BitWriter {
public:
    explicit BitWriter(std::size_t bits) : bytes_((bits + 7) / 8, 0) {}
    void put(bool one) {
        if (one) bytes_[at_ / 8] = static_cast<std::uint8_t>(bytes_[at_ / 8] | (0x80u >> (at_ % 8)));
        ++at_;
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> one_bit_search(std::span<const double> target, std::span<const std::int8_t> settled,
                                         std::span<const double> weighting) {
    assert(weighting.size() <= 8 * history_bytes);
    assert(settled.empty() || settled.size() == target.size());
    const WeightedHistory history(weighting);
    const std::vector<double> wanted = weighted_target(target, weighting);
    std::vector<Path> paths{{0.0, 0, 0}}, next;
    std::vector<Extension> extensions;
    BitWriter out(target.size());
    for (std::size_t n = 0; n < target.size(); ++n) {
        extensions.clear();
        for (std::uint32_t p = 0; p < paths.size(); ++p) {
            const Path& path = paths[p];
            const double zero = history(path.recent << 1, (path.older << 1) | (path.recent >> 63)) - wanted[n];
            const double one = zero + history.newest_one();
            const std::int8_t bit = settled.empty() ? free_sample : settled[n];
            if (bit != 1) extensions.push_back({path.cost + zero * zero, p, 0});
            if (bit != 0) extensions.push_back({path.cost + one * one, p, 1});
        }
        const std::size_t keep = std::min(kept_paths, extensions.size());
        std::partial_sort(extensions.begin(), extensions.begin() + static_cast<std::ptrdiff_t>(keep), extensions.end(),
                          [](const Extension& a, const Extension& b) { return a.cost < b.cost; });
        next.clear();
        for (std::size_t i = 0; i < keep; ++i) next.push_back(extended(paths[extensions[i].parent], extensions[i]));
        paths.swap(next);
        if (n >= decision_delay) {
            // The best path settles the sample decision_delay back; the rest must agree.
            const bool decided = (paths.front().recent >> decision_delay) & 1u;
            out.put(decided);
            std::erase_if(paths, [&](const Path& p) { return bool((p.recent >> decision_delay) & 1u) != decided; });
        }
        const double best = paths.front().cost;
        for (Path& p : paths) p.cost -= best;
    }
    const std::size_t unsettled = std::min<std::size_t>(decision_delay, target.size());
    for (std::size_t back = unsettled; back-- > 0;) out.put((paths.front().recent >> back) & 1u);
    return out.take();
}

}  // namespace voice
