// The pop-up menu: a framed box of topics, one of them highlighted, chosen with the
// arrow keys, the mouse or a prefix key.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "screen/colours.h"
#include "screen/console.h"

namespace screen {

// What stands in front of each topic and chooses it when typed.
enum class MenuPrefix : std::uint8_t {
    none,
    digits,         // "1 " .. "9 ", "0 " for the tenth
    letters,        // "A " .. "Z "
    function_keys,  // "F1  " .. "F10 "
    hot_letter,     // nothing shown in front; the topic's first capital is highlighted and typed
};

// How the menu is framed: as a box of that style, or by rules above and below.
enum class MenuFrame : std::uint8_t {
    none,
    single,
    double_line,
    double_top,
    double_sides,
    rules,
    shadowed_single,
    shadowed_double,
    shadowed_double_top,
    shadowed_double_sides,
};

struct Menu {
    static constexpr int max_topics = 30;
    static constexpr int topic_capacity = 40;

    std::string heading_1;
    std::string heading_2;
    // topics[0] is topic 1; each is shown cut to topic_capacity characters.
    std::array<std::string, max_topics> topics{};
    int topic_count = 0;  // used as 1..30
    int columns = 1;      // topics are laid out row by row in this many columns
    MenuPrefix prefix = MenuPrefix::none;
    int x = 0;  // left edge; 0 centres the box across the screen
    int y = 0;  // top row; 0 centres the box down the screen
    MenuFrame frame = MenuFrame::shadowed_double;
    Colours chosen{.fg = Colour::white, .bg = Colour::red};
    Colours other{.fg = Colour::black, .bg = Colour::light_grey};
    Colour frame_colour = Colour::blue;  // the frame and headings, on other.bg
    int gap = 2;                         // blanks between columns
    bool esc_allowed = true;             // Esc and the right button leave the menu
};

// Whether the menu puts back what it covered when it ends, or stays on the screen.
enum class AfterMenu : std::uint8_t { stays, removed };

// Shows the menu with topic `choice` highlighted (topic 1 when out of range) and lets the
// user move and choose. Returns the topic chosen; nothing when the menu was left with Esc
// or the right button.
std::optional<int> show_menu(Console& con, const Menu& menu, int choice, AfterMenu after = AfterMenu::stays);

}  // namespace screen
