// The speaker captured to a WAV file: every tone, clip and silence rendered offline by
// the same synthesiser as the sound card, each placed at the time it was meant for (48
// frames per millisecond from the moment the speaker was made), so that the file keeps
// the program's times exactly, however busy the machine.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/audio/audio_synth.h"
#include "platform/audio/wav_file.h"
#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

class WavSpeaker final : public Speaker {
public:
    // ok() tells whether the file could be created.
    WavSpeaker(Clock& clock, const std::filesystem::path& path);
    // Renders up to the clock's present time and lets a sounding tone fade out.
    ~WavSpeaker() override;

    bool ok() const { return writer_.ok(); }
    // Why the file could not be written, once !ok().
    const std::string& reason() const { return writer_.reason(); }
    // Each writes the sound up to its time first; a failed write throws RunError (the
    // run-time error stop).
    void tone(unsigned hz, std::uint64_t at_ms) override;
    void off(std::uint64_t at_ms) override;
    void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) override;

private:
    std::uint64_t frame_at(std::uint64_t ms) const;
    void render_to(std::uint64_t frame);
    void apply_at(SpeakerEvent event, std::uint64_t at_ms);

    Clock& clock_;
    std::uint64_t start_ms_;
    WavWriter writer_;
    SpeakerSynth synth_;
    std::uint64_t lead_in_left_ = SpeakerSynth::delay_frames;
};

}  // namespace platform
