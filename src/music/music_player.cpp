#include "music/music_player.h"

#include "music/music_notation.h"
#include "screen/timing.h"

namespace music {

void play_music(screen::Console& con, std::string_view text) {
    // Every time of a step is already held to the delay's 16-bit limit.
    for (const MusicStep& step : parse_music(text)) {
        if (step.hz == 0) {
            screen::delay_ms(con, step.sound_ms);
            continue;
        }
        screen::speaker_tone(con, step.hz);
        screen::delay_ms(con, step.sound_ms);
        screen::speaker_off(con);
        screen::delay_ms(con, step.silence_ms);
    }
}

}  // namespace music
