#include "author/editors.h"

#include "author/quiz_editor.h"

namespace author {

const EditorKind* editor_of(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::quiz: return &quiz_editor();
        case sets::SetKind::test:
        case sets::SetKind::multiple_choice: break;
    }
    return nullptr;
}

}  // namespace author
