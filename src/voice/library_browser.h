// "Create a Voice File": the phrase library's clips in a list; the author listens to
// them, joins up to five into a phrase, plays the phrase and saves it as a voice file.
#pragma once
#include "screen/session.h"

namespace voice {

// Runs the browser until Esc, F10 or the right mouse button in the list; a phrase not
// saved by then is lost. The library's two files are looked for as a pair, in the working
// directory first, then in the installed data directory; when no folder holds both, a
// message says which is missing and RunError names it. A library that cannot be read, or
// whose index lists no clip of it, throws RunError too (the voice editor shows it and
// comes back to its menu). Clips are read from the library as they are played or added,
// never the whole file.
void run_library_browser(screen::Session& session);

}  // namespace voice
