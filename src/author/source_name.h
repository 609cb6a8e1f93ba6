// The file-name prompt of the editors: which source file of a kind to create or edit.
#pragma once
#include <string>
#include <string_view>

#include "screen/session.h"
#include "sets/records.h"

namespace author {

// The base name a typed name stands for, safe to name a file in the working directory:
// any directory part (up to the last "/" or "\", which also takes "..") is dropped, the
// name is cut at its first "." and blanks around it go. "../x" gives "x", " CAP.QRC"
// gives "CAP"; a name of nothing but those parts gives "".
std::string safe_base_name(std::string_view name);

// Asks for the name of a source file of the kind in a window over the current screen.
// Only Enter or Esc end the prompt. A typed name with a wildcard or a control character
// is refused with a one-line message under the field, and the prompt asks again. A typed
// name is made safe (safe_base_name) and stored in UTF-8 with the kind's source extension
// (".QRC", ".trc", ".mrc"). An empty name lists the kind's source files to choose from
// when there are any; the file chosen is returned exactly as it is named in the directory,
// whatever dots, blanks or case its name holds. "" when the author gave no name.
std::string ask_source_name(screen::Session& session, sets::SetKind kind);

}  // namespace author
