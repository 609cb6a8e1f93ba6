// Chooses the speaker from OVANTER_AUDIO: "auto" (the default: the sound card, or silent
// timing when there is none), "none", or "wav:PATH" (a capture of everything the speaker
// plays). Never fails: any trouble gives silent timing. What the user asked for by name
// and does not get (a setting this program does not know, a capture file that cannot be
// written) is put in `notice`, for the program to tell on its screen; nothing is printed.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

std::unique_ptr<Speaker> make_speaker(Clock& clock, std::string& notice);
std::unique_ptr<Speaker> make_speaker(Clock& clock, std::string_view setting, std::string& notice);

}  // namespace platform
