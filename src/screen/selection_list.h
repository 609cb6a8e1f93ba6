// The scrolling selection list over the shared table of up to 100 entries.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace screen {

struct SelectionEntry {
    std::string text;       // at most 60 characters
    std::uint8_t mark = 0;  // 1 for the entry under the cursor while the list is drawn
};

struct SelectionList {
    static constexpr int capacity = 100;
    static constexpr int text_capacity = 60;
    // entries[0] is entry 1.
    std::array<SelectionEntry, capacity> entries{};
    SelectionEntry& entry(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
    // Stores entry `number` (1..100), cut to the text capacity.
    void set(int number, std::string_view text);
};

// Where a list was left: the entry on its first row and the entry under the cursor.
struct ListPosition {
    int top = 1;
    int current = 1;
};

// Shows entries 1..count in a framed list of the given text width; returns the chosen
// entry number, or 0 when the list was left with Esc or the right button.
int run_selection_list(Console& con, SelectionList& list, std::string_view title, int width, int count,
                       ListPosition& position);

}  // namespace screen
