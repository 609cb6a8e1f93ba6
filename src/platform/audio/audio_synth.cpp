#include "platform/audio/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Tones whose divisor is below this lie above hearing: the cone cannot follow them.
constexpr std::uint32_t shortest_audible_divisor = 60;
constexpr double high_pass_hz = 120.0;
constexpr double low_pass_hz = 4300.0;

float flush_tiny(float x) { return std::fabs(x) < 1e-20f ? 0.0f : x; }

// Bilinear-transform Butterworth low-pass section.
auto butterworth_low_pass(double hz) {
    const double w = 2.0 * std::numbers::pi * hz / output_rate_hz;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    const double g = (1.0 - c) / 2.0 / a0;
    return std::array<float, 5>{float(g), float(2.0 * g), float(g), float(-2.0 * c / a0), float((1.0 - alpha) / a0)};
}

}  // namespace

SpeakerSynth::SpeakerSynth()
    : blep_(BlepTable::instance()),
      high_pass_coefficient_(static_cast<float>(1.0 / (1.0 + 2.0 * std::numbers::pi * high_pass_hz / output_rate_hz))) {
    const auto c = butterworth_low_pass(low_pass_hz);
    low_pass_ = {c[0], c[1], c[2], c[3], c[4]};
}

void SpeakerSynth::apply(const SpeakerEvent& event) {
    const std::uint64_t at = event.frame > position_ ? event.frame : position_;
    switch (event.kind) {
        case SpeakerEvent::Kind::tone:
            if (event.divisor < shortest_audible_divisor) {
                // Inaudible: the cone rests, but the tone still replaces what sounded.
                if (source_ != Source::none) start_fade_out();
                return;
            }
            source_ = Source::square;
            high_ticks_ = (event.divisor + 1) / 2;
            low_ticks_ = event.divisor / 2;
            next_high_ = true;
            next_edge_ = FramePoint(at, tone_clock_hz);
            bits_ = nullptr;
            start_fade_in();
            return;
        case SpeakerEvent::Kind::clip:
            if (event.bytes == 0 || event.bits == nullptr) {
                if (source_ != Source::none) start_fade_out();
                return;
            }
            source_ = Source::bits;
            bits_ = event.bits;
            bit_count_ = static_cast<std::uint64_t>(event.bytes) * 8u;
            bit_index_ = 0;
            next_edge_ = FramePoint(at, timer_clock_hz);
            start_fade_in();
            return;
        case SpeakerEvent::Kind::off:
            if (source_ != Source::none) start_fade_out();
            return;
    }
}

void SpeakerSynth::start_fade_in() {
    stopping_ = false;
    envelope_step_ = envelope_ < 1.0f ? 1.0f / fade_in_frames : 0.0f;
}

void SpeakerSynth::start_fade_out() {
    stopping_ = true;
    envelope_step_ = -1.0f / fade_out_frames;
}

void SpeakerSynth::stop_source() {
    source_ = Source::none;
    bits_ = nullptr;
    stopping_ = false;
    envelope_step_ = 0.0f;
    envelope_ = 0.0f;
    square_ = 0.0f;
}

