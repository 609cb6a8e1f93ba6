// What the program learns about the terminal at start: its colours, character set,
// cursor control, key sequences, and the modes it turns on and off again.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal/terminal_writer.h"

namespace platform {

// How the screen reaches the terminal: painted cell by cell on the alternate screen, or
// said as lines of plain text (for screen readers and braille displays), which a pipe
// or a terminal without any capabilities takes as well.
enum class DisplayMode : std::uint8_t { painted, linear };

struct TerminalProfile {
    DisplayMode display = DisplayMode::painted;
    WriterOptions writer;
    bool utf8_input = true;
    std::string keypad_on;  // keypad transmit mode, when the terminal has one
    std::string keypad_off;
    std::vector<std::pair<std::string, Key>> key_sequences;
};

// Reads the terminal description of TERM (terminfo), NO_COLOR and the locale.
TerminalProfile read_terminal_profile(int fd, DisplayMode display);

// True for locales whose terminals may draw ambiguous-width glyphs two columns wide.
bool locale_is_cjk(std::string_view locale_name);

// The modes entered at start (alternate screen, keypad, hidden cursor, mouse
// tracking) and the sequence that leaves them again in reverse order; a linear display
// enters none.
std::string enter_sequence(const TerminalProfile& profile);
std::string leave_sequence(const TerminalProfile& profile);

}  // namespace platform
