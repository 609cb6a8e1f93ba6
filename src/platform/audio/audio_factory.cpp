/*
 * Picks the speaker for a setting. "none" gives silent timing; "wav:PATH" gives a capture, or
 * silence with a notice when it cannot be written; any other value gives the sound card, probed on
 * the background speaker's thread, with a notice unless the value is "auto".
 */
#include "platform/audio/audio_factory.h"

#include <cstdlib>
#include <string>

#include "platform/audio/alsa_device.h"
#include "platform/audio/background_speaker.h"
#include "platform/audio/card_speaker.h"
#include "platform/audio/silent_speaker.h"
#include "platform/audio/wav_speaker.h"

namespace platform {

std::unique_ptr<Speaker> make_speaker(Clock& clock, std::string& notice) {
    const char* setting = std::getenv("OVANTER_AUDIO");
    // An unset variable counts as "auto", so it leaves no notice.
    return make_speaker(clock, setting ? setting : "auto", notice);
}

std::unique_ptr<Speaker> make_speaker(Clock& clock, std::string_view setting, std::string& notice) {
    constexpr std::string_view wav_prefix = "wav:";
    if (setting == "none") return std::make_unique<SilentSpeaker>(clock);
    // A bare "wav:" fails the length test, so it gets the unknown-setting notice and the sound
    // card.
    if (setting.starts_with(wav_prefix) && setting.size() > wav_prefix.size()) {
        auto capture = std::make_unique<WavSpeaker>(clock, std::string(setting.substr(wav_prefix.size())));
        if (capture->ok()) return capture;
        // Asked for by name, so its failure is told rather than passed over.
        notice =
            "Sound is off: cannot write " + std::string(setting.substr(wav_prefix.size())) + ": " + capture->reason();
        return std::make_unique<SilentSpeaker>(clock);
    }
    if (setting != "auto")
        notice = "OVANTER_AUDIO=" + std::string(setting) + " is not auto, none or wav:FILE; the sound card is used";
    // The sound card is probed beside the first screens, not before them.
    return std::make_unique<BackgroundSpeaker>([&clock]() -> std::unique_ptr<Speaker> {
        // The clock is captured by reference, so it must outlive the opening thread.
        if (auto card = AlsaDevice::open("default")) return std::make_unique<CardSpeaker>(clock, std::move(card));
        return std::make_unique<SilentSpeaker>(clock);
    });
}

}  // namespace platform
