#include "music/music_player.h"

#include <algorithm>
#include <limits>

#include "music/music_notation.h"
#include "screen/timing.h"

namespace music {

namespace {

void wait_ms(screen::Console& con, std::uint32_t ms) {
    // The longest note of the notation is far below the delay's 16-bit limit.
    screen::delay_ms(con, static_cast<std::uint16_t>(std::min<std::uint32_t>(ms, std::numeric_limits<std::uint16_t>::max())));
}

}  // namespace

void play_music(screen::Console& con, std::string_view text) {
    for (const MusicStep& step : parse_music(text)) {
        if (step.hz == 0) {
            wait_ms(con, step.sound_ms);
            continue;
        }
        screen::speaker_tone(con, step.hz);
        wait_ms(con, step.sound_ms);
        screen::speaker_off(con);
        wait_ms(con, step.silence_ms);
    }
}

}  // namespace music
