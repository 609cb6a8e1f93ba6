// The header stages: what F10 keeps and Esc drops on the way to the file, Quit, the help
// windows of every form, and the review-option question of tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "author/choice_editor.h"
#include "author/editor_scenario.h"
#include "author/editor_workflow.h"
#include "author/header_stages.h"
#include "author/quiz_editor.h"
#include "author/test_editor.h"
#include "platform/keys.h"
#include "sets/quiz_set_files.h"
#include "sets/set_fixtures.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

using namespace editor_scenario;
using author::StageEnd;
using Keys = platform::Script;

// Picks which of the two stage functions run_stage_on_old_source calls: header runs
// edit_header_block, intro runs edit_intro_block.
enum class Stage { header, intro };

// A source whose title and first introduction line are "Old"; the author's slot holds
// "Bob" followed by leftovers of a longer name, which only a rewrite of the block clears.
HeaderTexts old_header() {
    HeaderTexts header;
    header.title = "Old";
    header.author = "Bob";
    header.intro[0] = "Old";
    return header;
}

// Each call builds the same bytes, so a test can compare the file afterwards with a fresh
// old_source() to show that nothing was written, down to the "xyz" leftovers.
Bytes old_source() {
    Bytes bytes = quiz_source(old_header());
    // After "Bob", in the author's field of record 0 (docs/file-formats.md, "Quiz header
    // records"): bytes behind a text that a rewrite of the header block zeroes.
    sets_fixtures::put_text(bytes, 51 + 4, "xyz");
    return bytes;
}

// Runs the stage on SET.QRC, made from old_source(), with the keys scripted so far.
StageEnd run_stage_on_old_source(Scenario& s, Stage stage) {
    // The file is written anew on every run, so each scenario starts from identical bytes whatever
    // an earlier run did.
    s.write_file("SET.QRC", old_source());
    sets::SetFile file = sets::open_source_file(s.tm.files, "SET.QRC", sets::SetKind::quiz);
    // Only the chosen stage runs; the keys scripted before the call are all it gets to read.
    const StageEnd end =
        stage == Stage::header ? author::edit_header_block(s.con, file) : author::edit_intro_block(s.con, file);
    // The file is closed before the caller reads it back with s.file().
    file.close();
    return end;
}

// One scripted run of a stage, with the end it must report and the texts the file must hold
// afterwards.
struct FormRunCase {
    const char* name;
    Stage stage;
    // Scripted one key at a time by the test, in order.
    Keys keys;
    const char* written;  // the title or first introduction line afterwards; nullptr: nothing written
    // The StageEnd the stage must return: go_on for Continue, quit for Quit.
    StageEnd end;
    const char* author = "Bob";  // the author afterwards, for the header stage
};

class StageFormRuns : public ::testing::TestWithParam<FormRunCase> {};

// Each case scripts edit runs ended by F10 or Esc and then Continue or Quit, and compares the
// whole file with what the kept runs alone would give.
TEST_P(StageFormRuns, ContinueWritesWhatF10KeptAndNothingEscDropped) {
    const FormRunCase& c = GetParam();
    Scenario s;
    for (const platform::Typed& key : c.keys) s.keys({key});
    EXPECT_EQ(run_stage_on_old_source(s, c.stage), c.end);
    // The stage must read every scripted key, so no key is left over after Continue or Quit.
    EXPECT_TRUE(s.all_keys_read());
    // A Quit case must leave the file byte for byte as old_source(), "xyz" leftovers included.
    if (c.written == nullptr) {
        EXPECT_EQ(s.file("SET.QRC"), old_source());
        return;
    }
    // Starting from old_header() means every field the case does not name keeps its old value.
    HeaderTexts expected = old_header();
    if (c.stage == Stage::header) {
        expected.title = c.written;
        expected.author = c.author;
        // quiz_source(expected) has no "xyz" after the author, so equality also shows that the
        // header stage rewrote its block whole, zeroing the leftovers.
        EXPECT_EQ(s.file("SET.QRC"), quiz_source(expected)) << "the header block is written whole";
    } else {
        expected.intro[0] = c.written;
        Bytes bytes = quiz_source(expected);
        // The leftovers are put back because the intro stage must leave the header block's bytes
        // as they were.
        sets_fixtures::put_text(bytes, 51 + 4, "xyz");  // the header block is not the intro stage's
        EXPECT_EQ(s.file("SET.QRC"), bytes);
    }
}

