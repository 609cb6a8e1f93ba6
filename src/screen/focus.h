// Where the focus is, told to the console for a display that says the screen rather than
// paints it (display.h): each widget reports its highlighted item or the field being
// edited where it draws the highlight, so that nothing need guess it from the colours.
// Positions are screen cells from 1, 1 at the top left.
#pragma once
#include <string>
#include <string_view>

#include "screen/console.h"

namespace screen {

// The highlighted item: `width` cells from (x, y), its label and text, and what it is
// beyond them that only its colours show, in words ("answered"; empty: nothing more).
void focus_item(Console& con, int x, int y, int width, std::string_view state = {});
// The field being edited: `width` cells from (x, y), and the label it is known by.
void focus_field(Console& con, int x, int y, int width, std::string_view label);

// The prompt that stands before a field on its row: the text left of column x, back to
// a run of blanks, a frame or shade, or the screen's edge ("Enter filename :" for the
// field after "  Enter filename : ").
std::string label_before(const Console& con, int x, int y);

// The label of line `line` (from 1) of a text that runs over several fields, the first
// of them labelled `label`: "Question", then "Question line 2" ...
std::string line_label(std::string_view label, int line);

// Held by a widget while it runs: the focus reported before it comes back when it ends
// (none, outside any widget), so that no wait after it says a focus that has gone.
class FocusScope {
public:
    explicit FocusScope(Console& con) : con_(con), before_(con.focus()) {}
    ~FocusScope() { con_.set_focus(before_); }
    FocusScope(const FocusScope&) = delete;
    FocusScope& operator=(const FocusScope&) = delete;

private:
    Console& con_;
    platform::Focus before_;
};

}  // namespace screen
