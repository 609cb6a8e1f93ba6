/*
 * Forwards the utilities menu's two editor choices to the voice and music editors.
 */
#include "app/editor_entries.h"

#include "music/music_editor.h"
#include "voice/voice_editor.h"

namespace app {

void start_voice_editor(screen::Session& session) { voice::run_voice_editor(session); }

void start_music_editor(screen::Session& session) { music::run_music_editor(session); }

}  // namespace app
