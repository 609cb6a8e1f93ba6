// What the multiple-choice editor shares with the test editor: the question's four lines
// at the top of the form and the review key and text at the bottom, with their help
// windows; the closing note; and the way both run the editor workflow.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "author/editor_kind.h"
#include "author/help_windows.h"

namespace author {

// The question's four lines at the top of the form; the review key and the seven lines
// of review text at the bottom.
inline constexpr auto question_line_entries = stacked_entries<4>(14, 3, 60, "Question: ", "          ");
inline constexpr std::array<FieldSpec, 1> review_key_entry{{{10, 14, 40, "Key : "}}};
inline constexpr auto review_text_entries = stacked_entries<7>(10, 16, 65, "Text: ", "      ");

// The question lines, the entries of a kind's own and the review entries, as one form.
template <std::size_t Own>
constexpr auto test_form_with(const std::array<FieldSpec, Own>& own) {
    return joined_entries(question_line_entries, own, review_key_entry, review_text_entries);
}

// The texts such a form edits: the record's question lines, then `own`, then its review
// key and review text.
template <typename Record>
std::vector<std::string*> test_form_texts(Record& record, std::span<std::string* const> own) {
    std::vector<std::string*> texts;
    for (std::string& line : record.question_lines) texts.push_back(&line);
    texts.insert(texts.end(), own.begin(), own.end());
    texts.push_back(&record.review_key);
    for (std::string& line : record.review_text) texts.push_back(&line);
    return texts;
}

extern const TextWindow question_lines_help;
extern const TextWindow review_key_help;
extern const TextWindow review_text_help;
// "Creating test. Please wait ...... ", shown while the source is compacted and the play
// file written.
extern const TextWindow creating_test_note;

// The description of the editor of tests or multiple-choice tests from what differs
// between them. Both leave the cursor as the main menu left it, write "# n" at (3,4)
// after four blanks and "DELETED" at (3,5), and compact and publish under the closing
// note also when the author quits in a header stage.
constexpr EditorKind test_kind_editor(sets::SetKind kind, std::string_view screen_title, std::string_view kind_text,
                                      std::span<const FieldSpec> form, QuestionTexts texts,
                                      std::span<const EntryHelp> help, bool redraws_every_browse_pass) {
    return {
        .kind = kind,
        .screen_title = screen_title,
        .kind_text = kind_text,
        .form = form,
        .texts = texts,
        .help = help,
        .number = {.place = {3, 4}, .prefix = "# ", .blanks_when_adding = 4, .blanks_when_browsing = 4},
        .deleted_mark = {3, 5},
        .closing_note = &creating_test_note,
        .sets_cursor_shape = false,
        .finishes_after_header_quit = true,
        .redraws_every_browse_pass = redraws_every_browse_pass,
    };
}

}  // namespace author
