// What makes the editor of one kind of set: the one editor workflow (editor_workflow.h)
// runs every kind from such a description, so the kinds differ only in data.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "author/forms.h"
#include "author/help_windows.h"
#include "sets/records.h"

namespace author {

// A screen position, 1-based.
struct Place {
    int column;
    int row;
};

// Where and how the number of the question on the form is written (yellow on blue):
// `blanks` blanks from the place, then the prefix and the number from the place again.
struct NumberMark {
    Place place;
    std::string_view prefix;   // "Question # ", "# "
    int blanks_when_adding;    // before the number of a question being added
    int blanks_when_browsing;  // before the number of a question being browsed
};

// The texts of a question that the form edits, one per form entry, in the form's order.
using QuestionTexts = std::vector<std::string*> (*)(sets::QuestionRecord& record);

struct EditorKind {
    sets::SetKind kind;
    std::string_view screen_title;    // the frame title of the question screens
    std::string_view kind_text;       // the first line of the set information box
    std::span<const FieldSpec> form;  // the question form
    QuestionTexts texts;              // what each entry of the form edits
    std::span<const EntryHelp> help;  // the F1 help window of each entry
    NumberMark number;
    Place deleted_mark;  // where "DELETED" stands
    // Shown while the source is compacted and the play file written; nullptr for none.
    const TextWindow* closing_note;
    // Whether the editor hides and shows the cursor as it goes (otherwise the cursor
    // stays as the main menu left it).
    bool sets_cursor_shape;
    // Whether leaving in a header stage still compacts the source and writes the play file.
    bool finishes_after_header_quit;
    // Whether browsing draws the question screen afresh on every pass (otherwise once,
    // with only the values, number and mark redrawn).
    bool redraws_every_browse_pass;
};

}  // namespace author
