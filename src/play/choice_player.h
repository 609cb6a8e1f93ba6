// The multiple-choice player: each question shown with its responses, the correct one
// at a random place among the wrong ones, labelled from A; the player picks a letter.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "screen/session.h"
#include "sets/records.h"

namespace play {

// The responses of a question in the order they are collected: its wrong responses that
// are not blank, in stored order, then the correct one last.
std::vector<std::string> collect_responses(const sets::ChoiceRecord& record);

// Plays the multiple-choice test in the play file `file_name` (e.g. "SCIENCE.MLT") until
// the player picks Quit. A set without questions is refused with its information box.
// Reads the file only.
void play_multiple_choice(screen::Session& session, std::string_view file_name);

}  // namespace play
