// The test player: each question answered by typing, and marked by looking for one of
// the question's accepted fragments in the answer, blanks and letter case ignored.
#pragma once
#include <string_view>

#include "screen/session.h"

namespace play {

// Plays the test in the play file `file_name` (e.g. "WORLDGEO.tst") until the player
// picks Quit. A test without questions is refused with its information box. Reads the
// file only.
void play_test(screen::Session& session, std::string_view file_name);

}  // namespace play
