// The editors there are, by kind of set.
#pragma once
#include "author/editor_kind.h"

namespace author {

// The description of the kind's editor, or nullptr while that kind has none.
const EditorKind* editor_of(sets::SetKind kind);

}  // namespace author
