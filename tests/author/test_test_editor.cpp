// The test editor from the header stages to the play file: the files checked byte for
// byte against the documented layouts, the test's screen, quitting in a header stage and
// the closing note.
// docs/file-formats.md, "Test record", "Test and multiple-choice header records" and
// "Play file"
#include <gtest/gtest.h>

#include <filesystem>

#include "author/editor_scenario.h"
#include "author/test_editor.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "screen/windows.h"
#include "sets/set_fixtures.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::row;

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

using namespace editor_scenario;
using Names = std::vector<std::string>;

// Drives the test editor through edit_test with keys queued in a Scenario. The resulting source
// (".trc") and play (".tst") files are compared byte for byte with files built from test_record
// and test_source, and queued shots check the screen. Quitting compacts the source, dropping
// deleted and empty records. The play file holds only records that have question lines and
// matches, with each match upper-cased and its blanks removed. One case fails the save under a
// file size limit to catch the closing note on screen, and another uses a display hook to see when
// the note is drawn relative to the compaction.
constexpr std::uint8_t field_colours = 0xF0;  // black on white
constexpr std::uint8_t label_colours = 0x1E;  // yellow on blue
constexpr std::uint8_t note_colours = 0x4E;   // yellow on red

// Tests that don't pass a name edit "WORLD.trc", whose play file is "WORLD.tst".
void edit(Scenario& s, const std::string& name = "WORLD.trc") { author::edit_test(s.session, name); }

// The matches mix case and blanks, so normalising shows: " paris " is played as "PARIS" and
// "Paris, France" as "PARIS,FRANCE".
TestTexts paris() {
    return {.lines = {"What is the capital", "of France?"},
            .answer = "Paris",
            .matches = {" paris ", "Paris, France"},
            .key = "France",
            .text = {"Paris lies on the Seine."}};
}

// 'e' and the typed title, Down and the author, then F10 and 'c' pass the first header screen. 'y'
// answers the review question, which gives review_allowed 1.
TEST(TestEditor, TheTypicalRoadWritesTheSourceAsTypedAndPlaysOnlyCompleteQuestionsWithNormalisedMatches) {
    Scenario s;
    s.con.set_cursor_shape(platform::CursorShape::half);
    s.keys({'e'}).text("World Capitals").keys({keys::down}).text("Ann").keys({keys::f10, 'c'});
    s.keys({'y', 'e'}).text("Type the capital.").keys({keys::f10, 'c'});
    // The fields are in form order: four question lines, the answer, nine matches, the key and the
    // text, which makes sixteen entries.
    s.keys(add_question({"What is the capital", "of France?", "", "", "Paris", " paris ", "Paris, France", "", "", "",
                         "", "", "", "", "France", "Paris lies on the Seine."}));
    // Question lines and an answer but no match: kept, never played.
    s.keys(add_question({"Name a river.", "", "", "", "The Thames"})).shot().keys({'q'});
    edit(s);

    HeaderTexts header;
    header.title = "World Capitals";
    header.author = "Ann";
    header.intro[0] = "Type the capital.";
    header.review_allowed = 1;
    // The river record is kept in the source as typed, but with no match it never reaches the play
    // file.
    const Bytes river = test_record({.lines = {"Name a river."}, .answer = "The Thames"});
    EXPECT_EQ(s.file("WORLD.trc"), test_source(header, {test_record(paris()), river}));
    // The matches normalised in their slots (0 at 305, 1 at 326); a shorter text leaves the
    // older characters after it, which carry no meaning. docs/file-formats.md, "Play file"
    Bytes published = test_record(paris());
    sets_fixtures::put_text(published, 305, "PARIS");
    sets_fixtures::put_text(published, 326, "PARIS,FRANCE");
    // Only the Paris record is played, under the same header as the source.
    EXPECT_EQ(s.file("WORLD.tst"), test_source(header, {published}));
    EXPECT_EQ(s.names(), (Names{"WORLD.trc", "WORLD.tst"}));
    EXPECT_TRUE(s.all_keys_read());

    const Shot& home = s.shot_at(0);
    EXPECT_TRUE(
        screen_shows(home, {.left = 20, .top = 9, .text = {std::string(16, ' ') + "The Test" + std::string(16, ' ')}}));
    // The count includes the river question, which is stored but never played.
    EXPECT_TRUE(screen_has(home, "contains 2 question(s)."));
    EXPECT_EQ(home.cursor.shape, platform::CursorShape::half) << "the cursor stays as the main menu left it";
}

