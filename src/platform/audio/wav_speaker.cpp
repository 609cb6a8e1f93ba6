#include "platform/audio/wav_speaker.h"

#include <algorithm>
#include <array>

#include "platform/run_error.h"
#include "platform/visible_text.h"

namespace platform {

namespace {
// What is left of a tone once it has been switched off: its fade and the filter's tail.
constexpr std::uint64_t closing_frames = ms_to_frames(100);
}  // namespace

WavSpeaker::WavSpeaker(Clock& clock, const std::filesystem::path& path)
    : clock_(clock), start_ms_(clock.now_ms()), writer_(path, output_rate_hz) {}

WavSpeaker::~WavSpeaker() {
    try {
        apply_at({SpeakerEvent::Kind::off}, clock_.now_ms());
        render_to(synth_.position() + closing_frames);
    } catch (const RunError& error) {
        // Too late to stop the program: the capture keeps what was written, and says why
        // it ends early.
        print_error_line(error.report());
    }
    writer_.finish();
}

std::uint64_t WavSpeaker::frame_at(std::uint64_t ms) const { return ms_to_frames(ms > start_ms_ ? ms - start_ms_ : 0); }

void WavSpeaker::render_to(std::uint64_t frame) {
    // A capture that could not be written is over: nothing more is rendered, so a clip
    // whose playing was cut short by the failure is never read again once its owner
    // has let it go.
    if (!writer_.ok()) return;
    std::array<float, 1024> buffer{};
    while (synth_.position() < frame) {
        const std::uint64_t left = frame - synth_.position();
        if (synth_.at_rest()) {
            // Idle time, however long, is written as silence at once instead of rendered.
            const std::uint64_t skip = std::min(lead_in_left_, left);
            lead_in_left_ -= skip;
            synth_.skip_rest(left);
            writer_.write_silence(left - skip);
            return;
        }
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), left));
        synth_.render(buffer.data(), count);
        // Rendered sound lags synthesis by the synthesiser's delay: leaving out its first
        // frames makes the file's frame n program time n / 48 ms.
        const std::size_t skip = static_cast<std::size_t>(std::min<std::uint64_t>(lead_in_left_, count));
        lead_in_left_ -= skip;
        writer_.write(std::span<const float>(buffer.data() + skip, count - skip));
    }
}

void WavSpeaker::apply_at(SpeakerEvent event, std::uint64_t at_ms) {
    event.frame = frame_at(at_ms);
    render_to(event.frame);
    synth_.apply(event);
}

void WavSpeaker::tone(unsigned hz, std::uint64_t at_ms) {
    apply_at({SpeakerEvent::Kind::tone, 0, tone_divisor(hz)}, at_ms);
}

void WavSpeaker::off(std::uint64_t at_ms) { apply_at({SpeakerEvent::Kind::off}, at_ms); }

void WavSpeaker::play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) {
    apply_at({SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()}, at_ms);
    // Render the whole clip while its bytes are still ours, then let the program's time
    // catch up with it.
    render_to(synth_.position() + clip_frames(clip.size()));
    clock_.sleep_until_ms(at_ms + clip_length_ms(clip.size()));
}

}  // namespace platform
