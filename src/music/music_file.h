// Music files (".MUS"): one text line, ended by CR LF, holding a music string. Names are
// matched without regard to case. A failed file operation throws platform::RunError
// naming the file; callers test that a file exists before reading.
#pragma once
#include <string>
#include <string_view>

#include "platform/files/lookup.h"

namespace music {

// The first line, without its line end, cut at 255 characters; "" for an empty file.
std::string read_music_file(const platform::Files& files, std::string_view name);
// Creates or replaces the file with the text (cut at 255 characters) and CR LF. The old
// file stays whole until the new one is complete.
void write_music_file(const platform::Files& files, std::string_view name, std::string_view text);
// Erases the file.
void erase_music_file(const platform::Files& files, std::string_view name);

}  // namespace music
