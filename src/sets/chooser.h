// Choosing a set by its file name, and the box that tells which set is open.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/session.h"

namespace sets {

// Lists the files matching pattern (e.g. "*.qiz", "*.QRC") in directory order in the
// shared selection list and returns the name of the file chosen, exactly as it is in the
// directory, or "" when the list was left with Esc or the right button or no file
// matched (then after the message " No Files were found."). Each entry shows its file's
// name without the set extension, in code page 437, cut to the list's width; the file
// chosen is the one listed, whatever its name. Only regular files are listed, the first
// 100 of them. The list stays on the screen for the caller to draw over.
std::string choose_set(screen::Session& session, std::string_view pattern);

// The grey box from (18,8) to (62,14): the kind text, the title in capitals, "created by",
// the author and "contains <count> question(s).". Leaves the colours at 0 on 7.
// The text a file is listed as: its name without the extension (from the last "."),
// each character shown as code page 437 has it, "?" where it has none.
std::string listed_name(std::string_view file_name);

void show_set_info(screen::Console& con, std::string_view kind_text, std::string_view title, std::string_view author,
                   std::int32_t count);

}  // namespace sets
