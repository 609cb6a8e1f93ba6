/*
 * Positions count from 1, and position p sits on row first_row + p - 1. choose_letter redraws the
 * whole column on every input, so the highlight follows the cursor. It maps the mouse to rows
 * through letter_at and finishes with a last redraw.
 */
#include "play/letter_labels.h"

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/widget_input.h"

namespace play {

using screen::Colour;

namespace {

constexpr screen::Colours highlighted{Colour::yellow, Colour::red};

}  // namespace

// Position 3 gives ' ', 'A' + 2, '.', which is " C.".
std::string letter_label(int position) { return std::string{' ', static_cast<char>('A' + position - 1), '.'}; }

// Wrapping with count 4: above 1 is 4, and below 4 is 1.
int letter_above(int position, int count) { return position <= 1 ? count : position - 1; }
int letter_below(int position, int count) { return position >= count ? 1 : position + 1; }

int letter_at(const LetterColumn& letters, int x, int y) {
    // With first_row 5, row 7 gives position 3. Rows outside 1..count, or an x outside the item's
    // width, give 0.
    const int position = y - letters.first_row + 1;
    if (position < 1 || position > letters.count || !screen::within(x, letters.column, letters.width)) return 0;
    return position;
}

void draw_letter_label(screen::Console& con, const LetterColumn& letters, int position, screen::Colours colours) {
    screen::write_at(con, letters.column, letters.first_row + position - 1, colours, letter_label(position));
}

void draw_letter_labels(screen::Console& con, const LetterColumn& letters, int cursor, const PositionState& state) {
    for (int i = 1; i <= letters.count; ++i)
        draw_letter_label(con, letters, i, i == cursor ? highlighted : letters.normal);
    // The focus is told only about a cursor on one of the labels; a state callback that is not set
    // gives no words.
    if (cursor >= 1 && cursor <= letters.count)
        screen::focus_item(con, letters.column, letters.first_row + cursor - 1, letters.width,
                           state ? state(cursor) : std::string());
}

int choose_letter(screen::Console& con, const LetterColumn& letters, int cursor, const OpenPosition& open,
                  const PositionState& state) {
    using Kind = screen::WidgetInput::Kind;
    const screen::MouseTerms mouse =
        screen::vertical_items([&letters](int x, int y) { return letter_at(letters, x, y); });
    const auto is_open = [&open](int position) { return !open || open(position); };
    const screen::FocusScope focus(con);
    for (;;) {
        draw_letter_labels(con, letters, cursor, state);
        const screen::WidgetInput in = screen::read_input(con, mouse);
        // Pointing and clicking both move the cursor to the row; only a click also counts as
        // choosing, through the test below.
        if (in.kind == Kind::point || in.kind == Kind::choose) cursor = in.item;
        else if (in.is(keys::up)) cursor = letter_above(cursor, letters.count);
        else if (in.is(keys::down)) cursor = letter_below(cursor, letters.count);
        const bool chosen = in.kind == Kind::choose || in.is(keys::enter);
        if (chosen && is_open(cursor)) break;
        // When Enter falls on a closed position, the cursor moves down one row. Pressing Enter
        // again keeps walking, wrapping at the end, until it reaches an open one.
        if (in.is(keys::enter)) cursor = letter_below(cursor, letters.count);
    }
    // The choice stands highlighted, whichever way it was made.
    draw_letter_labels(con, letters, cursor, state);
    return cursor;
}

}  // namespace play
