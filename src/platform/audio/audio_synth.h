// The PC speaker as a sound generator: square-wave tones divided from the timer clock,
// one-bit samples, short fades on and off, band-limited edges and a filter shaped like
// a small PC speaker. Renders at the output rate; every time is an exact frame count.
// Used by the card speaker's rendering thread and by the offline WAV capture alike;
// render() never allocates and never blocks.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/audio/audio_blep.h"
#include "platform/audio/audio_timing.h"

namespace platform {

struct SpeakerEvent {
    enum class Kind : std::uint8_t { tone, off, clip };
    Kind kind = Kind::off;
    // Synthesis frame at which the event takes effect.
    std::uint64_t frame = 0;
    // tone: the timer divisor (tone_divisor).
    std::uint32_t divisor = 0;
    // clip: the sample bytes, owned by the sender until the clip has played.
    const std::uint8_t* bits = nullptr;
    std::size_t bytes = 0;
};

class SpeakerSynth {
public:
    // Rendered sound lags synthesis frames by this many frames (half the step's width).
    static constexpr std::uint64_t delay_frames = BlepTable::half_taps;
    // Fades that keep a tone or clip from starting or stopping with a click.
    static constexpr int fade_in_frames = 24;
    static constexpr int fade_out_frames = 96;
    // Peak level of the speaker's square wave before the filter.
    static constexpr float gain = 0.35f;

    SpeakerSynth();

    // The synthesis frame of the next frame render() produces.
    std::uint64_t position() const { return position_; }
    // Takes effect at the event's frame, or now when that has passed.
    void apply(const SpeakerEvent& event);
    void render(float* out, std::size_t count);
    // Nothing sounds and nothing is fading.
    bool idle() const { return source_ == Source::none && envelope_ == 0.0f; }
    // Nothing sounds, fades or settles: what render() would produce is silence.
    bool at_rest() const;
    // A clip's bytes are still being read.
    bool reading_clip() const { return bits_ != nullptr; }
    // Moves on by count frames of silence without rendering them; only at rest.
    void skip_rest(std::uint64_t count);
    // Stops at once, without a fade, and forgets any clip's bytes.
    void cut();

private:
    enum class Source : std::uint8_t { none, square, bits };
    static constexpr std::size_t ring_size = 128;
    static_assert(ring_size > 2 * BlepTable::taps);

    void start_fade_in();
    void start_fade_out();
    void stop_source();
    float render_frame();
    void advance_envelope();
    void advance_square();
    void advance_bits();
    void add_step(std::uint64_t ceiling, double lead, float delta);
    void set_level(const FramePoint& at, float value);
    float filter(float x);

    const BlepTable& blep_;
    std::uint64_t position_ = 0;
    std::array<float, ring_size> ripple_{};
    std::array<float, ring_size> settle_{};
    float settled_ = 0.0f;
    // Frame after which every step so far has settled.
    std::uint64_t quiet_from_ = 0;

    Source source_ = Source::none;
    float square_ = 0.0f;    // the source's level: -1 or +1 (a tone), 0 or 2 (a clip)
    float envelope_ = 0.0f;  // 0 .. 1
    float envelope_step_ = 0.0f;
    bool stopping_ = false;

    FramePoint next_edge_;
    // square
    std::uint32_t high_ticks_ = 0;
    std::uint32_t low_ticks_ = 0;
    bool next_high_ = true;
    // bits
    const std::uint8_t* bits_ = nullptr;
    std::uint64_t bit_count_ = 0;
    std::uint64_t bit_index_ = 0;

    // PC speaker: a first-order high-pass near 120 Hz and a second-order (Butterworth)
    // low-pass near 4.3 kHz.
    float high_pass_coefficient_;
    float high_pass_in_ = 0.0f;
    float high_pass_out_ = 0.0f;
    struct LowPass {
        float b0, b1, b2, a1, a2;
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    } low_pass_;
};

// Renders count frames, applying the events of `pending` (front() gives the next event or
// nullptr, pop() drops it) at their frames.
template <typename Pending>
void render_with_events(SpeakerSynth& synth, Pending& pending, float* out, std::size_t count) {
    while (count > 0) {
        const SpeakerEvent* next = pending.front();
        if (next && next->frame <= synth.position()) {
            synth.apply(*next);
            pending.pop();
            continue;
        }
        std::size_t chunk = count;
        if (next && next->frame - synth.position() < chunk)
            chunk = static_cast<std::size_t>(next->frame - synth.position());
        synth.render(out, chunk);
        out += chunk;
        count -= chunk;
    }
}

}  // namespace platform
