// The program file's tail: the farewell clip and a 10-byte trailer appended to the
// executable when it is built. The trailer ("OVFW", the clip's CRC-32 and its length,
// both little-endian) lets the program check at start-up that its file is whole; the
// exit sequence plays the clip from the running executable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/files/running_program.h"
#include "screen/console.h"

namespace voice {

constexpr std::size_t exit_clip_bytes = 6'020;
constexpr std::size_t program_trailer_bytes = 10;
constexpr std::size_t program_tail_bytes = exit_clip_bytes + program_trailer_bytes;

// The trailer that follows a clip.
std::vector<std::uint8_t> program_trailer(std::span<const std::uint8_t> clip);
// True when the file ends with a clip of exit_clip_bytes and its matching trailer.
bool verify_program_file(const std::filesystem::path& program);
// Appends clip and trailer to the program file, unless it already ends with exactly
// them. The clip must be exit_clip_bytes long. Returns false (errno set) on failure.
bool attach_exit_clip(const std::filesystem::path& program, std::span<const std::uint8_t> clip);

// Plays the clip stored in the program file's last 6,030 bytes (nothing under Windows'
// enhanced mode, nor from a file too short to hold it). A file that cannot be opened or
// read is a run-time error.
void play_exit_clip(screen::Console& con, const std::filesystem::path& program = platform::running_program_file());

// A red window saying that the program file is damaged; waits for a key or a mouse
// button and leaves the window on the screen for the caller to end the program.
void show_damaged_program_warning(screen::Console& con);

}  // namespace voice