// Two records already exist, so the new form shows number 3.
TEST(TestEditor, AddShowsTheTestFormWithTheNextNumber) {
    Scenario s;
    s.write_file("WORLD.trc", test_source({}, {test_record(paris()), test_record(paris())}));
    // The header stages are answered 'n'. 'a' opens the form, and Esc then 'q' leave once the shot
    // is taken.
    s.keys(header_stages_answering('n')).keys({'a'}).shot().keys({keys::esc, 'q'});
    edit(s);
    const Shot& form = s.shot_at(0);
    EXPECT_TRUE(screen_has(form, " Test Question ", row(1)));
    EXPECT_TRUE(screen_shows(
        form, {.left = 3, .top = 4, .text = {"# 3  "}, .colours = {"l"}, .legend = {{'l', label_colours}}}));
    struct Label {
        int column, row;
        const char* text;
    };
    // Each label, including the match labels split over rows 10 to 12, is drawn in yellow on blue.
    for (const Label& label : {Label{3, 3, "Question: "}, Label{3, 8, "  Answer: "}, Label{4, 10, "Match 1: "},
                               Label{34, 10, "2: "}, Label{55, 10, "3: "}, Label{4, 11, "Match 4: "},
                               Label{55, 12, "9: "}, Label{3, 14, "Key : "}, Label{3, 16, "Text: "}}) {
        EXPECT_TRUE(screen_shows(form, {.left = label.column,
                                        .top = label.row,
                                        .text = {label.text},
                                        .colours = {"l"},
                                        .legend = {{'l', label_colours}}}));
    }
    // Field areas: one cell wider than the field on each side.
    struct Area {
        int first, last, row;
    };
    // The cell after last must not be field-coloured, so each area ends exactly at last. For
    // example, the answer area on row 8 runs from 13 to 54, which is 42 cells: a 40-character
    // field plus one cell on each side.
    for (const Area& area : {Area{13, 74, 3}, Area{13, 74, 6}, Area{13, 54, 8}, Area{13, 29, 10}, Area{37, 53, 11},
                             Area{58, 74, 12}, Area{9, 50, 14}, Area{9, 75, 22}}) {
        EXPECT_TRUE(screen_shows(
            form, {.left = area.first, .top = area.row, .colours = {"f"}, .legend = {{'f', field_colours}}}))
            << area.row;
        EXPECT_TRUE(screen_shows(
            form, {.left = area.last, .top = area.row, .colours = {"f"}, .legend = {{'f', field_colours}}}))
            << area.row;
        EXPECT_FALSE(screen_shows(
            form, {.left = area.last + 1, .top = area.row, .colours = {"f"}, .legend = {{'f', field_colours}}}))
            << area.row;
        // The whole area is blank as well as coloured, since the form is new.
        const std::size_t width = static_cast<std::size_t>(area.last - area.first + 1);
        EXPECT_TRUE(screen_shows(form, {.left = area.first, .top = area.row, .text = {std::string(width, ' ')}}));
    }
    EXPECT_TRUE(screen_shows(form, {.left = 4, .top = 24, .text = {"F10 - Exit & save changes"}}));
}

// A 60-character answer is shown as its first 40 characters at columns 14 to 53, with a blank at
// 54. The check on 22 blanks from column 55 shows none of the 'B's spill past the field.
TEST(TestEditor, ALongerAnswerFromTheFileShowsItsFirstFortyCharactersAndStaysWhole) {
    Scenario s;
    TestTexts long_answer = paris();
    long_answer.answer = std::string(40, 'A') + std::string(20, 'B');
    const Bytes before = test_source({}, {test_record(long_answer)});
    s.write_file("WORLD.trc", before);
    // Browse, then Update through the answer field and save.
    s.keys(header_stages_answering('n')).keys({'e'}).shot();
    // 'u' starts an update, and four Downs pass the four question lines to reach the answer. One
    // more Down leaves it, and F10 saves.
    s.keys({'u', keys::down, keys::down, keys::down, keys::down}).shot().keys({keys::down, keys::f10}).shot();
    s.keys({'e', 'q'});
    edit(s);
    // Every shot (browse, answer field and after saving) must show the same 40 characters.
    for (std::size_t i = 0; i < s.shots.size(); ++i) {
        const Shot& shot = s.shot_at(i);
        EXPECT_TRUE(screen_shows(shot, {.left = 14, .top = 8, .text = {std::string(40, 'A') + " "}}));
        EXPECT_TRUE(screen_shows(shot, {.left = 55, .top = 8, .text = {std::string(22, ' ')}}));
    }
    // The source is unchanged after the save, so the 20 hidden characters were kept.
    EXPECT_EQ(s.file("WORLD.trc"), before);
}

struct HeaderQuitCase {
    const char* name;
    std::vector<std::uint8_t> keys;
    std::uint8_t review_allowed;
};

class QuitInAHeaderStage : public ::testing::TestWithParam<HeaderQuitCase> {};

// Compaction drops the deleted record and the fully empty one. answer_only stays in the source but
// is not played because it has no match. rome is played even without an answer.
TEST_P(QuitInAHeaderStage, StillCompactsTheSourceAndWritesThePlayFile) {
    const HeaderQuitCase& c = GetParam();
    Scenario s;
    const Bytes rome = test_record({.lines = {"Capital of Italy?"}, .matches = {"rome"}});
    const Bytes deleted = test_record({.lines = {"Capital of Spain?"}, .matches = {"madrid"}, .deleted = 1});
    const Bytes empty = test_record({});
    const Bytes answer_only = test_record({.answer = "Berlin"});
    s.write_file("WORLD.trc", test_source({}, {rome, deleted, empty, answer_only}));
    for (const std::uint8_t key : c.keys) s.keys({key});
    edit(s);
    HeaderTexts header;
    header.review_allowed = c.review_allowed;
    EXPECT_EQ(s.file("WORLD.trc"), test_source(header, {rome, answer_only}));
    // The single match "rome" is played upper-cased.
    EXPECT_EQ(s.file("WORLD.tst"),
              test_source(header, {test_record({.lines = {"Capital of Italy?"}, .matches = {"ROME"}})}));
    EXPECT_TRUE(s.all_keys_read());
}

