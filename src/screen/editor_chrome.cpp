#include "screen/editor_chrome.h"

#include "platform/terminal/cp437.h"
#include "screen/draw.h"
#include "screen/pick_file.h"
#include "screen/typed_line.h"
#include "screen/windows.h"
#include "text/file_names.h"
#include "text/text.h"

namespace screen {

namespace {

constexpr int prompt_left = 17, prompt_top = 15, prompt_right = 63, prompt_bottom = 19;
constexpr Colours prompt_colours{Colour::yellow, Colour::blue};
constexpr int typed_line_capacity = 255;
constexpr std::size_t typed_name_length = 8;

constexpr Colours fault_colours{Colour::yellow, Colour::red};

constexpr int title_width = 78;

// A typed file name without any directory before it and without its extension.
std::string typed_base_name(std::string_view name) {
    const std::size_t separator = name.find_last_of("/\\:");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    return text::strip_extension(name);
}

// The first n characters of a UTF-8 name.
std::string_view first_characters(std::string_view name, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < name.size(); ++end) {
        const bool starts_character = (static_cast<unsigned char>(name[end]) & 0xC0) != 0x80;
        if (starts_character && count++ == n) break;
    }
    return name.substr(0, end);
}

// Reads the answer at the cursor until it is empty or can name a file, or Esc gives up on
// an empty line (nothing); a refused answer is told on message_row, centred in the
// window, and the answer is typed again.
std::optional<std::string> read_acceptable_line(Console& con, int message_row) {
    const int x = con.cursor_x(), y = con.cursor_y();
    for (;;) {
        con.cursor_to(x, y);
        const std::optional<std::u32string> typed = read_typed_name(con, typed_line_capacity, prompt_right - 1);
        std::optional<std::string> line;
        if (typed) line = platform::to_utf8(*typed);
        const std::string_view fault = line ? text::typed_name_fault(*line) : std::string_view{};
        if (fault.empty()) return line;
        show_name_fault(
            con, {.left = prompt_left + 1, .right = prompt_right - 1, .row = message_row, .colours = prompt_colours},
            fault);
    }
}

// A listed file's name without the extension its mask matched, so that adding that
// extension names the very file that was listed, whatever its length or dots.
std::string picked_base_name(std::string_view name) { return std::string(name.substr(0, name.find_last_of('.'))); }

}  // namespace

std::string ask_file_name(Session& session, std::string_view kind, std::string_view mask, bool offer_directory) {
    Console& con = session.console;
    const bool opened =
        open_window(con, {prompt_left, prompt_top, prompt_right, prompt_bottom}, prompt_colours, BoxStyle::double_line);
    set_colours(con, prompt_colours);
    goto_xy(con, 19, offer_directory ? 16 : 17);
    con.write("Enter name of " + std::string(kind) + " file: ");
    if (offer_directory) write_at(con, 27, 18, prompt_colours, "Press Enter for Directory.");
    const std::optional<std::string> line = read_acceptable_line(con, offer_directory ? 17 : 18);
    if (opened) close_window(con);
    if (!line) return {};  // Esc on an empty line: no name, and no directory either
    if (!line->empty()) return typed_base_name(first_characters(text::trim_blanks(*line), typed_name_length));
    if (!offer_directory) return {};
    const PickedFile picked = pick_file(con, mask);
    if (picked.outcome == PickedFile::Outcome::picked) {
        session.current_file_name = picked_base_name(picked.name);
        return session.current_file_name;
    }
    if (picked.outcome == PickedFile::Outcome::left) session.current_file_name.clear();
    return typed_base_name(std::string_view(session.current_file_name).substr(0, typed_name_length));
}

void show_name_fault(Console& con, const MessageRow& place, std::string_view fault) {
    write_at(con, place.left, place.row, place.colours, std::string(place.right - place.left + 1, ' '));
    if (!fault.empty())
        write_centred(con, place.left, place.right, place.row, fault_colours, " " + std::string(fault) + " ");
}

void draw_title_bar(Console& con, const TitleBar& title) {
    draw_box(con, {1, 1, columns, 3}, {Colour::white, Colour::black}, BoxStyle::double_line);
    const std::string_view text = title.text.substr(0, title_width);
    const std::size_t front = (title_width - text.size() + 1) / 2;
    std::string shown(front, ' ');
    shown.append(text);
    shown.append(title_width - shown.size(), ' ');
    // The title's own colours: bright foregrounds, and backgrounds without blinking.
    write_at(con, 2, 2, {title.colours.fg, without_brightness(title.colours.bg)}, shown);
    goto_xy(con, 1, 4);
}

void show_form_hint(Console& con) {
    write_at(con, 9, 25, {Colour::yellow, Colour::red},
             "  \x18\x19, <ENTER> or MOUSE to move.  F10 or MOUSE right button to continue.");
}

}  // namespace screen
