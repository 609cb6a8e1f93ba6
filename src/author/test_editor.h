// The test editor: the editor workflow with the test's form, help and screen.
#pragma once
#include <string_view>

#include "author/editor_kind.h"
#include "screen/session.h"

namespace author {

// The description of the test editor.
const EditorKind& test_editor();

// Creates or changes the test in source_name (base name + ".trc") until the author quits
// (in a header stage too), then compacts the source and writes the play file (base name
// + ".tst") with its matches as the player compares them.
void edit_test(screen::Session& session, std::string_view source_name);

}  // namespace author
