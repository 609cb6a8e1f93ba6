// The one editor workflow of every kind of set, driven by the kind's description
// (editor_kind.h): open the source file, pass the header stages, add questions and
// browse them to change, delete or undelete them, and on leaving compact the source
// and write the play file from it.
#pragma once
#include <cstdint>
#include <string_view>

#include "author/editor_kind.h"
#include "screen/option_bar.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"

namespace author {

// The most questions a set holds, deleted ones included until the source is compacted.
inline constexpr std::int32_t most_questions = 100;

// The editor bar (Add, Edit, Quit) and the question bar of browsing (Update, Next,
// Previous, First, Last, Question #, Delete, Exit), shared by every kind.
const screen::OptionBar& editor_bar();
const screen::OptionBar& question_bar();

// Runs the editor of the kind on the source file source_name (base name + source
// extension), creating it with the default header when it is new, to its end.
void run_editor(screen::Session& session, const EditorKind& editor, std::string_view source_name);

// One new question through the form; F10 appends it to the file and adds 1 to count,
// Esc writes nothing.
void add_question(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t& count);
// Shows question after question (from question 1) with the question bar until Exit.
void browse_questions(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t count);
// Edits the question shown as question n through the form; F10 writes it back. A deleted
// question is never written: changes confirmed to it are refused with a message, and
// browsing then shows it as the file holds it.
void update_question(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t n,
                     sets::QuestionRecord& record);

}  // namespace author
