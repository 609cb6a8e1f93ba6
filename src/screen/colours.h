// The sixteen colours of the text screen, a cell's pair of them, and the box styles that
// frames are drawn in.
#pragma once
#include <cstdint>

namespace screen {

// Numbered as a cell attribute holds them: the first eight are the backgrounds too.
enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

// A colour kept as a number (in a set file, an attribute): its low four bits.
constexpr Colour colour_number(int number) { return static_cast<Colour>(number & 0x0F); }

// What a cell is written in: a foreground and a background colour.
struct Colours {
    Colour fg = Colour::light_grey;
    Colour bg = Colour::black;
    friend bool operator==(const Colours&, const Colours&) = default;
};

// The cell attribute of the pair: the background in the high four bits, the foreground in
// the low four.
constexpr std::uint8_t attribute(Colours colours) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(colours.bg) << 4) | static_cast<unsigned>(colours.fg));
}

// The frame of a box: blanks, single or double lines, or the two mixed; each also with a
// shadow cast right and below.
enum class BoxStyle : std::uint8_t {
    blank,
    single,
    double_line,
    double_top,    // double top and bottom, single sides
    double_sides,  // single top and bottom, double sides
    shadowed_blank,
    shadowed_single,
    shadowed_double,
    shadowed_double_top,
    shadowed_double_sides,
};

}  // namespace screen
