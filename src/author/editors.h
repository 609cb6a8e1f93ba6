// The editors there are, by kind of set.
#pragma once
#include "author/editor_kind.h"

namespace author {

// The description of the kind's editor (never nullptr for a kind there is).
const EditorKind* editor_of(sets::SetKind kind);

}  // namespace author
