// Plays a music string on the speaker, timing every tone and silence in whole
// milliseconds. Blocks until the tune has ended; the speaker is silent afterwards.
#pragma once
#include <string_view>

#include "screen/console.h"

namespace music {

void play_music(screen::Console& con, std::string_view text);

}  // namespace music