// 'q' on the comments screen leaves review_allowed 0. 'c' then 'y' reaches the introduction screen
// and answers review, so that case expects 1.
INSTANTIATE_TEST_SUITE_P(Stages, QuitInAHeaderStage,
                         ::testing::Values(HeaderQuitCase{"OnTheCommentsScreen", {'q'}, 0},
                                           HeaderQuitCase{
                                               "OnTheIntroductionScreenAfterTheReviewAnswer", {'c', 'y', 'q'}, 1}),
                         testing_support::case_name);

// A new test left at once still gets both header records, 998 bytes each. It gets no play file.
TEST(TestEditor, ANewTestLeftOnTheFirstScreenHasItsTwoHeaderRecordsAndNoPlayFile) {
    Scenario s;
    s.keys({'q'});
    edit(s, "NEW.trc");
    EXPECT_EQ(s.file("NEW.trc"), test_source({}));
    EXPECT_EQ(s.file("NEW.trc").size(), 2u * 998u);
    EXPECT_EQ(s.names(), Names{"NEW.trc"});
}

// The size limit lasts only for the block, so later reads of the file are unaffected. Enter
// dismisses the failure message, and the shot queued before it catches the note and the message
// together.
TEST(TestEditor, TheClosingNoteStandsWhileTheSourceIsCompacted) {
    Scenario s;
    const Bytes before = test_source({}, {test_record(paris())});
    s.write_file("WORLD.trc", before);
    // Compaction on a full disk: the message of the failure is shown with the note up.
    s.keys(header_stages_answering('n')).keys({'q'}).shot().keys({keys::enter});
    {
        const testing_support::FileSizeLimit full_disk(2500);
        edit(s);
    }
    const Shot& note = s.shot_at(0);
    EXPECT_TRUE(screen_shows(note, {.left = 21, .top = 11, .text = {"  Creating test. Please wait ......    "}}));
    EXPECT_TRUE(screen_shows(note, {.left = 20, .top = 10, .text = {"╔"}})) << "a double frame from (20,10)";
    EXPECT_TRUE(screen_shows(note, {.left = 60, .top = 12, .text = {"╝"}})) << "to (60,12)";
    EXPECT_TRUE(screen_shows(note, {.left = 23, .top = 11, .colours = {"n"}, .legend = {{'n', note_colours}}}));
    EXPECT_TRUE(screen_has(note, "WORLD.trc could not be saved"));
    // The failed save leaves the source exactly as it was.
    EXPECT_EQ(s.file("WORLD.trc"), before);
    EXPECT_FALSE(screen_has(s.con, "Creating test.", row(11))) << "the note is gone afterwards";
}

// on_present sees every frame the display presents. The flag is set only when the note's row
// already shows while the source still holds its old bytes, which proves the note was drawn before
// compaction wrote anything.
TEST(TestEditor, TheClosingNoteReachesTheScreenBeforeTheSourceIsCompacted) {
    Scenario s;
    TestTexts deleted = paris();
    deleted.deleted = 1;
    const Bytes before = test_source({}, {test_record(paris()), test_record(deleted)});
    s.write_file("WORLD.trc", before);
    bool shown_before_the_work = false;
    s.tm.display.on_present = [&](const platform::CellGrid& cells) {
        std::string row;
        // Row 11 is row index 10 in an 80-column grid, and columns are counted from 1. Column 23
        // is cell 10*80+22 = 822, and columns 23 to 56 give the 34 characters compared.
        for (int x = 23; x <= 56; ++x) row += static_cast<char>(cells[static_cast<std::size_t>(10 * 80 + x - 1)].ch);
        if (row == "Creating test. Please wait ...... " && s.file("WORLD.trc") == before) shown_before_the_work = true;
    };
    s.keys(header_stages_answering('n')).keys({'q'});
    edit(s);
    EXPECT_TRUE(shown_before_the_work);
    // The deleted record was dropped, so the compacted source is shorter.
    EXPECT_LT(s.file("WORLD.trc").size(), before.size()) << "the source was compacted after all";
}

// The editor removes the note and closes every window before returning.
TEST(TestEditor, TheClosingNoteIsGoneWhenTheEditorReturns) {
    Scenario s;
    s.write_file("WORLD.trc", test_source({}, {test_record(paris())}));
    s.keys(header_stages_answering('n')).keys({'q'});
    edit(s);
    EXPECT_FALSE(screen_has(s.con, "Creating test.", row(11)));
    EXPECT_EQ(screen::open_window_count(s.con), 0) << "no window is left open";
}

}  // namespace
