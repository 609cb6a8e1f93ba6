// The farewell clip inside the program. The build seals the clip (see farewell_seal.h)
// into the executable's own section ".ovanter.farewell". That section is part of the
// loaded image, so strip and the packaging tools keep it, and the program reads it from
// memory: the self-check and the exit clip never need to open the program's own file,
// which may be unreadable (an execute-only file, no free file descriptors) while the
// program itself is whole.
#pragma once
#include <cstdint>
#include <span>

#include "screen/console.h"
#include "voice/farewell_seal.h"

namespace voice {

// The sealed farewell clip of the running program, as the loader mapped it.
std::span<const std::uint8_t> running_farewell_section();

// The start-up self-check: true when the section holds a clip and its matching trailer.
bool verify_farewell_section(std::span<const std::uint8_t> section);

// Plays the clip of the farewell section (nothing under Windows' enhanced mode, nor
// from a section that fails the self-check).
void play_exit_clip(screen::Console& con, std::span<const std::uint8_t> section);

// A red window saying that the program file is damaged; waits for a key or a mouse
// button and leaves the window on the screen for the caller to end the program.
void show_damaged_program_warning(screen::Console& con);

}  // namespace voice
