/*
 * Asks the player before a set's command runs. shown_command_rows lays the command out as cells, a
 * control byte as a caret pair in white on red, wrapped at the band's width. player_agrees_to_run
 * opens a window, shows up to four rows, clears pending keys and takes one key or button,
 * declining without asking when the command needs more rows. command_policy_from reads a setting
 * as run, never or ask.
 */
#include "play/command_consent.h"

#include <array>
#include <optional>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "screen/windows.h"
#include "text/text.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr int window_left = 6, window_right = 75, window_top = 7, window_bottom = 16;
constexpr int band_left = 8, band_right = 73, first_band_row = 10;
constexpr screen::Colours command_colours{Colour::yellow, Colour::black};
constexpr screen::Colours control_colours{Colour::white, Colour::red};
constexpr std::size_t band_rows = 4;
// 73 - 8 - 1 = 64: the band spans 66 columns and its first and last stay blank as margins.
constexpr std::size_t row_width = band_right - band_left - 1;

constexpr screen::TextLine consent_lines[] = {
    {0, 8, "When this play ends, the set runs this command:"},
    {0, 15, "Enter or Y runs it.   Any other key skips it."},
};

constexpr screen::TextWindow consent_window{.left = window_left,
                                            .top = window_top,
                                            .right = window_right,
                                            .bottom = window_bottom,
                                            .frame_fg = Colour::yellow,
                                            .bg = Colour::blue,
                                            .box = BoxStyle::double_line,
                                            .text_fg = Colour::white,
                                            .lines = consent_lines};

bool is_control_byte(unsigned char byte) { return byte < 32 || byte == 127; }

// The cells a byte is shown as: itself, or a caret pair for a control byte.
std::vector<ShownCell> cells_of(unsigned char byte) {
    if (!is_control_byte(byte)) return {{static_cast<char>(byte), false}};
    // Example: byte 1 shows as ^A (1 + 64), byte 27 as ^[, and DEL as ^?.
    const char second = byte == 127 ? '?' : static_cast<char>(byte + '@');
    return {{'^', true}, {second, true}};
}

void show_rows(screen::Console& con, const std::vector<std::vector<ShownCell>>& rows) {
    for (std::size_t r = 0; r < band_rows; ++r) {
        const int row = first_band_row + static_cast<int>(r);
        // All four rows are blanked first, so rows the command does not reach show as empty band.
        screen::write_at(con, band_left, row, command_colours, std::string(band_right - band_left + 1, ' '));
        if (r >= rows.size()) continue;
        int column = band_left + 1;
        for (const ShownCell cell : rows[r]) {
            const screen::Colours colours = cell.control ? control_colours : command_colours;
            screen::write_at(con, column++, row, colours, std::string_view(&cell.ch, 1));
        }
    }
}

bool is_yes(const platform::InputEvent& event) {
    return event.is(keys::enter) || (event.is_character() && (event.code_point == 'y' || event.code_point == 'Y'));
}

}  // namespace

platform::CommandPolicy command_policy_from(const char* setting) {
    // A missing setting and a word not read as on or off both give ask.
    const std::optional<bool> on = setting == nullptr ? std::nullopt : text::on_off_word(setting);
    if (!on) return platform::CommandPolicy::ask;
    return *on ? platform::CommandPolicy::run : platform::CommandPolicy::never;
}

std::vector<std::vector<ShownCell>> shown_command_rows(std::string_view command_line, std::size_t width) {
    // One row from the start, so an empty command gives a single empty row.
    std::vector<std::vector<ShownCell>> rows(1);
    for (const char byte : command_line) {
        const std::vector<ShownCell> cells = cells_of(static_cast<unsigned char>(byte));
        // A caret pair is never split: with 63 cells used, its two cells begin the next row and
        // the last cell stays empty.
        if (rows.back().size() + cells.size() > width) rows.emplace_back();
        rows.back().insert(rows.back().end(), cells.begin(), cells.end());
    }
    return rows;
}

bool player_agrees_to_run(screen::Console& con, std::string_view command_line) {
    const std::vector<std::vector<ShownCell>> rows = shown_command_rows(command_line, row_width);
    // A command needing more than four rows is declined without opening the window or reading a
    // key.
    if (rows.size() > band_rows) return false;
    if (!screen::open_text_window(con, consent_window)) return false;
    show_rows(con, rows);
    screen::cursor_hidden(con);
    // Keys pressed to get through the play must not answer a question not yet seen.
    screen::flush_keyboard(con);
    const bool yes = is_yes(screen::read_key_or_button(con));
    screen::close_window(con);
    return yes;
}

}  // namespace play
