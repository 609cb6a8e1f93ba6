// Where the utilities menu hands over to the voice and music editors. Until those editors
// exist each entry returns at once, and the menu is shown again.
#pragma once
#include "screen/session.h"

namespace app {

// "Adding a Voice File": runs the voice editor.
void start_voice_editor(screen::Session& session);
// "Adding a Music File": runs the music editor.
void start_music_editor(screen::Session& session);

}  // namespace app
