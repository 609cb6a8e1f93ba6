// The multiple-choice editor: the editor workflow with the multiple-choice form, its own
// help windows and those of the test editor, and its screen.
#pragma once
#include <string_view>

#include "author/editor_kind.h"
#include "screen/session.h"

namespace author {

// The description of the multiple-choice editor.
const EditorKind& choice_editor();

// Creates or changes the multiple-choice test in source_name (base name + ".mrc") until
// the author quits (in a header stage too), then compacts the source, moving the wrong
// responses up, and writes the play file (base name + ".MLT").
void edit_multiple_choice(screen::Session& session, std::string_view source_name);

}  // namespace author
