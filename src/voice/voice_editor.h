// The voice editor: a menu that plays and deletes voice files, tells how further voice
// files are made, and opens the phrase library's browser to join clips into a new one.
#pragma once
#include "screen/editor_chrome.h"
#include "screen/session.h"

namespace voice {

// The title every screen of the editor begins with.
constexpr screen::TitleBar voice_editor_title{.text = "* * *  Norwend  VOICE EDITOR  * * *",
                                              .colours = {.fg = screen::Colour::white, .bg = screen::Colour::blue}};

// Runs the editor's menu until "Return", Esc or the right mouse button.
void run_voice_editor(screen::Session& session);

}  // namespace voice
