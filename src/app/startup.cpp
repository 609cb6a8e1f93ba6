/*
 * Drives the screens around the main menu. start_up sets the colours, clears the screen and checks
 * the farewell section before anything else runs. The title sequence shows two title screens and
 * an instructions note, each for a fixed time. The exit sequence shows the first title again,
 * plays the farewell clip and leaves a plain screen with the normal cursor.
 */
#include "app/startup.h"

#include "app/artwork.h"
#include "screen/draw.h"
#include "screen/pages.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "screen/windows.h"
#include "voice/program_file.h"

namespace app {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Times in milliseconds that each screen stays up, unless a key or button ends it first.
constexpr std::uint32_t first_title_ms = 8000;
constexpr std::uint32_t second_title_ms = 10000;
constexpr std::uint32_t instructions_ms = 20000;
constexpr std::uint32_t closing_screen_ms = 20000;

void clear_screen(screen::Console& con) {
    // The window is reset to the whole screen first, so a smaller window left by earlier drawing
    // does not limit the clear.
    con.set_window(screen::whole_screen);
    con.clear_window();
}

void show_second_title(screen::Console& con) {
    // The title is drawn on a separate page of 25 rows; activate_visible turns drawing back to the
    // visible screen before the page slides in, and the page is disposed after the wait.
    const int page = screen::create_screen(con, 25);
    screen::activate_screen(con, page);
    screen::clear_area(con, {1, 1, 80, 25}, {Colour::white, Colour::blue});
    draw_second_title_artwork(con);
    screen::activate_visible(con);
    screen::slide_screen_in(con, page, 1);
    screen::wait_or_key(con, second_title_ms);
    screen::dispose_screen(con, page);
}

void show_instructions_note(screen::Console& con) {
    static constexpr screen::TextLine lines[] = {
        {22, 11, "For instructions on creating Quizzes"},
        {22, 12, "see the file INSTRUCT.OVN"},
    };
    screen::show_text_window(con,
                             {.left = 20,
                              .top = 10,
                              .right = 60,
                              .bottom = 13,
                              .frame_fg = Colour::yellow,
                              .bg = Colour::red,
                              .box = BoxStyle::double_line,
                              .text_fg = Colour::yellow,
                              .lines = lines},
                             instructions_ms);
}

}  // namespace

bool start_up(screen::Session& session, std::span<const std::uint8_t> farewell_section) {
    screen::Console& con = session.console;
    screen::set_colours(con, {Colour::light_grey, Colour::black});
    clear_screen(con);
    screen::cursor_hidden(con);
    // The check runs after the screen is cleared and the cursor hidden, so the warning appears on
    // a clean screen.
    if (voice::verify_farewell_section(farewell_section)) return true;
    voice::show_damaged_program_warning(con);
    return false;
}

void tell_speaker_notice(screen::Console& con, std::string_view notice) {
    screen::show_message(con, 3, 11, {Colour::yellow, Colour::red}, BoxStyle::double_line, notice);
}

void show_title_screens(screen::Console& con) {
    draw_first_title(con);
    screen::wait_or_key(con, first_title_ms);
    show_second_title(con);
    show_instructions_note(con);
}

void run_exit_sequence(screen::Session& session, std::span<const std::uint8_t> farewell_section) {
    screen::Console& con = session.console;
    screen::set_colours(con, {Colour::light_grey, Colour::black});
    clear_screen(con);
    screen::cursor_hidden(con);
    draw_first_title(con);
    screen::wait_or_key(con, closing_screen_ms);
    voice::play_exit_clip(con, farewell_section);
    // After the clip the colours are set and the screen cleared again, and present sends this
    // final screen out before the program goes on to end.
    screen::set_colours(con, {Colour::light_grey, Colour::black});
    clear_screen(con);
    screen::cursor_normal(con);
    con.present();
}

}  // namespace app
