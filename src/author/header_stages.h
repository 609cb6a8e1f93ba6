// The header stages every editor passes through before the questions: the screen of the
// title, author and score comments, the review-option question of tests and
// multiple-choice tests, and the screen of the introduction. Each stage works on the
// open source file and writes its block back whole when it is left with Continue: what
// the form runs ended with F10 kept, never what a run ended with Esc dropped.
#pragma once
#include <cstdint>

#include "screen/console.h"
#include "screen/option_bar.h"
#include "sets/quiz_set_files.h"

namespace author {

// How a stage was left: the items of the header bar.
enum class StageEnd { go_on = 2, quit = 3 };

// The bar of both header screens: Edit, Continue, Quit.
const screen::OptionBar& header_bar();

// " Final Score Comments ": edits title, author and comments. Each Edit is one form run;
// F10 keeps its changes, Esc drops them and shows the form as it was before that run.
// On Continue the header block is written back with every kept change; on Quit nothing
// is written.
StageEnd edit_header_block(screen::Console& con, sets::SetFile& file);

// Asks on rows 24 and 25 whether the player may review before a test; F1 explains.
// Returns 1 for y or Y, 0 for n or N; other keys are ignored.
std::uint8_t ask_review_option(screen::Console& con);

// " Introduction ": edits the introduction lines, as edit_header_block does the header
// block. For a test or multiple-choice test it first asks the review option and writes
// the answer to the file at once, so it stays even when the screen is left with Quit.
StageEnd edit_intro_block(screen::Console& con, sets::SetFile& file);

}  // namespace author
