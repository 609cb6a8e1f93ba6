#include "sets/chooser.h"

#include <algorithm>
#include <vector>

#include "platform/files/file_tests.h"
#include "platform/terminal/cp437.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"
#include "sets/quiz_set_files.h"
#include "text/text.h"

namespace sets {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr std::string_view no_files_message = " No Files were found.";

// The framed note at (30,5) in yellow on red. Any one key, character or mouse button takes
// it away again; the pointer's motion does not.
void show_no_files(screen::Console& con) {
    constexpr int left = 30;
    constexpr int top = 5;
    const int right = left + static_cast<int>(no_files_message.size()) + 3;
    screen::open_window(con, {left, top, right, top + 2}, {Colour::yellow, Colour::red}, BoxStyle::double_line);
    screen::write_at(con, left + 2, top + 1, {Colour::yellow, Colour::red}, no_files_message);
    screen::cursor_hidden(con);
    screen::read_key_or_button(con);
    screen::close_window(con);
}

}  // namespace

std::string choose_set(screen::Session& session, std::string_view pattern) {
    screen::Console& con = session.console;
    const platform::Files& files = session.machine().files;
    // Hidden files and directories count as present but are never listed; a pattern that
    // only they match is told apart like no match at all.
    const std::vector<std::string> names = files.find(pattern);
    if (!platform::files_exist(con.machine().files, pattern) || names.empty()) {
        show_no_files(con);
        return {};
    }
    screen::draw_title_frame(con, "", {.shaded = true});
    const int count = static_cast<int>(std::min<std::size_t>(names.size(), screen::SelectionList::capacity));
    for (int k = 1; k <= count; ++k) session.selection.set(k, listed_name(names[static_cast<std::size_t>(k - 1)]));
    screen::ListPosition position{1, 1};
    const int chosen = screen::run_selection_list(con, session.selection, "Files", 10, count, position);
    if (chosen < 1 || chosen > count) return {};
    // The entry's text is only what is shown: two files can be listed alike, and a long
    // name is cut. The file is the one that was listed at that place.
    return names[static_cast<std::size_t>(chosen - 1)];
}

std::string listed_name(std::string_view file_name) { return platform::utf8_to_cp437(set_base_name(file_name)); }

void show_set_info(screen::Console& con, std::string_view kind_text, std::string_view title, std::string_view author,
                   std::int32_t count) {
    screen::draw_box(con, {18, 8, 62, 14}, {Colour::black, Colour::light_grey}, BoxStyle::double_line);
    screen::set_colours(con, {Colour::black, Colour::light_grey});
    const auto write_line = [&con](int row, std::string_view text) {
        con.goto_window(20, row);
        con.write(text::centre_text(text, 40, ' '));
    };
    write_line(9, kind_text);
    write_line(10, text::upper_case(title));
    write_line(11, "created by");
    write_line(12, author);
    con.goto_window(30, 13);
    con.write("contains " + std::to_string(count) + " question(s).");
}

}  // namespace sets