constexpr platform::Key esc = keys::esc, f10 = keys::f10, down = keys::down;

// Worked example, HeaderF10KeptThroughALaterEsc: the first run types "New" into the title and
// "Ann" into the author and ends with F10; the second run types "XXX" and ends with Esc, which
// drops only that run, so the file ends with title "New" and author "Ann". In
// HeaderEscDropsOnlyItsOwnRun, the second run's "Ann" is dropped, the third run types nothing, and
// the author stays "Bob". The right mouse button ends a run as Esc does. Esc on the bar is
// ignored, and Right then Enter ends with go_on.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageFormRuns,
    ::testing::Values(
        FormRunCase{
            "HeaderEscThenContinueKeepsTheOld", Stage::header, {'e', 'N', 'e', 'w', esc, 'c'}, "Old", StageEnd::go_on},
        FormRunCase{
            "HeaderF10ThenContinueWritesTheNew", Stage::header, {'e', 'N', 'e', 'w', f10, 'c'}, "New", StageEnd::go_on},
        FormRunCase{"HeaderF10KeptThroughALaterEsc",
                    Stage::header,
                    {'e', 'N', 'e', 'w', down, 'A', 'n', 'n', f10, 'e', 'X', 'X', 'X', esc, 'c'},
                    "New",
                    StageEnd::go_on,
                    "Ann"},
        FormRunCase{"HeaderEscDroppedThoughALaterRunEndsWithF10",
                    Stage::header,
                    {'e', 'N', 'e', 'w', esc, 'e', down, 'A', 'n', 'n', f10, 'c'},
                    "Old",
                    StageEnd::go_on,
                    "Ann"},
        FormRunCase{"HeaderEscDropsOnlyItsOwnRun",
                    Stage::header,
                    {'e', 'N', 'e', 'w', f10, 'e', down, 'A', 'n', 'n', esc, 'e', down, down, f10, 'c'},
                    "New",
                    StageEnd::go_on},
        FormRunCase{"HeaderContinueAloneWritesTheBlockBackUnchanged", Stage::header, {'c'}, "Old", StageEnd::go_on},
        FormRunCase{"HeaderQuitWritesNothing", Stage::header, {'e', 'N', 'e', 'w', f10, 'q'}, nullptr, StageEnd::quit},
        FormRunCase{
            "HeaderEscIsIgnoredByTheBar", Stage::header, {esc, keys::right, keys::enter}, "Old", StageEnd::go_on},
        FormRunCase{"HeaderRightButtonLeavesTheFormAsEsc",
                    Stage::header,
                    {'e', 'N', 'e', 'w', platform::right_button().input, 'c'},
                    "Old",
                    StageEnd::go_on},
        FormRunCase{
            "IntroF10ThenContinueWritesTheNew", Stage::intro, {'e', 'N', 'e', 'w', f10, 'c'}, "New", StageEnd::go_on},
        FormRunCase{"IntroF10KeptThroughALaterEsc",
                    Stage::intro,
                    {'e', 'N', 'e', 'w', f10, 'e', 'X', esc, 'c'},
                    "New",
                    StageEnd::go_on},
        FormRunCase{"IntroEscDroppedThoughALaterRunEndsWithF10",
                    Stage::intro,
                    {'e', 'N', 'e', 'w', esc, 'e', f10, 'c'},
                    "Old",
                    StageEnd::go_on},
        FormRunCase{"IntroQuitWritesNothing", Stage::intro, {'e', 'N', 'e', 'w', f10, 'q'}, nullptr, StageEnd::quit}),
    testing_support::case_name);

