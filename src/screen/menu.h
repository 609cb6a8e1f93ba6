// The pop-up menu: a framed box of topics, one of them highlighted, chosen with the
// arrow keys, the mouse or a prefix key.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "screen/console.h"

namespace screen {

struct MenuRecord {
    static constexpr int max_topics = 30;
    static constexpr int topic_capacity = 40;

    std::string heading_1;
    std::string heading_2;
    // topics[0] is topic 1; each is shown cut to topic_capacity characters.
    std::array<std::string, max_topics> topics{};
    int topic_count = 0;  // used as 1..30
    int columns = 1;      // topics are laid out row by row in this many columns
    int prefix = 0;       // 0 none, 1 digits, 2 letters, 3 F-keys, 4 hot letter
    int x = 0;            // left edge; 0 centres the box across the screen
    int y = 0;            // top row; 0 centres the box down the screen
    int style = 0;        // 0 none, 1..4 frames, 5 rules, 6..9 frames with shadow
    int chosen_fg = 15;
    int chosen_bg = 4;
    int other_fg = 0;
    int other_bg = 7;
    int frame_colour = 1;
    int gap = 2;          // blanks between columns
    int esc_allowed = 1;  // 1: Esc and the right button leave the menu
};

// A menu of no topics yet: one column, centred, double frame with shadow, white on red
// for the chosen topic and black on light grey for the others, Esc allowed.
MenuRecord menu_defaults();

// Shows the menu with topic `choice` highlighted (topic 1 when out of range) and lets the
// user move and choose. code 0: a topic was chosen and `choice` holds it; code 1: the
// menu was left with Esc or the right button and `choice` is unchanged. remove = true puts
// back what the menu covered; otherwise the menu stays on the screen.
void show_menu(Console& con, const MenuRecord& menu, bool remove, int& choice, int& code);

}  // namespace screen
