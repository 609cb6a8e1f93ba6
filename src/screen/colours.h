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

// What a cell is written in: a foreground and a background colour, and whether it blinks.
struct Colours {
    Colour fg = Colour::light_grey;
    Colour bg = Colour::black;
    bool blinking = false;
    friend bool operator==(const Colours&, const Colours&) = default;
};

// The cell attribute of the pair: the background in the high four bits, the foreground in
// the low four; blinking sets the top bit, as a bright background does.
constexpr std::uint8_t attribute(Colours colours) {
    constexpr unsigned blink_bit = 0x80;
    return static_cast<std::uint8_t>((colours.blinking ? blink_bit : 0U) | (static_cast<unsigned>(colours.bg) << 4) |
                                     static_cast<unsigned>(colours.fg));
}

// The colours a cell attribute holds: the top bit as blinking, so that a pair read back
// writes the same attribute.
constexpr Colours colours_of(std::uint8_t attribute) {
    constexpr unsigned blink_bit = 0x80, background_bits = 0x07;
    return {.fg = colour_number(attribute),
            .bg = colour_number(static_cast<int>((attribute >> 4) & background_bits)),
            .blinking = (attribute & blink_bit) != 0};
}

// The colour with its brightness dropped: light blue gives blue, white light grey.
constexpr Colour without_brightness(Colour colour) {
    constexpr int dim_bits = 0x07;
    return colour_number(static_cast<int>(colour) & dim_bits);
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
