// "Create a Voice File": the phrase library's clips in a list; the author listens to
// them, joins up to five into a phrase, plays the phrase and saves it as a voice file.
#pragma once
#include "screen/session.h"

namespace voice {

constexpr const char* library_clip_file = "xmplvoi.lib";
constexpr const char* library_index_file = "xmplvoi.ndx";

// Runs the browser until Esc, F10 or the right mouse button in the list; a phrase not
// saved by then is lost. The library is looked for in the working directory first, then
// in the installed data directory; when either file is missing, a message says so and
// RunError names it (the voice editor shows it and comes back to its menu).
void run_library_browser(screen::Session& session);

}  // namespace voice
