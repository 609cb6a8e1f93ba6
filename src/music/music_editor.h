// The music editor: create, play, edit and delete music files from a menu, a tune being
// written in a form of tempo, style, octave and seven lines of notes.
#pragma once
#include <string_view>

#include "screen/session.h"

namespace music {

// The title every screen of the editor carries, in white on blue.
constexpr std::string_view music_banner = "15,1,* * *  Norwend  RARARUVUDE  * * *";

// Runs the editor's menu until "Return", Esc or the right button. A file that cannot be
// read or written is told in a message and the menu comes back; a file that another
// editor works on is refused so.
void run_music_editor(screen::Session& session);

}  // namespace music
