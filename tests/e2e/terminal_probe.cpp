// terminal_probe: drives the real terminal for its end-to-end test. Draws a few cells
// in colours (box, shade and accented characters), shows every input event it decodes
// in a short form (a key as its number, a character as c and its code page 437 byte, a
// mouse event as m, the action's letter and the cell: "200 c130 mp12,7"), runs
// $PROBE_COMMAND through the shell on 's', aborts on '!' (a crash stand-in), calls
// exit(5) on 'x' and ends on 'q'.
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
        cells[static_cast<std::size_t>(row * platform::screen_columns + column++)] = {static_cast<std::uint8_t>(c),
                                                                                      attr};
    }
}

std::string short_form(const platform::InputEvent& event) {
    using platform::MouseAction;
    switch (event.kind) {
        case platform::InputEvent::Kind::key: return std::to_string(static_cast<int>(event.key));
        case platform::InputEvent::Kind::character: return "c" + std::to_string(event.cp437);
        case platform::InputEvent::Kind::mouse: break;
    }
    const char* action = "prmud";  // press, release, motion, wheel up, wheel down
    return std::string("m") + action[static_cast<int>(event.mouse.action)] + std::to_string(event.mouse.column) + "," +
           std::to_string(event.mouse.row);
}

std::string joined(const std::deque<std::string>& forms) {
    std::string text;
    for (const std::string& form : forms) text += form + ' ';
    return text;
}

CellGrid probe_screen(const std::deque<std::string>& codes, int buttons, const std::string& shell_note) {
    CellGrid cells{};
    const std::string frame = "\xc9\xcd\xcd PROBE \xcd\xcd\xbb";
    put_text(cells, 0, 0, frame, 0x1e);                        // yellow on blue
    put_text(cells, 0, 1, "\xb0\xb0\xb1\xb1\xb2\xb2", 0x4f);   // shades, white on red
    put_text(cells, 8, 1, "caf\x82 \x01\x02 \x10\x11", 0x9c);  // blinking light red on blue
    put_text(cells, 0, 2, "keys: " + joined(codes), 0x07);
    put_text(cells, 0, 3, "buttons: " + std::to_string(buttons) + " pid: " + std::to_string(getpid()), 0x07);
    put_text(cells, 0, 4, shell_note, 0x07);
    put_text(cells, 0, 24, "bottom-right corner", 0x70);
    cells.back() = {'#', 0x70};
    return cells;
}

int run_probe() {
    platform::Terminal terminal;
    std::deque<std::string> codes;
    std::string shell_note = "shell: none";
    for (;;) {
        const CellGrid cells = probe_screen(codes, terminal.input().mouse_buttons(), shell_note);
        terminal.display().present(cells, {6, 2, platform::CursorShape::normal});
        const platform::InputEvent event = terminal.input().wait_event();
        const char32_t typed = event.is_character() ? event.code_point : 0;
        if (typed == U'q') return 0;
        if (typed == U'!') std::abort();
        if (typed == U'x') std::exit(5);
        if (typed == U's') {
            const char* command = std::getenv("PROBE_COMMAND");
            shell_note = "shell: " + std::to_string(terminal.shell().run(command ? command : "true"));
            continue;
        }
        codes.push_back(short_form(event));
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
