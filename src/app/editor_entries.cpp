#include "app/editor_entries.h"

namespace app {

void start_voice_editor(screen::Session&) {}

void start_music_editor(screen::Session&) {}

}  // namespace app
