// The score of a play: its percentage, the score panel with its growing bar, and the
// comment of the score's band shown at the end.
#pragma once
#include <array>
#include <string>

#include "screen/session.h"

namespace play {

// correct x 100 / n rounded to the nearest whole number, halves up; 0 when n < 1 or
// correct < 0.
int score_percent(int n, int correct);
// Index 0..9 of the comment for percentage p: max(0, p div 10 - 1), at most 9.
int comment_band(int percent);
// Cells of the 49-cell track the bar fills for correct of n.
int score_bar_length(int correct, int n);

// The empty cyan score panel on rows 19 to 22 with its black track on row 20.
void draw_score_panel(screen::Console& con);
// Draws the bar for the current score over the track; it only ever grows during a play.
// The console is told the score in words, for a display that says the screen.
void show_score_bar(screen::Console& con, int correct, int n);
// The band's comment on the panel's top row, or, for a "#" comment, its command run.
void show_final_comment(screen::Session& session, int n, int correct, const std::array<std::string, 10>& comments);

}  // namespace play
