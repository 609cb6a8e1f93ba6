// The music editor's help: the short windows for the tempo, style and octave fields, and
// the music help menu with its four screens on translating sheet music into notes.
#pragma once
#include "screen/console.h"

namespace music {

// F1 in the tempo, style and octave fields: a short note that stays 30 seconds or until
// a key or button.
void show_tempo_help(screen::Console& con);
void show_style_help(screen::Console& con);
void show_octave_help(screen::Console& con);

// F1 in a line of notes: a pick list of four topics and "Quit" at column 46, row 17,
// each topic a screen shown until a key. Returns after "Quit", Esc or the right button
// with the screen as it was.
void run_music_help_menu(screen::Console& con);

}  // namespace music
