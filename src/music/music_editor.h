// The music editor: create, play, edit and delete music files from a menu, a tune being
// written in a form of tempo, style, octave and seven lines of notes.
#pragma once
#include "screen/editor_chrome.h"
#include "screen/session.h"

namespace music {

// The title every screen of the editor carries, in white on blue.
constexpr screen::TitleBar music_banner{.text = "* * *  Norwend  RARARUVUDE  * * *",
                                        .colours = {.fg = screen::Colour::white, .bg = screen::Colour::blue}};

// Runs the editor's menu until "Return", Esc or the right button. A file that cannot be
// read or written is told in a message and the menu comes back; a file that another
// editor works on is refused so.
void run_music_editor(screen::Session& session);

}  // namespace music
