// Chooses the speaker from OVANTER_AUDIO: "auto" (the default: the sound card, or silent
// timing when there is none), "none", or "wav:PATH" (a capture of everything the speaker
// plays). Never fails: any trouble gives silent timing. A capture file that cannot be
// written, and a setting that is none of these (taken as "auto"), are told on stderr,
// since the user asked for them by name; call it before the screen starts.
#pragma once
#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

std::unique_ptr<Speaker> make_speaker(Clock& clock);
std::unique_ptr<Speaker> make_speaker(Clock& clock, std::string_view setting);

}  // namespace platform
