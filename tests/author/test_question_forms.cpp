// What the three editors' question forms have in common, case by case: the order in
// which Enter, Up and Down visit the entries, how many characters each entry takes, and
// the question number that browsing leaves on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "author/choice_editor.h"
#include "author/editor_scenario.h"
#include "author/editor_workflow.h"
#include "author/quiz_editor.h"
#include "author/test_editor.h"
#include "platform/keys.h"
#include "sets/quiz_set_files.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::screen_shows;

using namespace editor_scenario;
using EditorOf = const author::EditorKind& (*)();

std::string source_of(const author::EditorKind& editor) { return sets::source_file_name("SET", editor.kind); }

// The header stages of the editor's kind passed with Continue.
void pass_header_stages(Scenario& s, const author::EditorKind& editor) {
    // Quiz sets have no review question. Test and multiple-choice sets have it, and it is answered
    // 'n' so the question's form comes next.
    if (editor.kind == sets::SetKind::quiz) s.keys(header_stages());
    else s.keys(header_stages_answering('n'));
}

// Moves from the first entry of a form: Down `moves` times, or Up -moves times.
void move_from_first_entry(Scenario& s, int moves) {
    // Negative moves go Up, which wraps from the first entry to the last; -1 reaches the last
    // entry.
    for (int i = 0; i < std::abs(moves); ++i) s.keys({moves > 0 ? keys::down : keys::up});
}

// The texts of question 1 of the source, one per form entry.
std::vector<std::string> first_question_texts(const Scenario& s, const author::EditorKind& editor) {
    // The source is reopened after the editor has run, so these texts are what was saved.
    sets::SetFile file = sets::SetFile::open(s.tm.files, source_of(editor), editor.kind);
    sets::QuestionRecord record = sets::read_question(file, 1);
    std::vector<std::string> texts;
    // editor.texts gives the record's texts in form-entry order, so index i belongs to form entry
    // i.
    for (const std::string* text : editor.texts(record)) texts.push_back(*text);
    return texts;
}

// --- Form order -----------------------------------------------------------------------

struct OrderCase {
    const char* name;
    EditorOf editor;
    // Counted from entry 0; negative counts go Up, wrapping to the end.
    int moves;          // to the entry the key is pressed on
    platform::Key key;  // Enter, Up or Down
    std::size_t lands;  // the entry it leads to
};

class FormOrder : public ::testing::TestWithParam<OrderCase> {};

// Only "X" is typed after the key, so the one entry that holds it is the entry the key led to.
TEST_P(FormOrder, TheKeyLeadsToTheNextEntryInTableOrderWrappingAround) {
    const OrderCase& c = GetParam();
    const author::EditorKind& editor = c.editor();
    Scenario s;
    pass_header_stages(s, editor);
    s.keys({'a'});
    move_from_first_entry(s, c.moves);
    s.keys({c.key}).text("X").keys({keys::f10, 'q'});
    author::run_editor(s.session, editor, source_of(editor));
    const std::vector<std::string> texts = first_question_texts(s, editor);
    // There is one text per entry, so an index found below is an entry number.
    ASSERT_EQ(texts.size(), editor.form.size());
    const auto typed = std::find(texts.begin(), texts.end(), "X");
    ASSERT_NE(typed, texts.end());
    EXPECT_EQ(static_cast<std::size_t>(typed - texts.begin()), c.lands);
    // Exactly one entry holds text, so the key moved the cursor without typing into any other
    // entry.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); }), 1);
}

// Short names for the keys used in the cases below.
const platform::Key down = keys::down, up = keys::up, enter = keys::enter;

// Example, TestDownFromNineToKey: 13 Downs reach entry 13, and one more Down lands on 14.
// TestUpFromQuestionToTheLastTextLine shows that Up from entry 0 wraps to entry 21, the test
// form's last. The choice form's last is 16. The quiz form has two entries, so Up from the
// question lands on the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormOrder,
    ::testing::Values(OrderCase{"TestDownFromNineToKey", author::test_editor, 13, down, 14},
                      OrderCase{"TestEnterFromNineToKey", author::test_editor, 13, enter, 14},
                      OrderCase{"TestUpFromQuestionToTheLastTextLine", author::test_editor, 0, up, 21},
                      OrderCase{"TestDownFromTheLastTextLineToQuestion", author::test_editor, -1, down, 0},
                      OrderCase{"TestUpFromTheFirstMatchToTheAnswer", author::test_editor, 5, up, 4},
                      OrderCase{"TestDownFromThreeToMatchFour", author::test_editor, 7, down, 8},
                      OrderCase{"ChoiceDownFromWrongFourToKey", author::choice_editor, 8, down, 9},
                      OrderCase{"ChoiceUpFromQuestionToTheLastTextLine", author::choice_editor, 0, up, 16},
                      OrderCase{"ChoiceEnterFromTheLastTextLineToQuestion", author::choice_editor, -1, enter, 0},
                      OrderCase{"QuizUpFromQuestionToAnswer", author::quiz_editor, 0, up, 1}),
    testing_support::case_name);

// --- Widths ---------------------------------------------------------------------------

struct WidthCase {
    const char* name;
    EditorOf editor;
    int moves;  // to the entry
    // typed is the number of characters typed into the entry; kept is how many the entry holds
    // afterwards, and so its width.
    std::size_t typed;
    std::size_t kept;
};

class EntryWidths : public ::testing::TestWithParam<WidthCase> {};