// After Esc the form shows again what it held when that run began, whatever the run
// typed and in whichever field.
TEST(HeaderStages, EscShowsTheFormAsItWasBeforeThatRun) {
    // Both stages must show the same behaviour, so the one script runs against each in turn.
    for (const Stage stage : {Stage::header, Stage::intro}) {
        Scenario s;
        // The first run keeps "New" with F10. The second run types "X" into the first field and
        // "Y" into the next one, then Esc. The shot is taken after the Esc, before 'q'.
        s.keys({'e'}).text("New").keys({f10, 'e'}).text("X").keys({down}).text("Y").keys({esc}).shot().keys({'q'});
        run_stage_on_old_source(s, stage);
        const Shot& after = s.shot_at(0);
        if (stage == Stage::header) {
            // The title field is 40 cells wide ("New" plus 37 blanks): the "X" is gone and the
            // kept "New" is back.
            EXPECT_TRUE(screen_shows(after, {.left = 26, .top = 4, .text = {"New" + std::string(37, ' ')}}));
            // The author field is 20 cells wide ("Bob" plus 17 blanks), so the "Y" typed there
            // after Down was also dropped.
            EXPECT_TRUE(screen_shows(after, {.left = 26, .top = 6, .text = {"Bob" + std::string(17, ' ')}}));
        } else {
            EXPECT_TRUE(screen_shows(
                after, {.left = 19, .top = 6, .text = {"New" + std::string(47, ' '), std::string(50, ' ')}}));
        }
        // After Esc, control returns to the stage's bar, with Edit at column 18 of row 24.
        EXPECT_TRUE(screen_shows(after, {.left = 18, .top = 24, .text = {" Edit "}})) << "the header bar is back";
    }
}

// The stage's screen as it waits for its first key (which is Quit).
Shot first_screen_of(Stage stage) {
    // The shot is taken before any key is read, and 'q' then ends the stage so the run can finish.
    Scenario s;
    s.shot().keys({'q'});
    run_stage_on_old_source(s, stage);
    return s.shot_at(0);
}

