/*
 * Describes the quiz editor as data for run_editor: a two-entry form, the question and answer
 * texts of a record in form order, one help window per entry, and the screen places in the
 * EditorKind.
 */
#include "author/quiz_editor.h"

#include "author/editor_workflow.h"

namespace author {

namespace {

constexpr FieldSpec quiz_form[] = {
    {19, 10, 50, "Question: "},
    {19, 14, 50, "  Answer: "},
};

// The record must hold a QuizRecord, or std::get throws std::bad_variant_access; the two pointers
// follow quiz_form, question then answer.
std::vector<std::string*> quiz_texts(sets::QuestionRecord& record) {
    sets::QuizRecord& quiz = std::get<sets::QuizRecord>(record);
    return {&quiz.question, &quiz.answer};
}

constexpr TextLine question_help_lines[] = {
    {5, 11, "This entry will also appear in a Menu when the option to Review the"},
    {5, 12, "Quiz items is chosen."},
    {5, 14, "         Press any key or Mouse Right Button to continue."},
};
constexpr TextLine answer_help_lines[] = {
    {5, 11, "This entry will be shown when the option to Review the Quiz items is"},
    {5, 12, "chosen, and the Question above is chosen at the Menu."},
    {5, 14, "         Press any key or Mouse Right Button to continue."},
};
// Both windows span columns 3 to 78 and rows 10 to 15, holding their lines on rows 11, 12 and 14.
constexpr TextWindow question_help =
    help_window({.left = 3, .top = 10, .right = 78, .bottom = 15}, question_help_lines);
constexpr TextWindow answer_help = help_window({.left = 3, .top = 10, .right = 78, .bottom = 15}, answer_help_lines);
// Entry 0 is the question and entry 1 the answer, as in quiz_form and quiz_texts.
constexpr EntryHelp quiz_helps[] = {{0, 0, &question_help}, {1, 1, &answer_help}};

constexpr EditorKind quiz{
    .kind = sets::SetKind::quiz,
    .screen_title = " Quiz Question ",
    .kind_text = "The quiz",
    .form = quiz_form,
    .texts = quiz_texts,
    .help = quiz_helps,
    .number = {.place = {9, 6}, .prefix = "Question # ", .blanks_when_adding = 15, .blanks_when_browsing = 13},
    .deleted_mark = {9, 7},
    .closing_note = nullptr,
    .sets_cursor_shape = true,
    .finishes_after_header_quit = false,
    .redraws_every_browse_pass = false,
};

}  // namespace

const EditorKind& quiz_editor() { return quiz; }

void edit_quiz(screen::Session& session, std::string_view source_name) { run_editor(session, quiz, source_name); }

}  // namespace author