// Characters beyond the entry's width are refused one by one, each with a beep, and the entry
// keeps the first ones.
TEST_P(EntryWidths, AnEntryTakesAsManyCharactersAsItShowsAndBeepsAtTheRest) {
    const WidthCase& c = GetParam();
    const author::EditorKind& editor = c.editor();
    std::string typed;
    // The letters cycle from 'a' to 'z', so the kept prefix shows which characters were taken.
    for (std::size_t i = 0; i < c.typed; ++i) typed.push_back(static_cast<char>('a' + i % 26));
    Scenario s;
    pass_header_stages(s, editor);
    s.keys({'a'});
    move_from_first_entry(s, c.moves);
    s.text(typed).keys({keys::f10, 'q'});
    author::run_editor(s.session, editor, source_of(editor));
    const std::vector<std::string> texts = first_question_texts(s, editor);
    // Negative moves count from the end: with the test form's 22 texts, -1 is entry 21.
    const int entry_number = c.moves >= 0 ? c.moves : static_cast<int>(texts.size()) + c.moves;
    const std::size_t entry = static_cast<std::size_t>(entry_number);
    EXPECT_EQ(texts.at(entry), typed.substr(0, c.kept));
    // One beep per refused character. Example, TestAnswerFortyOfItsSixty: 45 typed, 40 kept, 5
    // beeps.
    EXPECT_EQ(s.beeps(), static_cast<int>(c.typed - c.kept));
    // The form table's width must agree with what was kept.
    EXPECT_EQ(static_cast<std::size_t>(editor.form[entry].width), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryWidths,
    ::testing::Values(WidthCase{"TestQuestionLineSixty", author::test_editor, 0, 62, 60},
                      WidthCase{"TestAnswerFortyOfItsSixty", author::test_editor, 4, 45, 40},
                      WidthCase{"TestFirstMatchFifteenOfItsTwenty", author::test_editor, 5, 18, 15},
                      WidthCase{"TestNinthMatchFifteenOfItsTwenty", author::test_editor, 13, 20, 15},
                      WidthCase{"TestReviewKeyForty", author::test_editor, 14, 42, 40},
                      WidthCase{"TestLastTextLineSixtyFive", author::test_editor, -1, 67, 65},
                      WidthCase{"ChoiceCorrectSixty", author::choice_editor, 4, 62, 60},
                      WidthCase{"ChoiceFirstWrongSixty", author::choice_editor, 5, 61, 60},
                      WidthCase{"ChoiceReviewKeyForty", author::choice_editor, 9, 41, 40},
                      WidthCase{"ChoiceLastTextLineSixtyFive", author::choice_editor, -1, 66, 65},
                      WidthCase{"QuizAnswerFifty", author::quiz_editor, 1, 52, 50}),
    testing_support::case_name);

// --- The question number while browsing ----------------------------------------------

std::vector<Bytes> numbered_tests(int first, int last) {
    // Each test record has one line "Question k" and one match "M".
    std::vector<Bytes> questions;
    for (int k = first; k <= last; ++k)
        questions.push_back(test_record({.lines = {"Question " + std::to_string(k)}, .matches = {"M"}}));
    return questions;
}

struct NumberCase {
    const char* name;
    EditorOf editor;
    int count;
    // The mark is the question-number text the form shows at this cell.
    int column, row;       // where the number's mark starts
    std::string last;      // the mark of the last question
    std::string previous;  // of the one before, over the same cells
};

class BrowsedNumber : public ::testing::TestWithParam<NumberCase> {};

// Going from the last question to the one before must blank the cells that only the longer number
// used.
TEST_P(BrowsedNumber, AShorterNumberLeavesNothingOfTheLongerOne) {
    const NumberCase& c = GetParam();
    const author::EditorKind& editor = c.editor();
    Scenario s;
    const std::string source = source_of(editor);
    // The source holds c.count questions of the editor's kind, numbered from 1.
    switch (editor.kind) {
        case sets::SetKind::quiz: s.write_file(source, quiz_source({}, numbered_questions(1, c.count))); break;
        case sets::SetKind::test: s.write_file(source, test_source({}, numbered_tests(1, c.count))); break;
        case sets::SetKind::multiple_choice:
            s.write_file(source, choice_source({}, numbered_choices(1, c.count)));
            break;
    }
    pass_header_stages(s, editor);
    // The first shot shows the last question's mark and the second the previous one's; 'e', 'q'
    // then leave the form and the editor.
    s.keys({'e', 'l'}).shot().keys({'p'}).shot().keys({'e', 'q'});
    author::run_editor(s.session, editor, source);
    // The last cell of the longer mark: "# 100" at column 3 ends at column 7.
    const int last_column = c.column + static_cast<int>(c.last.size()) - 1;
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = c.column, .top = c.row, .text = {c.last}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = c.column, .top = c.row, .text = {c.previous}}));
    // The cell the shorter number leaves blank keeps the mark's yellow on blue.
    EXPECT_TRUE(screen_shows(
        s.shot_at(1),
        {.left = last_column, .top = c.row, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
}

// QuizHundredToNinetyNine: "Question # 100" at column 9 of row 6 becomes "Question # 99 ", with
// the last cell blanked.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowsedNumber,
    ::testing::Values(NumberCase{"ChoiceTenToNine", author::choice_editor, 10, 3, 4, "# 10", "# 9 "},
                      NumberCase{"ChoiceHundredToNinetyNine", author::choice_editor, 100, 3, 4, "# 100", "# 99 "},
                      NumberCase{"TestTenToNine", author::test_editor, 10, 3, 4, "# 10", "# 9 "},
                      NumberCase{"TestHundredToNinetyNine", author::test_editor, 100, 3, 4, "# 100", "# 99 "},
                      NumberCase{"QuizHundredToNinetyNine", author::quiz_editor, 100, 9, 6, "Question # 100",
                                 "Question # 99 "}),
    testing_support::case_name);

}  // namespace
