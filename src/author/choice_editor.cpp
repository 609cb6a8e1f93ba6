/*
 * Defines the multiple-choice question editor by filling in a general test-editor kind: a form
 * with one correct and four wrong response fields, the texts those fields edit, and the help
 * window each range of fields shows. run_editor does all the editing with it.
 */
#include "author/choice_editor.h"

#include "author/editor_workflow.h"
#include "author/test_editor_parts.h"

namespace author {

namespace {

constexpr std::array<FieldSpec, 5> response_entries{{
    {14, 8, 60, "Correct : "},
    {14, 9, 60, " Wrong1 : "},
    {14, 10, 60, " Wrong2 : "},
    {14, 11, 60, " Wrong3 : "},
    {14, 12, 60, " Wrong4 : "},
}};
constexpr auto choice_form = test_form_with(response_entries);

std::vector<std::string*> choice_texts(sets::QuestionRecord& record) {
    // std::get throws if the record does not hold a ChoiceRecord.
    sets::ChoiceRecord& choice = std::get<sets::ChoiceRecord>(record);
    // The order matters: correct first, then the wrong answers in order, to match the rows 8 to 12
    // of response_entries.
    std::vector<std::string*> own{&choice.correct};
    for (std::string& wrong : choice.wrong) own.push_back(&wrong);
    return test_form_texts(choice, own);
}

constexpr TextLine correct_help_lines[] = {
    {6, 11, "Enter the correct response here. When the Choices are presented, it"},
    {6, 12, "will be randomly placed among the incorrect responses."},
    {6, 14, "       Press any key or Mouse Right Button to continue."},
};
constexpr TextLine wrong_help_lines[] = {
    {4, 11, "Enter the incorrect responses here. When the Choices are presented, they"},
    {4, 12, "will be presented in random order together with the correct response."},
    {4, 14, "       Press any key or Mouse Right Button to continue."},
};
constexpr TextWindow correct_help = help_window({.left = 4, .top = 10, .right = 76, .bottom = 15}, correct_help_lines);
constexpr TextWindow wrong_help = help_window({.left = 2, .top = 10, .right = 78, .bottom = 15}, wrong_help_lines);

// Field ranges by index: 0 to 3 the question lines, 4 the correct response, 5 to 8 the four wrong
// ones, 9 the review key and 10 to 16 the review text.
constexpr EntryHelp choice_helps[] = {
    {0, 3, &question_lines_help}, {4, 4, &correct_help},       {5, 8, &wrong_help},
    {9, 9, &review_key_help},     {10, 16, &review_text_help},
};

// Every browsing pass draws the screen afresh, so nothing of the question before stays.
constexpr EditorKind multiple_choice =
    test_kind_editor(sets::SetKind::multiple_choice, " Multiple-Choice Question ", "The Multiple Choice Test",
                     choice_form, choice_texts, choice_helps, /*redraws_every_browse_pass=*/true);

}  // namespace

const EditorKind& choice_editor() { return multiple_choice; }

void edit_multiple_choice(screen::Session& session, std::string_view source_name) {
    run_editor(session, multiple_choice, source_name);
}

}  // namespace author
