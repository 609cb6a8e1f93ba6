// Where the utilities menu hands over to the voice and music editors.
#pragma once
#include "screen/session.h"

namespace app {

// "Adding a Voice File": runs the voice editor.
void start_voice_editor(screen::Session& session);
// "Adding a Music File": runs the music editor.
void start_music_editor(screen::Session& session);

}  // namespace app
