#include "author/source_name.h"

#include <optional>

#include "platform/files/file_tests.h"
#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/read_line.h"
#include "screen/windows.h"
#include "sets/chooser.h"
#include "sets/quiz_set_files.h"
#include "text/text.h"

namespace author {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr screen::Colours prompt_colours{Colour::black, Colour::light_grey};
constexpr screen::Colours name_colours{Colour::white, Colour::blue};
constexpr int name_column = 40, name_row = 11;
constexpr int name_width = 8;

// Reads the name in its field until Enter or Esc; the other keys that end a line (F10,
// Up, Down, PgUp, PgDn) let editing go on with the text as it stands. Nothing for Esc.
std::optional<std::string> read_name(screen::Console& con) {
    std::string name(name_width, ' ');
    platform::Key key = platform::Key::none;
    do {
        key = platform::Key::none;  // never F10, which would make read_line return at once
        screen::read_line(con, name, name_column, name_row, key);
    } while (key != keys::enter && key != keys::esc);
    if (key == keys::esc) return std::nullopt;
    return name;
}

std::optional<std::string> typed_name(screen::Console& con, std::string_view pattern) {
    screen::open_window(con, {20, 10, 60, 14}, prompt_colours, BoxStyle::double_line);
    screen::write_at(con, 21, 11, prompt_colours, "  Enter filename : ");
    if (platform::files_exist(con.machine().files, pattern))
        screen::write_at(con, 22, 13, prompt_colours, "<ENTER> for directory.  Esc to exit. ");
    else
        screen::write_at(con, 26, 13, prompt_colours, "Press Esc to exit");
    screen::set_colours(con, name_colours);
    std::optional<std::string> name = read_name(con);
    screen::close_window(con);
    return name;
}

}  // namespace

std::string safe_base_name(std::string_view name) {
    const std::size_t directory_end = name.find_last_of("/\\");
    if (directory_end != std::string_view::npos) name.remove_prefix(directory_end + 1);
    return text::trim_right(name.substr(0, name.find('.')), ' ');
}

std::string ask_source_name(screen::Session& session, sets::SetKind kind) {
    screen::Console& con = session.console;
    const std::string pattern = sets::source_pattern(kind);
    const std::optional<std::string> typed = typed_name(con, pattern);
    if (!typed) return {};
    std::string base = safe_base_name(*typed);
    if (base.empty() && platform::files_exist(con.machine().files, pattern)) base = safe_base_name(sets::choose_set(session, pattern));
    return base.empty() ? std::string() : sets::source_file_name(base, kind);
}

}  // namespace author
