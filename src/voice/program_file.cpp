#include "voice/program_file.h"

#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"
#include "voice/voice_playback.h"

namespace voice {

namespace {

constexpr const char* warning_lines[] = {
    "WARNING",
    "",
    "The program file OVANEDIT has been damaged",
    "or changed since it was built, and cannot",
    "be run safely.  Please install it again.",
    "",
    "Press any key to end.",
};

}  // namespace

bool verify_farewell_section(std::span<const std::uint8_t> section) { return farewell_section_is_sound(section); }

void play_exit_clip(screen::Console& con, std::span<const std::uint8_t> section) {
    if (windows_enhanced_running(con.machine())) return;
    if (!verify_farewell_section(section)) return;
    play_voice_clip(con, section.first(exit_clip_bytes));
}

void show_damaged_program_warning(screen::Console& con) {
    constexpr int left = 17, top = 8, right = 63;
    const int bottom = top + 1 + static_cast<int>(std::size(warning_lines));
    screen::open_window(con, left, top, right, bottom, 15, 4, 7);
    int y = top + 1;
    for (const char* line : warning_lines) screen::write_centred(con, left + 1, right - 1, y++, 14, 4, line);
    screen::read_key(con);
}

}  // namespace voice
