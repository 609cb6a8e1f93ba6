/*
 * Maps each kind of set to the description of its editor, which the editor workflow runs.
 */
#include "author/editors.h"

#include "author/choice_editor.h"
#include "author/quiz_editor.h"
#include "author/test_editor.h"

namespace author {

const EditorKind* editor_of(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::quiz: return &quiz_editor();
        case sets::SetKind::test: return &test_editor();
        case sets::SetKind::multiple_choice: return &choice_editor();
    }
    // Reached only for a value that names none of the three kinds.
    return nullptr;
}

}  // namespace author
