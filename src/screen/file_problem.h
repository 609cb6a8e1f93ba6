// A failed operation on a file the user chose (a set, a tune, a voice file, the phrase
// library), told in a message window instead of ending the program: the file's name and
// what is wrong in plain words. The action then goes back to the menu it came from.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/run_error.h"
#include "screen/console.h"

namespace screen {

// "CAPITALS.QRC could not be saved: the disk is full", "sub.trc is a folder, not a
// file", "CAPITALS is being edited in another window": the file's name as the error
// carries it, then what is wrong.
std::string file_problem_text(const platform::RunError& error);

// Shows the text of the error in a window in the middle of the screen, and under it the
// hint when there is one ("Press F10 to try again"), until a key or a mouse button; the
// window then goes, and the screen is as it was.
void show_file_problem(Console& con, const platform::RunError& error, std::string_view hint = {});

// Runs the action; a failed file operation in it ends it there and is shown with
// show_file_problem. False when that happened. Anything else thrown goes on up.
bool run_file_action(Console& con, const std::function<void()>& action);

}  // namespace screen