void SpeakerSynth::render(float* out, std::size_t count) {
    if (at_rest()) {
        // Nothing sounds and nothing is left to settle: silence costs nothing.
        std::fill(out, out + count, 0.0f);
        position_ += count;
        quiet_from_ = position_;
        return;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = render_frame();
}

void SpeakerSynth::skip_rest(std::uint64_t count) {
    if (!at_rest()) return;
    position_ += count;
    quiet_from_ = position_;
}

void SpeakerSynth::cut() {
    stop_source();
    ripple_.fill(0.0f);
    settle_.fill(0.0f);
    settled_ = 0.0f;
    high_pass_in_ = high_pass_out_ = 0.0f;
    low_pass_.x1 = low_pass_.x2 = low_pass_.y1 = low_pass_.y2 = 0.0f;
}

bool SpeakerSynth::at_rest() const {
    return idle() && position_ >= quiet_from_ && settled_ == 0.0f && high_pass_in_ == 0.0f && high_pass_out_ == 0.0f &&
           low_pass_.x1 == 0.0f && low_pass_.x2 == 0.0f && low_pass_.y1 == 0.0f && low_pass_.y2 == 0.0f;
}

float SpeakerSynth::render_frame() {
    advance_envelope();
    if (source_ == Source::square) advance_square();
    if (source_ == Source::bits) advance_bits();

    // The frame leaving the delay line: everything settled so far plus the ripple of the
    // steps still under way around it.
    const std::size_t slot = static_cast<std::size_t>(position_ - delay_frames) % ring_size;
    settled_ += settle_[slot];
    const float value = settled_ + ripple_[slot];
    settle_[slot] = 0.0f;
    ripple_[slot] = 0.0f;
    // Rounding of many small steps must not leave the resting cone off centre.
    if (idle() && position_ >= quiet_from_) settled_ = 0.0f;
    ++position_;
    return gain * filter(value);
}

void SpeakerSynth::advance_envelope() {
    if (envelope_step_ == 0.0f) return;
    float next = envelope_ + envelope_step_;
    if (next >= 1.0f) {
        next = 1.0f;
        envelope_step_ = 0.0f;
    } else if (next <= 0.0f) {
        next = 0.0f;
        envelope_step_ = 0.0f;
    }
    add_step(position_, 0.0, (next - envelope_) * square_);
    envelope_ = next;
    if (stopping_ && envelope_ == 0.0f) stop_source();
}

void SpeakerSynth::advance_square() {
    while (next_edge_.at_or_before(position_)) {
        set_level(next_edge_, next_high_ ? 1.0f : -1.0f);
        next_edge_.advance_ticks(next_high_ ? high_ticks_ : low_ticks_);
        next_high_ = !next_high_;
    }
}

void SpeakerSynth::advance_bits() {
    while (bits_ && next_edge_.at_or_before(position_)) {
        if (bit_index_ == bit_count_) {
            // The clip has ended: its last level fades away and the samples are let go.
            bits_ = nullptr;
            start_fade_out();
            return;
        }
        const std::uint8_t byte = bits_[bit_index_ / 8];
        // A 1 pushes the cone out, a 0 lets it rest: a clip held at 0 is silent, and one
        // that starts or ends so meets the speaker at rest without a thump. The swing is
        // that of a tone's square wave.
        const bool cone_out = (byte >> (7 - bit_index_ % 8)) & 1u;
        set_level(next_edge_, cone_out ? 2.0f : 0.0f);
        next_edge_.advance_ticks(clip_sample_divisor);
        ++bit_index_;
    }
}

void SpeakerSynth::set_level(const FramePoint& at, float value) {
    if (value == square_) return;
    add_step(at.ceiling(), at.lead(), envelope_ * (value - square_));
    square_ = value;
}

void SpeakerSynth::add_step(std::uint64_t ceiling, double lead, float delta) {
    if (delta == 0.0f) return;
    // Frames from ceiling - half_taps to ceiling + half_taps - 1 carry the rise; from
    // ceiling + half_taps on the step has fully settled.
    constexpr std::uint64_t half = BlepTable::half_taps;
    for (std::uint64_t j = 0; j < 2 * half; ++j) {
        const std::uint64_t frame = ceiling - half + j;
        const double x = double(j) - double(half) + lead;
        ripple_[frame % ring_size] += delta * blep_.rise(x);
    }
    settle_[(ceiling + half) % ring_size] += delta;
    quiet_from_ = ceiling + 2 * half;
}

float SpeakerSynth::filter(float x) {
    high_pass_out_ = flush_tiny(high_pass_coefficient_ * (high_pass_out_ + x - high_pass_in_));
    high_pass_in_ = x;
    auto& f = low_pass_;
    const float y = flush_tiny(f.b0 * high_pass_out_ + f.b1 * f.x1 + f.b2 * f.x2 - f.a1 * f.y1 - f.a2 * f.y2);
    f.x2 = f.x1;
    f.x1 = high_pass_out_;
    f.y2 = f.y1;
    f.y1 = y;
    return y;
}

}  // namespace platform
