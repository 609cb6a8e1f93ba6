/*
 * Describes the test editor for run_editor. The answer and nine match entries are passed to
 * test_form_with to build test_form, and test_texts lists the record's strings in form order.
 * test_helps ties F1 on each entry range to a help window, some of them shared from
 * test_editor_parts.
 */
#include "author/test_editor.h"

#include "author/editor_workflow.h"
#include "author/test_editor_parts.h"

namespace author {

namespace {

// The answer and the matches show and accept fewer characters than they hold.
constexpr std::array<FieldSpec, 10> answer_and_match_entries{{
    {14, 8, 40, "  Answer: "},
    {14, 10, 15, "Match 1: "},
    {38, 10, 15, "2: "},
    {59, 10, 15, "3: "},
    {14, 11, 15, "Match 4: "},
    {38, 11, 15, "5: "},
    {59, 11, 15, "6: "},
    {14, 12, 15, "Match 7: "},
    {38, 12, 15, "8: "},
    {59, 12, 15, "9: "},
}};
constexpr auto test_form = test_form_with(answer_and_match_entries);

// std::get throws std::bad_variant_access unless the record holds a TestRecord; own follows
// answer_and_match_entries, the answer then each match, and is handed to test_form_texts with the
// record.
std::vector<std::string*> test_texts(sets::QuestionRecord& record) {
    sets::TestRecord& test = std::get<sets::TestRecord>(record);
    std::vector<std::string*> own{&test.answer};
    for (std::string& match : test.matches) own.push_back(&match);
    return test_form_texts(test, own);
}

constexpr TextLine answer_help_lines[] = {
    {5, 11, "This will be presented on screen after the question has been answered."},
    {5, 13, "          Press any key or Mouse Right Button to continue."},
};
constexpr TextLine matches_help_lines[] = {
    {5, 8, "When an answer is typed in, it will be considered correct if any of"},
    {5, 9, "these Matches are found within the answer.  For example if the answer"},
    {5, 10, "contains the word 'President' and a Match is 'resid', the answer"},
    {5, 11, "will be marked as correct. But the answer 'he is a resident' will"},
    {5, 12, "also be considered a correct response!"},
    {5, 14, "Blank spaces in both the answer and the Match are removed and both"},
    {5, 15, "are converted to UPPER case before the comparison is made."},
    {5, 17, "      Press any key or Mouse Right Button to continue."},
};
constexpr TextWindow answer_help = help_window({.left = 3, .top = 10, .right = 77, .bottom = 14}, answer_help_lines);
constexpr TextWindow matches_help = help_window({.left = 3, .top = 7, .right = 77, .bottom = 18}, matches_help_lines);

// By these ranges entries 0 to 3 are the question lines, 4 the answer, 5 to 13 the nine matches,
// 14 the review key and 15 to 21 the review text. So F1 on match 6, entry 10, shows matches_help.
constexpr EntryHelp test_helps[] = {
    {0, 3, &question_lines_help}, {4, 4, &answer_help},        {5, 13, &matches_help},
    {14, 14, &review_key_help},   {15, 21, &review_text_help},
};

constexpr EditorKind test =
    test_kind_editor(sets::SetKind::test, " Test Question ", "The Test", test_form, test_texts, test_helps,
                     /*redraws_every_browse_pass=*/false);

}  // namespace

const EditorKind& test_editor() { return test; }

void edit_test(screen::Session& session, std::string_view source_name) { run_editor(session, test, source_name); }

}  // namespace author
