// The quiz player: a quiz set played as a matching exercise, page by page, with a review
// of every question's answer.
#pragma once
#include <string_view>

#include "screen/session.h"

namespace play {

// Plays the quiz in the play file `file_name` (e.g. "CAPITALS.qiz") until the player
// picks Quit. A quiz of fewer than two questions is refused with its information box.
// Reads the file only.
void play_quiz(screen::Session& session, std::string_view file_name);

}  // namespace play
