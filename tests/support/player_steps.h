// What player tests script and read besides keys: the moves from a player's menu to its
// first question, a set file written for it, and the score panel's bar and final comment
// as regions of the screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/lookup.h"
#include "sets/quiz_set_files.h"
#include "support/screen_check.h"
#include "support/scripted_input.h"

namespace testing_support {

// From a player's menu to its first question or page: Play, the count line and Enter,
// and a key for the introduction when there is one.
platform::Script start_play(std::string_view count_line, bool with_intro = false);

// A set file of the kind: the header, then the questions (each of the kind's record type).
void write_set(const platform::Files& files, const std::string& name, sets::SetKind kind, const sets::SetHeader& header,
               const std::vector<sets::QuestionRecord>& questions);

// The score bar's track (row 20, 49 cells from column 18): `filled` full blocks from the
// left, blanks after them.
ScreenRegion score_bar(int filled);
// The final comment, centred on the score panel's top row.
ScreenRegion final_comment(std::string_view comment);

}  // namespace testing_support
