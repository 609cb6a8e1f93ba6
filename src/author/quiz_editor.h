// The quiz editor: the editor workflow with the quiz's form, help and screen.
#pragma once
#include <string_view>

#include "author/editor_kind.h"
#include "screen/session.h"

namespace author {

// The description of the quiz editor.
const EditorKind& quiz_editor();

// Creates or changes the quiz in source_name (base name + ".QRC") until the author
// quits, then compacts the source and writes the play file (base name + ".qiz").
void edit_quiz(screen::Session& session, std::string_view source_name);

}  // namespace author
