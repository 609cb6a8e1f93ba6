/*
 * Checks the farewell section and plays its clip at exit, and shows the warning for a damaged
 * program file. play_exit_clip plays nothing when windows_enhanced_running reports true or when
 * verify_farewell_section rejects the section. show_damaged_program_warning opens the red window
 * and waits for the user's answer.
 */
#include "voice/program_file.h"

#include "screen/text_window.h"
#include "screen/timing.h"
#include "voice/voice_playback.h"

namespace voice {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr screen::TextLine warning_lines[] = {
    {0, 9, "WARNING"},
    {0, 11, "The program file OVANEDIT has been damaged"},
    {0, 12, "or changed since it was built, and cannot"},
    {0, 13, "be run safely.  Please install it again."},
    {0, 15, "Press any key to end."},
};

}  // namespace

bool verify_farewell_section(std::span<const std::uint8_t> section) { return farewell_section_is_sound(section); }

void play_exit_clip(screen::Console& con, std::span<const std::uint8_t> section) {
    if (windows_enhanced_running(con.machine())) return;
    if (!verify_farewell_section(section)) return;
    // first() keeps only the clip part, so the 10-byte trailer after it is never played as sound.
    play_voice_clip(con, section.first(exit_clip_bytes));
}

void show_damaged_program_warning(screen::Console& con) {
    // The warning stays on the screen until the program ends.
    screen::open_text_window(con, {.left = 17,
                                   .top = 8,
                                   .right = 63,
                                   .bottom = 16,
                                   .frame_fg = Colour::white,
                                   .bg = Colour::red,
                                   .box = BoxStyle::shadowed_double,
                                   .text_fg = Colour::yellow,
                                   .lines = warning_lines});
    screen::read_key_or_button(con);
}

}  // namespace voice
