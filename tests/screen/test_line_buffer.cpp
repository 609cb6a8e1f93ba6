/*
 * Drives screen::LineBuffer, an editable one-line text field, through scripted sequences of edits
 * and checks the resulting text and cursor position. Each case is a list of Step values that
 * apply() maps one to one onto LineBuffer methods. The lists are built by joining typed() runs and
 * S{} lists with operator+. Fixed buffers take their width from the starting text and keep their
 * length through inserts and deletes, padding with a blank or dropping the last character. Growing
 * buffers shorten and lengthen up to a width and let the cursor stand one past the text. A last
 * test runs a mixed sequence over several fixed texts and asserts the width and cursor bounds
 * after every step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/line_buffer.h"
#include "support/case_name.h"

namespace {

using screen::LineBuffer;

// Each enumerator names one LineBuffer method, and apply() is the only place that maps them. A new
// operation needs both an enumerator here and a case there.
enum class Op {
    left,
    right,
    home,
    end_of_text,
    end_of_words,
    insert_mode,
    type,
    del,
    del_unless_blank,
    backspace,
    cut,
    clear,
    move_to
};

// Giving ch a default of 0 lets the named steps below be written as just {Op::x}. A move_to
// position is stored in a char, so it must fit that range, as 7 does in
// MoveToIsKeptInsideTheField.
struct Step {
    Op op;
    char ch = 0;  // the character typed, or the position moved to
};

// Turns each character into its own type step, so typed("XY") is two keystrokes, each going
// through overtype or insert in turn.
std::vector<Step> typed(std::string_view text) {
    std::vector<Step> steps;
    for (const char ch : text) steps.push_back({Op::type, ch});
    return steps;
}

// Takes the left list by value and appends to the copy, so S{right} + typed("X") builds a new list
// and leaves the named constants unchanged.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void apply(LineBuffer& line, const Step& step) {
    switch (step.op) {
        case Op::left: line.left(); break;
        case Op::right: line.right(); break;
        case Op::home: line.home(); break;
        case Op::end_of_text: line.end_of_text(); break;
        case Op::end_of_words: line.end_of_words(); break;
        case Op::insert_mode: line.toggle_insert(); break;
        case Op::type: line.type(step.ch); break;
        case Op::del: line.delete_at_cursor(); break;
        case Op::del_unless_blank: line.delete_unless_blank(); break;
        case Op::backspace: line.backspace(); break;
        case Op::cut: line.cut_from_cursor(); break;
        case Op::clear: line.clear(); break;
        case Op::move_to: line.move_to(step.ch); break;
    }
}

struct BufferCase {
    const char* name;
    // Chooses between LineBuffer::fixed(text) and LineBuffer::growing(text, width).
    bool fixed;
    std::string text;
    int width;  // growing buffers only
    std::vector<Step> steps;
    std::string result;
    int position;
};

class LineBufferEdits : public ::testing::TestWithParam<BufferCase> {};

TEST_P(LineBufferEdits, GivesTheTextAndPosition) {
    const BufferCase& c = GetParam();
    // A fixed buffer takes its width from the starting text, so the 0 given as width in
    // fixed_cases is never read.
    LineBuffer line = c.fixed ? LineBuffer::fixed(c.text) : LineBuffer::growing(c.text, c.width);
    for (const Step& step : c.steps) apply(line, step);
    EXPECT_EQ(line.text(), c.result);
    EXPECT_EQ(line.position(), c.position);
}

// Single steps are named so that the tables read as key sequences. Only move_to needs an argument,
// and it is written inline.
const Step left{Op::left}, right{Op::right}, home{Op::home}, end_of_text{Op::end_of_text},
    end_of_words{Op::end_of_words}, insert_mode{Op::insert_mode}, del{Op::del}, backspace{Op::backspace}, cut{Op::cut},
    clear{Op::clear}, del_unless_blank{Op::del_unless_blank};
using S = std::vector<Step>;

// In InsertDropsTheLastCharacter, the cursor moves to 1, X is inserted there, BCDEFGH shifts right
// and H falls off to keep 8 characters, leaving the cursor at 2. In
// OvertypeStaysOnTheLastPosition, X replaces A and Y replaces B, and the cursor stays on 1, so Z
// overwrites Y. After clear, typing refills the field up to its width of 3: X, Y and Z fill
// positions 0 to 2, and W then overwrites Z on the last position, giving "XYW".
const BufferCase fixed_cases[] = {
    {"OvertypeReplacesAndMovesRight", true, "ABC", 0, typed("X"), "XBC", 1},
    {"OvertypeStaysOnTheLastPosition", true, "AB", 0, typed("XYZ"), "XZ", 1},
    {"InsertDropsTheLastCharacter", true, "ABCDEFGH", 0, S{right, insert_mode} + typed("X"), "AXBCDEFG", 2},
    {"InsertOnTheLastPosition", true, "ABC", 0, S{end_of_text, insert_mode} + typed("XY"), "ABY", 2},
    {"DeleteClosesUpAndEndsWithABlank", true, "ABCDEFGH", 0, S{del}, "BCDEFGH ", 0},
    {"DeleteOnABlankJoinsTheWords", true, "AB CDEFG", 0, S{right, right, del}, "ABCDEFG ", 2},
    {"DeleteOnTheLastPosition", true, "ABCD", 0, S{end_of_text, del}, "ABC ", 3},
    {"DeleteUnlessBlankClosesUpOverACharacter", true, "AB CDEFG", 0, S{right, del_unless_blank}, "A CDEFG ", 1},
    {"DeleteUnlessBlankKeepsABlankAndBlanksTheEnd", true, "AB CDEFG", 0, S{right, right, del_unless_blank}, "AB CDEF ",
     2},
    {"DeleteUnlessBlankAfterClearLeavesItEmpty", true, "ABC", 0, S{clear, del_unless_blank}, "", 0},
    {"BackspaceAtTheStartDoesNothing", true, "ABC", 0, S{backspace}, "ABC", 0},
    {"BackspaceRemovesTheCharacterBefore", true, "ABCD", 0, S{right, right, backspace}, "ACD ", 1},
    {"EndOfWordsAfterTheLastNonBlank", true, "AB      ", 0, S{end_of_words}, "AB      ", 2},
    {"EndOfWordsOnAFullTextIsTheLastPosition", true, "ABCDEFGH", 0, S{end_of_words}, "ABCDEFGH", 7},
    {"EndOfWordsOnBlanksIsTheStart", true, "    ", 0, S{right, right, end_of_words}, "    ", 0},
    {"RightStopsOnTheLastCharacter", true, "ABC", 0, S{right, right, right, right}, "ABC", 2},
    {"LeftStopsAtTheStart", true, "ABC", 0, S{right, left, left}, "ABC", 0},
    {"HomeGoesToTheStart", true, "ABC", 0, S{right, right, home}, "ABC", 0},
    {"MoveToIsKeptInsideTheField", true, "ABC", 0, S{{Op::move_to, 7}}, "ABC", 2},
    {"CutFromCursorBlanksTheRest", true, "ABCDE", 0, S{right, right, cut}, "AB   ", 2},
    {"ClearEmptiesTheText", true, "ABC", 0, S{right, clear}, "", 0},
    {"AfterClearTypingRefillsUpToTheWidth", true, "ABC", 0, S{clear} + typed("XYZW"), "XYW", 2},
    {"AfterClearAndAMoveTypingAddsAtTheEnd", true, "ABC", 0, S{clear, right, right, insert_mode} + typed("X"), "X", 2},
    {"EmptyFieldTakesNothing", true, "", 0, typed("X") + S{del, backspace, right, insert_mode} + typed("Y"), "", 0},
};

// In ATextLongerThanTheWidthLosesOneCharacterPerInsert, seven characters start in a width of 5,
// and an insert drops only the last one ("XABCDEF") instead of cutting the text to the width. In
// DeleteAfterTheTextDoesNothing, the cursor ends at 3, one past "ABC".
const BufferCase growing_cases[] = {
    {"TypingAddsUntilFull", false, "", 3, typed("ABCD"), "ABC", 3},
    {"InsertIntoAFullTextDropsItsLast", false, "ABC", 3, S{insert_mode} + typed("X"), "XAB", 1},
    {"InsertInTheMiddle", false, "AC", 5, S{right, insert_mode} + typed("B"), "ABC", 2},
    {"CursorMayStandAfterTheText", false, "AB", 5, S{right, right, right}, "AB", 2},
    {"DeleteShortensTheText", false, "ABC", 5, S{del}, "BC", 0},
    {"DeleteAfterTheTextDoesNothing", false, "ABC", 5, S{end_of_text, del}, "ABC", 3},
    {"DeleteUnlessBlankKeepsTheLengthOnABlank", false, "A B", 5, S{right, del_unless_blank}, "A B", 1},
    {"BackspaceAtTheEndTakesTheLast", false, "ABC", 5, S{end_of_text, backspace}, "AB", 2},
    {"CutFromCursorShortensTheText", false, "ABCDE", 5, S{right, right, cut}, "AB", 2},
    {"EndOfTextCountsTrailingBlanks", false, "AB  ", 6, S{end_of_text}, "AB  ", 4},
    {"EndOfWordsSkipsTrailingBlanks", false, "AB  ", 6, S{end_of_words}, "AB  ", 2},
    {"ClearThenTypeStartsAfresh", false, "ABC", 5, S{end_of_text, clear} + typed("Z"), "Z", 1},
    {"ATextLongerThanTheWidthLosesOneCharacterPerInsert", false, "ABCDEFG", 5, S{insert_mode} + typed("X"), "XABCDEF",
     1},
};

using testing_support::case_name;

// The same test body runs both tables. case_name turns each case's name field into the test name,
// so names must be unique within a table.
INSTANTIATE_TEST_SUITE_P(Fixed, LineBufferEdits, ::testing::ValuesIn(fixed_cases), case_name);
INSTANTIATE_TEST_SUITE_P(Growing, LineBufferEdits, ::testing::ValuesIn(growing_cases), case_name);

// The sequence leaves out clear: after clear a fixed field's text is empty, as ClearEmptiesTheText
// shows, so its length would no longer equal its width.
TEST(LineBuffer, AFixedFieldKeepsItsWidthThroughEveryEdit) {
    const S every_edit = S{right, insert_mode} + typed("XY") + S{del, backspace, end_of_words, cut, left, insert_mode} +
                         typed("Z") + S{end_of_text, del, home, backspace};
    // "A" is a one-cell field whose last_position is 0, and "A B  C  " puts blanks inside and
    // after the words for end_of_words and cut to meet.
    for (const std::string text : {"A", "ABCD", "A B  C  "}) {
        LineBuffer line = LineBuffer::fixed(text);
        for (const Step& step : every_edit) {
            apply(line, step);
            // ASSERT stops at the first failing step, and the streamed text names which starting
            // text broke.
            ASSERT_EQ(line.length(), line.width()) << text;
            ASSERT_LE(line.position(), line.last_position()) << text;
        }
    }
}

}  // namespace
