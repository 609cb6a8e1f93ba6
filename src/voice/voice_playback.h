// One-bit voice clips on the speaker: playing a clip held in memory, a voice file (".VOI")
// named by a score comment, and the check for the one environment where it cannot work.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "screen/console.h"

namespace voice {

// A voice file is read into a buffer of this size; a longer file plays its beginning.
constexpr std::size_t voice_file_buffer_bytes = 10'000;

// Plays the samples, 8 to a byte, most significant bit first, at 16,572 a second, and
// returns once the last has sounded. Returns 0 (played); an empty clip plays nothing.
int play_voice_clip(screen::Console& con, std::span<const std::uint8_t> clip);

// Whether Windows' enhanced mode is running, under which clips cannot be played. Never
// so on this platform; the machine's flag lets tests take the other road.
bool windows_enhanced_running(const platform::Machine& machine);

// Plays the voice file for name: its extension, if any, is replaced by ".voi". A file
// that is not there, or is no regular file (a directory, a pipe, a device), is skipped
// silently; under Windows' enhanced mode a caution window is shown instead (for up to
// 30 s, or until a key or a mouse button).
void play_voice_file(screen::Console& con, std::string_view name);

}  // namespace voice
