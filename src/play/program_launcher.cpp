#include "play/program_launcher.h"

#include <string>
#include <vector>

#include "platform/files/file_tests.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "play/comment_parse.h"
#include "screen/ansi_art.h"
#include "screen/saved_area.h"
#include "screen/timing.h"
#include "text/text.h"

namespace play {

namespace {

// The file's first bytes, up to the limit; empty when it cannot be read. A picture that
// cannot be shown is no reason to stop the play.
std::vector<std::uint8_t> read_ansi_file(screen::Console& con, std::string_view name) {
    if (!platform::file_exists(con.machine().files, name)) return {};
    try {
        return platform::read_whole_file(con.machine().files.resolve(name), std::string(name), ansi_file_limit);
    } catch (const platform::RunError&) {
        return {};
    }
}

}  // namespace

void show_ansi_file(screen::Console& con, std::string_view name) {
    if (name.empty()) return;
    const std::vector<std::uint8_t> bytes = read_ansi_file(con, name);
    if (bytes.empty()) return;
    const screen::SavedArea underneath(con, screen::whole_screen);
    const int cursor_x = con.cursor_x(), cursor_y = con.cursor_y();
    screen::draw_ansi_art(con, bytes);
    screen::read_key_or_button(con);
    underneath.restore(con);
    con.cursor_to(cursor_x, cursor_y);
}

void run_command(screen::Console& con, std::string_view command_line) {
    if (const std::optional<std::string> typed = typed_file_name(command_line)) {
        show_ansi_file(con, *typed);
        return;
    }
    if (text::is_blank(command_line)) return;
    // The screen to come back to is the one drawn so far.
    con.present();
    con.machine().shell.run(std::string(command_line));
}

}  // namespace play
