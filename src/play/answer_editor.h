// The answer editor of a test question: a 60-character answer typed on row 13. It is a
// key policy over the line-editing buffer: only Enter ends it, Esc (or the right button)
// empties the answer, typed characters go in, and every other key and mouse action
// leaves the answer as it is.
#pragma once
#include <string>

#include "screen/console.h"
#include "screen/line_buffer.h"
#include "screen/widget_input.h"

namespace play {

constexpr int answer_width = 60;

class AnswerEditor {
public:
    // What a key did, and so what the screen needs.
    enum class Effect {
        none,         // nothing changed
        moved,        // the cursor moved
        rewritten,    // the answer changed: the whole field is written again
        insert_mode,  // insert was toggled
        emptied,      // Esc: the answer is empty and the cursor at its start; the field is not redrawn
        refused,      // a character that code page 437 lacks: nothing changed, the beep sounds
        ended,        // Enter
    };

    AnswerEditor();

    Effect press(const screen::WidgetInput& in);

    // The answer as it stands: 60 characters, or empty after Esc until it is edited again.
    std::string answer() const;
    // Characters before the cursor (0 .. 59).
    int position() const { return line_.position(); }
    bool inserting() const { return line_.inserting(); }
    const std::string& field() const { return line_.text(); }

private:
    // After Esc the answer is empty; a key that edits or moves starts it again as 60
    // blanks, from the start of the field.
    bool restart_after_esc();

    screen::LineBuffer line_;
    bool emptied_ = false;
};

// Edits an answer of 60 blanks at column 10, row 13 in the current colours, with the
// typing help on rows 24 and 25, until Enter; the cursor is hidden afterwards.
std::string read_answer(screen::Console& con);

}  // namespace play
