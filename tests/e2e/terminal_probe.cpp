// terminal_probe: drives the real terminal for its end-to-end test. Draws a few cells
// in colours (box, shade and accented characters), shows every key code it decodes as
// a number, runs $PROBE_COMMAND through the shell on 's', aborts on '!' (a crash
// stand-in), calls exit(5) on 'x' and ends on 'q'.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace {

using platform::Cell;
using platform::CellGrid;

void put_text(CellGrid& cells, int column, int row, std::string_view text, std::uint8_t attr) {
    for (const char c : text) {
        if (column >= platform::screen_columns) break;
        cells[static_cast<std::size_t>(row * platform::screen_columns + column++)] = {static_cast<std::uint8_t>(c), attr};
    }
}

std::string joined(const std::deque<int>& numbers) {
    std::string text;
    for (const int n : numbers) text += std::to_string(n) + ' ';
    return text;
}

CellGrid probe_screen(const std::deque<int>& codes, int buttons, const std::string& shell_note) {
    CellGrid cells{};
    const std::string frame = "\xc9\xcd\xcd PROBE \xcd\xcd\xbb";
    put_text(cells, 0, 0, frame, 0x1e);                              // yellow on blue
    put_text(cells, 0, 1, "\xb0\xb0\xb1\xb1\xb2\xb2", 0x4f);         // shades, white on red
    put_text(cells, 8, 1, "caf\x82 \x01\x02 \x10\x11", 0x9c);        // blinking light red on blue
    put_text(cells, 0, 2, "keys: " + joined(codes), 0x07);
    put_text(cells, 0, 3, "buttons: " + std::to_string(buttons) + " pid: " + std::to_string(getpid()), 0x07);
    put_text(cells, 0, 4, shell_note, 0x07);
    put_text(cells, 0, 24, "bottom-right corner", 0x70);
    cells.back() = {'#', 0x70};
    return cells;
}

int run_probe() {
    platform::Terminal terminal;
    std::deque<int> codes;
    std::string shell_note = "shell: none";
    for (;;) {
        const CellGrid cells = probe_screen(codes, terminal.input().mouse_buttons(), shell_note);
        terminal.display().present(cells, {6, 2, platform::CursorShape::normal});
        const std::uint8_t code = terminal.input().wait_key();
        if (code == 'q') return 0;
        if (code == '!') std::abort();
        if (code == 'x') std::exit(5);
        if (code == 's') {
            const char* command = std::getenv("PROBE_COMMAND");
            shell_note = "shell: " + std::to_string(terminal.shell().run(command ? command : "true"));
            continue;
        }
        codes.push_back(code);
        if (codes.size() > 16) codes.pop_front();
    }
}

}  // namespace

int main() {
    try {
        return run_probe();
    } catch (const platform::TerminalClosed&) {
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "terminal_probe: " << error.what() << '\n';
        return 1;
    }
}
