#include "author/source_name.h"

#include <optional>

#include "platform/files/file_tests.h"
#include "platform/keys.h"
#include "platform/terminal/cp437.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/read_line.h"
#include "screen/windows.h"
#include "sets/chooser.h"
#include "sets/quiz_set_files.h"
#include "text/file_names.h"
#include "text/text.h"

namespace author {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr screen::Colours prompt_colours{Colour::black, Colour::light_grey};
constexpr screen::Colours name_colours{Colour::white, Colour::blue};
constexpr int name_column = 40, name_row = 11;
constexpr int name_width = 8;

constexpr int window_left = 20, window_right = 60, message_row = 12;

// Reads the name in its field until Enter or Esc; the other keys that end a line (F10,
// Up, Down, PgUp, PgDn) let editing go on with the text as it stands. Nothing for Esc.
std::optional<std::string> read_name(screen::Console& con, std::u32string& name) {
    platform::Key key = platform::Key::none;
    do {
        key = platform::Key::none;  // never F10, which would make read_line return at once
        screen::read_line(con, name, name_column, name_row, key);
    } while (key != keys::enter && key != keys::esc);
    if (key == keys::esc) return std::nullopt;
    return platform::to_utf8(name);
}

// The name typed in the field until it can name a file (or is blank, which asks for the
// list): a refused one is told under the field and stays there to be mended.
std::optional<std::string> typed_name(screen::Console& con, std::string_view pattern) {
    screen::open_window(con, {window_left, 10, window_right, 14}, prompt_colours, BoxStyle::double_line);
    screen::write_at(con, 21, 11, prompt_colours, "  Enter filename : ");
    if (platform::files_exist(con.machine().files, pattern))
        screen::write_at(con, 22, 13, prompt_colours, "<ENTER> for directory.  Esc to exit. ");
    else screen::write_at(con, 26, 13, prompt_colours, "Press Esc to exit");
    std::u32string field(name_width, U' ');
    std::optional<std::string> name;
    for (;;) {
        screen::set_colours(con, name_colours);
        name = read_name(con, field);
        // The field is always as wide as it is, so blanks there are nothing typed.
        const std::string_view fault =
            name && !text::is_blank(*name) ? text::typed_name_fault(text::trim_blanks(*name)) : "";
        if (fault.empty()) break;
        screen::show_name_fault(
            con, {.left = window_left + 1, .right = window_right - 1, .row = message_row, .colours = prompt_colours},
            fault);
    }
    screen::close_window(con);
    return name;
}

}  // namespace

std::string safe_base_name(std::string_view name) {
    const std::size_t directory_end = name.find_last_of("/\\");
    if (directory_end != std::string_view::npos) name.remove_prefix(directory_end + 1);
    return std::string(text::trim_blanks(name.substr(0, name.find('.'))));
}

std::string ask_source_name(screen::Session& session, sets::SetKind kind) {
    screen::Console& con = session.console;
    const std::string pattern = sets::source_pattern(kind);
    const std::optional<std::string> typed = typed_name(con, pattern);
    if (!typed) return {};
    const std::string base = safe_base_name(*typed);
    if (!base.empty()) return sets::source_file_name(base, kind);
    // A name from the list is the very file listed, whatever its name.
    return platform::files_exist(con.machine().files, pattern) ? sets::choose_set(session, pattern) : std::string();
}

}  // namespace author
