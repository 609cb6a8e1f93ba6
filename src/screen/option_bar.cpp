/*
 * Runs a one-row option bar, drawing every item on row 24 in white on black, then the highlighted
 * item on red with its help text on row 25, and loops on keys and mouse input until an item is
 * taken. The helpers map a screen cell or a typed letter to a 1-based item number, with 0 for
 * none. When the highlight moves, only the old and the new item are redrawn. The returned number
 * is the highlight at the moment of taking, so callers can pass it back to reopen on it.
 */
#include "screen/option_bar.h"

#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/timing.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace screen {

namespace {

constexpr int bar_row = 24;
constexpr int help_row = 25;
constexpr Colours bar_colours{Colour::white, Colour::black};
constexpr Colour chosen_bg = Colour::red;

// Draws the label with one blank on each side, which is why item_under counts a label's size plus
// 2 as the item's span; only the highlighted item gets the focus mark.
void draw_item(Console& con, const OptionItem& item, bool highlighted) {
    std::string shown = " ";
    shown.append(item.label);
    shown.push_back(' ');
    write_at(con, item.column, bar_row, {bar_colours.fg, highlighted ? chosen_bg : bar_colours.bg}, shown);
    if (highlighted) focus_item(con, item.column, bar_row, static_cast<int>(shown.size()));
}

void show_help(Console& con, const OptionItem& item) {
    // Blanks the help row first so that a shorter help text leaves no tail of the one shown
    // before.
    write_at(con, 1, help_row, bar_colours, std::string(78, ' '));
    std::string shown = " ";
    shown.append(item.help);
    write_at(con, 1, help_row, bar_colours, shown);
}

// choice must already be 1..items.size(); nothing here checks it.
const OptionItem& item_at(const OptionBar& bar, int choice) { return bar.items[static_cast<std::size_t>(choice - 1)]; }

// The item drawn on the cell (its label with a blank each side), 0 when none is.
int item_under(const OptionBar& bar, int x, int y) {
    if (y != bar_row) return 0;
    for (std::size_t i = 0; i < bar.items.size(); ++i) {
        const OptionItem& item = bar.items[i];
        // Items are tried in order, so where two spans overlap the earlier item wins.
        if (within(x, item.column, static_cast<int>(item.label.size()) + 2)) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The first item whose label starts with the letter, 0 when none does.
int item_of_letter(const OptionBar& bar, std::uint8_t letter) {
    for (std::size_t i = 0; i < bar.items.size(); ++i) {
        const std::string_view label = bar.items[i].label;
        // The letter arrives upper-cased, so only a label whose first byte is that capital
        // matches: typing e or E finds a label beginning with E.
        if (!label.empty() && static_cast<std::uint8_t>(label.front()) == letter) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

int run_option_bar(Console& con, const OptionBar& bar, int highlighted) {
    const int count = static_cast<int>(bar.items.size());
    if (count == 0) return 0;
    // An out-of-range start falls back to item 1: with 5 items, 0 or 7 both give 1.
    int choice = highlighted < 1 || highlighted > count ? 1 : highlighted;
    const FocusScope focus(con);

    clear_area(con, {1, bar_row, 80, help_row}, bar_colours);
    write_at(con, 1, bar_row, bar_colours, std::string(78, ' '));
    for (const OptionItem& item : bar.items) draw_item(con, item, false);
    draw_item(con, item_at(bar, choice), true);
    show_help(con, item_at(bar, choice));

    // The wheel moves along the bar as Left and Right do.
    const MouseTerms mouse{.item_at = [&bar](int x, int y) { return item_under(bar, x, y); },
                           .wheel_up = keys::left,
                           .wheel_down = keys::right};
    for (;;) {
        const WidgetInput in = read_input(con, mouse);
        const std::uint8_t letter = text::upper_case_key(in.character());
        int next = choice;
        bool taken = false;
        // Pointing only moves the highlight; a click also takes the item it lands on.
        if (in.kind == WidgetInput::Kind::point || in.kind == WidgetInput::Kind::choose) {
            next = in.item;
            taken = in.kind == WidgetInput::Kind::choose;
        } else if (in.is(keys::left)) {
            // Left and Right wrap: with 4 items, Left on item 1 gives 4 and Right on item 4 gives
            // 1.
            next = choice == 1 ? count : choice - 1;
        } else if (in.is(keys::right)) {
            next = choice == count ? 1 : choice + 1;
        } else if (letter >= 'A' && letter <= 'Z') {
            const int lettered = item_of_letter(bar, letter);
            // A letter that starts no label is dropped here, so nothing is redrawn or taken.
            if (lettered == 0) continue;
            next = lettered;
            taken = true;
        } else if (in.is(keys::enter)) {
            taken = true;
        }
        // The old item is drawn plain before the new one is highlighted, so the focus mark ends on
        // the new item.
        if (next != choice) {
            draw_item(con, item_at(bar, choice), false);
            choice = next;
            draw_item(con, item_at(bar, choice), true);
            show_help(con, item_at(bar, choice));
        }
        if (taken) return choice;
    }
}

}  // namespace screen
