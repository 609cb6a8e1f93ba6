// The quiz's pages: a play's questions divided into pages of two to eight, each played
// by pairing its questions (grey area, labels A, B, C ...) with its shuffled answers
// (black area below).
#pragma once
#include <string_view>
#include <vector>

#include "play/player_frame.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"

namespace play {

// The sizes of the pages a play of n questions is divided into, in order: one page of
// n up to 8; otherwise pages of 8, with a rest of 1 to 6 shared with the last of them
// and a rest of 7 a page of its own.
std::vector<int> page_sizes(int n);

// Plays one page of the given question numbers: draws it, takes one pair per question,
// adding to play.correct, and ends on the Continue/Quit bar (Quit clears play.go_on).
void play_quiz_page(screen::Session& session, const sets::SetFile& file, std::string_view title_line,
                    const std::vector<int>& questions, Play& play);

}  // namespace play
