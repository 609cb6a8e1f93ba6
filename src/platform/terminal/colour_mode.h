// How DOS colour bytes become terminal attributes (SGR sequences).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ColourMode : std::uint8_t {
    bright16,  // bright foregrounds as SGR 90..97
    bold8,     // bright foregrounds as bold + 30..37
    mono,      // no colour: reverse for light backgrounds, bold for bright foregrounds
};

// no_color: the NO_COLOR variable (nullptr when unset); term: TERM; colours: the
// terminal description's colour count, nullopt when no description was found.
ColourMode choose_colour_mode(const char* no_color, std::string_view term, std::optional<int> colours);

// The complete SGR sequence (starting from a reset) that shows a colour byte
// (background x 16 + foreground, bit 7 blink).
std::string sgr_for(std::uint8_t attr, ColourMode mode);

}  // namespace platform
