// A column of letter labels (" A.", " B." ...), one per row, with the highlight the
// player moves over them: the quiz page's questions and answers and the responses of a
// multiple-choice question.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "screen/colours.h"
#include "screen/console.h"

namespace play {

struct LetterColumn {
    int column = 1;          // of the labels' first character
    int first_row = 1;       // of label A
    int count = 0;           // labels A .. the count-th letter
    screen::Colours normal;  // colours of a label that is not highlighted
    int width = 3;           // columns of a row, from the label on, that make up its item
};

// " A." for position 1, " B." for 2 ...
std::string letter_label(int position);
// The position above (the last above the first) and below (the first below the last).
int letter_above(int position, int count);
int letter_below(int position, int count);

// The position whose row holds the cell, 0 when none does.
int letter_at(const LetterColumn& letters, int x, int y);

// What a position is beyond its text that only the colours of its row show, in words
// ("answered"), for the focus that comes to it; none or empty: nothing more.
using PositionState = std::function<std::string(int position)>;

// Writes a label in the given colours, and every label with the one at `cursor`
// highlighted (yellow on red), telling the focus the cursor's state.
void draw_letter_label(screen::Console& con, const LetterColumn& letters, int position, screen::Colours colours);
void draw_letter_labels(screen::Console& con, const LetterColumn& letters, int cursor, const PositionState& state = {});

// Whether a position may be chosen; a chooser without one takes every position.
using OpenPosition = std::function<bool(int position)>;

// Moves the highlight from `cursor` with Up and Down (and the wheel), wrapping around,
// or onto the row under the pointer, until Enter or a click on a row chooses an open
// position; returns it, shown highlighted. Enter on a position that is not open moves
// down instead; a click on one only highlights it.
int choose_letter(screen::Console& con, const LetterColumn& letters, int cursor, const OpenPosition& open = {},
                  const PositionState& state = {});

}  // namespace play
