/*
 * Picks a colour mode from the environment and turns a DOS attribute byte into an SGR escape
 * sequence. choose_colour_mode runs its checks in order, so NO_COLOR and a dumb terminal override
 * any colour count.
 */
#include "platform/terminal/colour_mode.h"

#include <array>

namespace platform {

namespace {

// DOS colour numbers 0..7 as ANSI colour numbers: the PC orders blue/red the other way.
constexpr std::array<int, 8> ansi_of_dos{0, 4, 2, 6, 1, 5, 3, 7};

bool starts_with_any(std::string_view text, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

ColourMode choose_colour_mode(const char* no_color, std::string_view term, std::optional<int> colours) {
    // A NO_COLOR that is set but empty does not force mono.
    if (no_color != nullptr && *no_color != '\0') return ColourMode::mono;
    if (term == "dumb") return ColourMode::mono;
    if (colours && *colours < 8) return ColourMode::mono;
    if (colours && *colours >= 16) return ColourMode::bright16;
    // Under tmux or screen the description often claims 8 colours while 90..97 work.
    if (starts_with_any(term, {"xterm", "screen", "tmux", "rxvt"})) return ColourMode::bright16;
    return ColourMode::bold8;
}

std::string sgr_for(std::uint8_t attr, ColourMode mode) {
    const int foreground = attr & 0x0F;
    // Only bits 4..6 form the background; bit 7 is blink, so the background index stays 0..7.
    const int background = (attr >> 4) & 0x07;
    const bool bright = foreground >= 8;
    const bool blink = (attr & 0x80) != 0;
    // Starting with parameter 0 resets every attribute, so bold, reverse or blink from an earlier
    // cell never carries over.
    std::string sgr = "\x1b[0";
    const auto add = [&sgr](int parameter) { sgr += ';' + std::to_string(parameter); };
    switch (mode) {
        case ColourMode::bright16:
            // Example: attr 0x1E has foreground 14 and background 1; index 6 maps to 3 and 1 to 4,
            // giving ESC[0;93;44m.
            add((bright ? 90 : 30) + ansi_of_dos[foreground & 7]);
            add(40 + ansi_of_dos[background]);
            break;
        case ColourMode::bold8:
            if (bright) add(1);
            add(30 + ansi_of_dos[foreground & 7]);
            add(40 + ansi_of_dos[background]);
            break;
        case ColourMode::mono:
            if (bright) add(1);
            // Backgrounds 3 and above get reverse video; 0..2 stay plain.
            if (background >= 3) add(7);
            break;
    }
    if (blink) add(5);
    sgr += 'm';
    return sgr;
}

}  // namespace platform