// The header stage's screen holds the title, the author and the score comments, filled from the
// file's header block.
TEST(HeaderStages, TheCommentsScreenShowsTheFormWithTheFileValues) {
    const Shot screen = first_screen_of(Stage::header);
    EXPECT_TRUE(screen_shows(screen, {.left = 30, .top = 1, .text = {" Final Score Comments "}}));
    EXPECT_TRUE(screen_shows(screen, {.left = 10, .top = 4, .text = {"Screen Title :  Old"}}));
    EXPECT_TRUE(screen_shows(screen, {.left = 10, .top = 6, .text = {"  created by :  Bob"}}));
    EXPECT_TRUE(screen_shows(screen, {.left = 2, .top = 8, .text = {"Comment for Score less than 20% :"}}));
    EXPECT_TRUE(screen_shows(screen, {.left = 36, .top = 17, .text = {"Fantastic! Go to the top of the class!!"}}));
    // Column 10 is the label ("Screen Title"), in yellow on blue.
    EXPECT_TRUE(screen_shows(
        screen, {.left = 10, .top = 4, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    // The title field starts at column 26, yet columns 25 and 66 are black on white too: the white
    // box reaches one cell past each end of the 40-cell field. Column 67 is back to yellow on
    // blue.
    EXPECT_TRUE(screen_shows(
        screen, {.left = 25, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(
        screen, {.left = 66, .top = 4, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(
        screen, {.left = 67, .top = 4, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    // Edit is the highlighted bar item, white on red, when the stage starts.
    EXPECT_TRUE(screen_shows(screen, {.left = 18,
                                      .top = 24,
                                      .text = {" Edit "},
                                      .colours = {"W"},
                                      .legend = {{'W', {Colour::white, Colour::red}}}}));
    // Row 25 carries the hint for the highlighted item.
    EXPECT_TRUE(
        screen_shows(screen, {.left = 1, .top = 25, .text = {" Press <ENTER> to edit screen.  Arrow keys to move."}}));
}

// Introduction lines run from row 6 to row 16, which makes eleven. Only the first line is labelled
// "Intro :  ", which is 9 cells from column 10, so the text starts at column 19.
TEST(HeaderStages, TheIntroductionScreenShowsElevenLines) {
    const Shot screen = first_screen_of(Stage::intro);
    EXPECT_TRUE(screen_shows(screen, {.left = 34, .top = 1, .text = {" Introduction "}}));
    EXPECT_TRUE(screen_shows(screen, {.left = 10, .top = 6, .text = {"Intro :  Old "}}));
    // Row 16, the eleventh line, has no label: columns 9 to 18 are blank.
    EXPECT_TRUE(screen_shows(screen, {.left = 9, .top = 16, .text = {std::string(10, ' ')}}));
    // The white box spans columns 18 to 69, one cell on each side of the 50-cell line starting at
    // column 19.
    EXPECT_TRUE(screen_shows(
        screen, {.left = 18, .top = 16, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(
        screen, {.left = 69, .top = 16, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}));
}

// --- Help windows -----------------------------------------------------------------

struct HelpCase {
    const char* name;
    // Run through the whole editor from its first key, so the path also passes the header stages
    // where needed.
    Keys to_field;  // from the start of the editor to the field, editing it
    int left, top;  // the window's top-left corner
    // Where the window's first line of text starts.
    int line_column, line_row;
    const char* line;             // the window's first line
    int field_column, field_row;  // where a character typed after the help lands
    // The editor run for the case; by default the quiz editor.
    const author::EditorKind& (*editor)() = author::quiz_editor;
};

// From the start of a test or multiple-choice editor to an entry of a new question's
// form: Down `moves` times, or Up -moves times.
Keys to_new_question_entry(int moves) {
    // 'c', 'n', 'c' pass the two header stages of a test or multiple-choice set, with 'n'
    // answering the review-option question between them; 'a' then opens a new question's form.
    // Example: -1 gives one Up from the first entry, which wraps to the last entry.
    Keys path{'c', 'n', 'c', 'a'};
    for (int i = 0; i < std::abs(moves); ++i) path.push_back(moves > 0 ? keys::down : keys::up);
    return path;
}

class FieldHelpWindows : public ::testing::TestWithParam<HelpCase> {};

// F1 opens the field's help, a space closes it, and the next typed character must go into the
// field that was being edited before.
TEST_P(FieldHelpWindows, F1ShowsTheFieldsHelpAndTheSameFieldIsEditedAgain) {
    const HelpCase& c = GetParam();
    Scenario s;
    for (const platform::Typed& key : c.to_field) s.keys({key});
    // The shot after "Z" shows where typing resumed. Esc then drops the edit so that 'q' can leave
    // the editor.
    s.keys({keys::f1}).shot().keys({' '}).text("Z").shot().keys({keys::esc, 'q'});
    const author::EditorKind& editor = c.editor();
    // The whole editor runs on SET's source name for the editor's kind, so each case starts from a
    // new set.
    author::run_editor(s.session, editor, sets::source_file_name("SET", editor.kind));

    const Shot& help = s.shot_at(0);
    // The window's top-left corner is a double-line frame character in yellow on red.
    EXPECT_TRUE(screen_shows(help, {.left = c.left,
                                    .top = c.top,
                                    .text = {"╔"},
                                    .colours = {"y"},
                                    .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(help, {.left = c.line_column,
                                    .top = c.line_row,
                                    .text = {c.line},
                                    .colours = {"y"},
                                    .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    const Shot& after = s.shot_at(1);
    // The window's first line has gone from the whole screen, not just from where it was.
    EXPECT_FALSE(screen_has(after, c.line)) << "the window is closed";
    // "Z" followed by a blank at the field's first cell shows the character went into the same
    // field, at its start.
    EXPECT_TRUE(screen_shows(after, {.left = c.field_column, .top = c.field_row, .text = {"Z "}}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldHelpWindows,
    ::testing::Values(
        HelpCase{"Title", {'e'}, 8, 10, 10, 11, "This title, together with the Author's name will appear at", 26, 4},
        HelpCase{"Author",
                 {'e', keys::down},
                 8,
                 10,
                 10,
                 11,
                 "The Author's name, together with the Title will appear at",
                 26,
                 6},
        HelpCase{"Comment",
                 {'e', keys::down, keys::down, keys::down, keys::down},
                 10,
                 10,
                 12,
                 11,
                 "These comments will appear above the Score when a Quiz",
                 36,
                 10},
        HelpCase{"LastCommentByWrappingUp",
                 {'e', keys::up},
                 10,
                 10,
                 12,
                 13,
                 "want to make a comment on performance.",
                 36,
                 17},
        HelpCase{"IntroductionLine",
                 {'c', 'e', keys::down, keys::enter},
                 3,
                 6,
                 5,
                 7,
                 "The Introduction appears at the start of a Test or Quiz.  It will be",
                 19,
                 8},
        HelpCase{"Question",
                 {'c', 'c', 'a'},
                 3,
                 10,
                 5,
                 11,
                 "This entry will also appear in a Menu when the option to Review the",
                 19,
                 10},
        HelpCase{"Answer",
                 {'c', 'c', 'a', keys::down},
                 3,
                 10,
                 5,
                 12,
                 "chosen, and the Question above is chosen at the Menu.",
                 19,
                 14},
        HelpCase{"TestQuestionLine", to_new_question_entry(2), 9, 9, 11, 10,
                 "The question will be presented in a Quiz or Test exactly", 14, 5, author::test_editor},
        HelpCase{"TestAnswer", to_new_question_entry(4), 3, 10, 5, 11,
                 "This will be presented on screen after the question has been answered.", 14, 8, author::test_editor},
        HelpCase{"TestMatch", to_new_question_entry(9), 3, 7, 5, 15,
                 "are converted to UPPER case before the comparison is made.", 38, 11, author::test_editor},
        HelpCase{"TestReviewKey", to_new_question_entry(14), 4, 6, 6, 9,
                 "information available.  This Key will be that Menu's entry.", 10, 14, author::test_editor},
        HelpCase{"TestReviewText", to_new_question_entry(-1), 4, 4, 6, 11,
                 "information available and the Key above will be in that Menu.", 10, 22, author::test_editor},
        HelpCase{"ChoiceQuestionLine", to_new_question_entry(0), 9, 9, 11, 11,
                 "as it is on this screen. No futher formatting is done.", 14, 3, author::choice_editor},
        HelpCase{"ChoiceCorrect", to_new_question_entry(4), 4, 10, 6, 11,
                 "Enter the correct response here. When the Choices are presented, it", 14, 8, author::choice_editor},
        HelpCase{"ChoiceWrong", to_new_question_entry(7), 2, 10, 4, 12,
                 "will be presented in random order together with the correct response.", 14, 11,
                 author::choice_editor},
        HelpCase{"ChoiceReviewKey", to_new_question_entry(9), 4, 6, 6, 7,
                 "Ovanter offers an option of Reviewing the material contained", 10, 14, author::choice_editor},
        HelpCase{"ChoiceReviewText", to_new_question_entry(-5), 4, 4, 6, 12,
                 "If no Text is entered here, the Key will not appear on the Menu.", 10, 18, author::choice_editor}),
    testing_support::case_name);

// --- The review option of a test ----------------------------------------------------

// The review option is the last byte of record 1 (docs/file-formats.md, "Test and
// multiple-choice header records").
constexpr std::size_t test_record_size = 998;

// answer_key is the key typed to the review question; stored is the byte the file's last byte must
// hold afterwards.
struct ReviewCase {
    const char* name;
    std::uint8_t answer_key;
    std::uint8_t stored;
};

class ReviewOption : public ::testing::TestWithParam<ReviewCase> {};

// The question is asked even though the file already holds an answer, and the answer is written
// before the stage ends, here with Quit.
TEST_P(ReviewOption, IsAskedEachTimeAndWrittenAtOnceEvenWhenTheScreenIsLeftWithQuit) {
    const ReviewCase& c = GetParam();
    Scenario s;
    // The earlier answer is the opposite one; it is not offered as a default.
    Bytes before(2 * test_record_size, 0);
    // The stored byte starts as the opposite of the expected one, so the expected value can only
    // come from the typed answer.
    before[2 * test_record_size - 1] = c.stored == 0 ? 1 : 0;
    // Record 1 starts at byte 998; its text is what the intro screen must show in the last shot.
    sets_fixtures::put_text(before, test_record_size + 0, "Intro line");
    s.write_file("T.trc", before);
    // 'x' and Enter come before F1 and are not taken as answers, since the byte ends as c.stored.
    // The shots show the question, the help, the question again after the space, and the intro
    // screen after the answer.
    s.shot().keys({'x', keys::enter, keys::f1}).shot().keys({' '}).shot().keys({c.answer_key}).shot().keys({'q'});
    sets::SetFile file = sets::open_source_file(s.tm.files, "T.trc", sets::SetKind::test);
    // The Quit comes from the 'q' typed on the intro screen that follows the answer.
    EXPECT_EQ(author::edit_intro_block(s.con, file), StageEnd::quit);
    file.close();

    Bytes expected = before;
    // Only the last byte may change. Everything else, including the intro text, is as it was.
    expected[2 * test_record_size - 1] = c.stored;
    EXPECT_EQ(s.file("T.trc"), expected);

    const Shot& question = s.shot_at(0);
    EXPECT_TRUE(screen_shows(
        question, {.left = 1,
                   .top = 24,
                   .text = {" Do you want to allow a Review Option ( y/n) ?  ", " Press F1 for an explanation. "}}));
    // The question's first cell, column 2 of row 24, is yellow on black, and so is column 80 of
    // row 25, the far end of the F1 hint line.
    EXPECT_TRUE(screen_shows(
        question, {.left = 2, .top = 24, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        question, {.left = 80, .top = 25, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::black}}}}));
    const Shot& help = s.shot_at(1);
    EXPECT_TRUE(screen_shows(help, {.left = 22, .top = 9, .text = {"If the Review Option is allowed, the"}}));
    EXPECT_TRUE(screen_shows(help, {.left = 22, .top = 16, .text = {"taking the test."}}));
    // Column 20 of row 8 is the help window's corner, in yellow on red.
    EXPECT_TRUE(
        screen_shows(help, {.left = 20, .top = 8, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_has(s.shot_at(2), "Do you want to allow a Review Option"))
        << "the question stays after the help";
    EXPECT_FALSE(screen_has(s.shot_at(2), "taking the test."));
    // The stage goes on to the introduction form, filled from record 1's text.
    EXPECT_TRUE(screen_shows(s.shot_at(3), {.left = 10, .top = 6, .text = {"Intro :  Intro line"}}));
}

// Both cases of each letter give the same byte: 'y' or 'Y' stores 1, and 'n' or 'N' stores 0.
INSTANTIATE_TEST_SUITE_P(Answers, ReviewOption,
                         ::testing::Values(ReviewCase{"LowerY", 'y', 1}, ReviewCase{"UpperY", 'Y', 1},
                                           ReviewCase{"LowerN", 'n', 0}, ReviewCase{"UpperN", 'N', 0}),
                         testing_support::case_name);

}  // namespace
