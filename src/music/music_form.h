// The music editor's form: tempo, style, octave and seven lines of notes as ten fields
// that the cursor cycles through, with F1 help for each.
#pragma once
#include "music/music_form_data.h"
#include "screen/console.h"

namespace music {

// Clears the screen to the form under the title bar and edits the fields from the tempo
// until F10, Esc or the right button. F10 keeps the field being edited; Esc and the
// right button give it back the value it had when the cursor entered it.
void edit_music_form(screen::Console& con, MusicFormData& form);

}  // namespace music
