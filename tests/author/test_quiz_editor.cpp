// The quiz editor from the header stages to the play file: what reaches the files,
// checked byte for byte against the documented layouts, and what the author sees.
// docs/file-formats.md, "Quiz record", "Quiz header records", "Source file",
// "Compaction" and "Play file"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "author/editor_scenario.h"
#include "author/editor_workflow.h"
#include "author/quiz_editor.h"
#include "platform/interrupts.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

using namespace editor_scenario;
using testing_support::PrintTo;
using Names = std::vector<std::string>;

constexpr std::uint8_t highlighted_item = 0x4F;  // white on red
constexpr std::uint8_t message_colours = 0x4E;   // yellow on red

// Every test edits CAPITALS.QRC unless it names another file.
void edit(Scenario& s, const std::string& name = "CAPITALS.QRC") { author::edit_quiz(s.session, name); }

// 'q' on the first header screen is the only key, and the editor still leaves a whole default
// source.
TEST(QuizEditor, ANewQuizLeftOnTheFirstHeaderScreenIsTheDefaultHeaderAndNoPlayFile) {
    Scenario s;
    s.keys({'q'});
    edit(s);
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}));
    // The default source is 12 records of 103 bytes, 1236 bytes in all.
    EXPECT_EQ(s.file("CAPITALS.QRC").size(), 12u * 103u);
    // No play file is made when leaving from the header stage.
    EXPECT_EQ(s.names(), Names{"CAPITALS.QRC"});
    EXPECT_TRUE(s.all_keys_read());
}

// Continue writes the header block at once. The intro text kept with F10 is not written because
// the intro stage ends with Quit.
TEST(QuizEditor, QuitOnTheIntroductionScreenKeepsTheHeaderBlockJustWritten) {
    Scenario s;
    s.keys({'e'}).text("Capitals").keys({keys::f10, 'c', 'e'}).text("Hello").keys({keys::f10, 'q'});
    edit(s);
    HeaderTexts header;
    header.title = "Capitals";
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source(header));
    EXPECT_EQ(s.names(), Names{"CAPITALS.QRC"});
}

TEST(QuizEditor, TheTypicalRoadWritesTheSourceAndThePlayFile) {
    Scenario s;
    s.keys({'e'}).text("Capitals of Europe").keys({keys::down}).text("Ann").keys({keys::f10, 'c'});
    s.keys({'e'}).text("Match each country with its capital.").keys({keys::f10, 'c'});
    s.keys(add_question("France", "Paris")).shot().keys(add_question("Spain", "Madrid")).shot().keys({'q'});
    edit(s);

    HeaderTexts header;
    header.title = "Capitals of Europe";
    header.author = "Ann";
    header.intro[0] = "Match each country with its capital.";
    // Every question is complete and none is deleted, so the play file's bytes equal the source's.
    const Bytes expected = quiz_source(header, {quiz_record("France", "Paris"), quiz_record("Spain", "Madrid")});
    EXPECT_EQ(s.file("CAPITALS.QRC"), expected);
    EXPECT_EQ(s.file("CAPITALS.qiz"), expected);
    EXPECT_EQ(s.names(), (Names{"CAPITALS.QRC", "CAPITALS.qiz"}));

    // The set information under the editor bar, which reopens on Add.
    const Shot& after_second = s.shot_at(1);
    // "The quiz" is centred in 40 cells at column 20: 16 blanks, 8 letters, 16 blanks.
    EXPECT_TRUE(screen_shows(
        after_second, {.left = 20, .top = 9, .text = {std::string(16, ' ') + "The quiz" + std::string(16, ' ')}}));
    // The title appears in capitals in the set information.
    EXPECT_TRUE(screen_has(after_second, "CAPITALS OF EUROPE"));
    EXPECT_TRUE(screen_has(after_second, "contains 2 question(s)."));
    // Column 18 of row 24, highlighted white on red, is Add, so the bar reopens on Add after a
    // question is added.
    EXPECT_TRUE(
        screen_shows(after_second, {.left = 18, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}));
    EXPECT_TRUE(screen_shows(
        after_second, {.left = 1, .top = 25, .text = {" Press <ENTER> to add a new question.  Arrow keys to move."}}));
    EXPECT_TRUE(screen_has(s.shot_at(0), "contains 1 question(s)."));
}

// The author types a question while the pointer crosses the screen, the wheel turns and
// a click lands beside the fields: the source holds exactly the typed words.
TEST(QuizEditor, TheMouseNeverReachesTheSourceFile) {
    Scenario s;
    s.keys(header_stages()).keys({'a'}).text("Typed");
    // Twelve motion events, at columns 1, 8, ... 78, on rows from 2 to 21, are mixed into the
    // typing.
    for (int column = 1; column <= 80; column += 7) s.keys({platform::mouse_motion(column, 2 + column / 4)});
    s.text(" te").keys({platform::mouse_wheel(false), platform::mouse_wheel(true), platform::mouse_press(75, 2),
                        platform::mouse_release(75, 2)});
    s.text("xt").keys({keys::down}).text("Answer").keys({platform::mouse_motion(18, 10), keys::f10, 'q'});
    edit(s);
    // "Typed", " te" and "xt" join into "Typed text"; the wheel turns and the click beside the
    // fields add nothing.
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}, {quiz_record("Typed text", "Answer")}));
    EXPECT_TRUE(s.all_keys_read());
    // Mouse events are not refused input, so none of them beeps.
    EXPECT_EQ(s.beeps(), 0);
}

TEST(QuizEditor, TheRightButtonAbandonsAQuestionAsEscDoes) {
    Scenario s;
    // The right button ends the form as Esc does, so the question is dropped.
    s.keys(header_stages()).keys({'a'}).text("Dropped").keys({platform::right_button().input, 'q'});
    edit(s);
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}));
    EXPECT_TRUE(s.all_keys_read());
}

// With nine questions in the source, Add shows number 10 on a blank form.
TEST(QuizEditor, AddShowsTheNextNumberOnAnEmptyForm) {
    Scenario s;
    s.write_file("CAPITALS.QRC", quiz_source({}, numbered_questions(1, 9)));
    s.keys(header_stages()).keys({'a'}).shot().keys({keys::esc, 'q'});
    edit(s);
    const Shot& form = s.shot_at(0);
    EXPECT_TRUE(screen_shows(form, {.left = 34, .top = 1, .text = {" Quiz Question "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 9,
                                    .top = 6,
                                    .text = {"Question # 10  "},
                                    .colours = {"y"},
                                    .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    EXPECT_TRUE(screen_shows(form, {.left = 8, .top = 10, .text = {"Question: "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 8, .top = 14, .text = {"  Answer: "}}));
    // The question field's white box is 52 cells starting at column 18, all blank on a new
    // question.
    EXPECT_TRUE(screen_shows(form, {.left = 18,
                                    .top = 10,
                                    .text = {std::string(52, ' ')},
                                    .colours = {"k"},
                                    .legend = {{'k', {Colour::black, Colour::white}}}}));
    EXPECT_TRUE(screen_shows(form, {.left = 4, .top = 24, .text = {"F10 - Exit & save changes"}}));
}

// Esc drops both typed entries. The source stays as it was, and the play file written on leaving
// equals it.
TEST(QuizEditor, AddLeftWithEscWritesNothingAndTheCountStays) {
    Scenario s;
    const Bytes before = quiz_source({}, numbered_questions(1, 1));
    s.write_file("CAPITALS.QRC", before);
    s.keys(header_stages()).keys({'a'}).text("Lost question").keys({keys::down}).text("Lost answer");
    s.keys({keys::esc}).shot().keys({'q'});
    edit(s);
    EXPECT_TRUE(screen_has(s.shot_at(0), "contains 1 question(s)."));
    EXPECT_EQ(s.file("CAPITALS.QRC"), before);
    EXPECT_EQ(s.file("CAPITALS.qiz"), before);
}

// A source that already holds 100 questions refuses Add with a message.
TEST(QuizEditor, AHundredQuestionsRefuseAnotherWithAMessage) {
    Scenario s;
    const Bytes before = quiz_source({}, numbered_questions(1, 100));
    s.write_file("CAPITALS.QRC", before);
    s.keys(header_stages()).keys({'a'}).shot().keys({' '}).shot().keys({'q'});
    edit(s);
    const Shot& refused = s.shot_at(0);
    // The message is 34 cells from column 23, so column 56, checked next, is its last cell, still
    // yellow on red.
    EXPECT_TRUE(screen_shows(refused, {.left = 23,
                                       .top = 22,
                                       .text = {" 100 Questions have been entered. "},
                                       .colours = {"m"},
                                       .legend = {{'m', message_colours}}}));
    EXPECT_TRUE(screen_shows(refused, {.left = 56, .top = 22, .colours = {"m"}, .legend = {{'m', message_colours}}}));
    // The space dismisses the message, and the set information shows again.
    EXPECT_FALSE(screen_has(s.shot_at(1), "Questions have been entered."));
    EXPECT_TRUE(screen_has(s.shot_at(1), "contains 100 question(s)."));
    EXPECT_EQ(s.file("CAPITALS.QRC"), before);
}

// The third argument 1 marks question 1 deleted. It still fills one of the hundred slots, and only
// leaving the editor removes it from the source.
TEST(QuizEditor, DeletedQuestionsCountTowardsTheHundredUntilCompacted) {
    Scenario s;
    std::vector<Bytes> questions = numbered_questions(1, 100);
    questions[0] = quiz_record("Country 1", "Capital 1", 1);
    s.write_file("CAPITALS.QRC", quiz_source({}, questions));
    s.keys(header_stages()).keys({'a'}).shot().keys({' ', 'q'});
    edit(s);
    EXPECT_TRUE(screen_has(s.shot_at(0), " 100 Questions have been entered. "));
    questions.erase(questions.begin());
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}, questions));
}

// Edit on a set without questions shows a message and does nothing else.
TEST(QuizEditor, EditWithoutQuestionsSaysSoAndReturnsToTheEditorBar) {
    Scenario s;
    s.keys(header_stages()).keys({'e'}).shot().keys({' '}).shot().keys({'q'});
    edit(s);
    const Shot& refused = s.shot_at(0);
    EXPECT_TRUE(screen_shows(refused, {.left = 23, .top = 22, .text = {" No Questions have been entered. "}}));
    EXPECT_TRUE(screen_shows(refused, {.left = 30, .top = 22, .colours = {"m"}, .legend = {{'m', message_colours}}}));
    // The bar reopens with Edit, at column 36, highlighted.
    EXPECT_TRUE(
        screen_shows(s.shot_at(1), {.left = 36, .top = 24, .colours = {"h"}, .legend = {{'h', highlighted_item}}}))
        << "the bar reopens on Edit";
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}));
    EXPECT_EQ(s.names(), Names{"CAPITALS.QRC"});
}

// The records are: complete; deleted (third argument 1); empty; and a question without an answer.
TEST(QuizEditor, DeletedAndEmptyQuestionsLeaveAtQuitAndOnlyCompleteOnesArePlayed) {
    Scenario s;
    s.write_file("CAPITALS.QRC",
                 quiz_source({}, {quiz_record("Country 1", "Capital 1"), quiz_record("Country 2", "Capital 2", 1),
                                  quiz_record("", ""), quiz_record("Country 4", "")}));
    s.keys(header_stages()).keys({'q'});
    edit(s);
    // Leaving drops the deleted and the empty record from the source but keeps the question
    // without an answer.
    EXPECT_EQ(s.file("CAPITALS.QRC"),
              quiz_source({}, {quiz_record("Country 1", "Capital 1"), quiz_record("Country 4", "")}));
    // The play file gets only the complete question.
    EXPECT_EQ(s.file("CAPITALS.qiz"), quiz_source({}, {quiz_record("Country 1", "Capital 1")}));
}

// What is played is what the source holds: the deleted questions leave the play file too.
TEST(QuizEditor, AQuizWhoseQuestionsWereAllDeletedLeavesAPlayFileWithoutQuestions) {
    // The same two-question bytes start as both source and play file, so the play file must be
    // rewritten for the check to pass.
    Scenario s;
    const Bytes earlier_play_file = quiz_source({}, numbered_questions(1, 2));
    s.write_file("CAPITALS.QRC", earlier_play_file);
    s.write_file("CAPITALS.qiz", earlier_play_file);
    // The keys delete both questions in Edit before Quit.
    s.keys(header_stages()).keys({'e', 'd', 'n', 'd', 'e', 'q'});
    edit(s);
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}));
    EXPECT_EQ(s.file("CAPITALS.qiz"), quiz_source({}));
}

// Compaction on a full disk: told, and the source is left as the author confirmed it.
TEST(QuizEditor, AFailedCompactionIsToldAndLeavesTheSourceWhole) {
    Scenario s;
    const Bytes before = quiz_source({}, {quiz_record("Country 1", "Capital 1", 1), quiz_record("Country 2", "")});
    s.write_file("CAPITALS.QRC", before);
    // The shot shows the save message after 'q'; Enter dismisses it.
    s.keys(header_stages()).keys({'q'}).shot().keys({keys::enter});
    {
        // Room for the header, not for the question that compaction keeps.
        const testing_support::FileSizeLimit full_disk(1300);
        edit(s);
    }
    EXPECT_TRUE(screen_has(s.shot_at(0), "CAPITALS.QRC could not be saved: it would be larger than"));
    // The source keeps both records, the deleted one included, as before compaction.
    EXPECT_EQ(s.file("CAPITALS.QRC"), before);
    // No play file is written after the failed compaction.
    EXPECT_EQ(s.names(), Names{"CAPITALS.QRC"});
    EXPECT_TRUE(s.all_keys_read());
}

// The existing lower-case file is edited in place, not created anew under the typed name.
TEST(QuizEditor, ATypedNameOfAnotherCaseEditsTheFileThatIsThere) {
    Scenario s;
    const Bytes before = quiz_source({}, numbered_questions(1, 2));
    s.write_file("capitals.qrc", before);
    s.keys(header_stages()).keys({'q'});
    edit(s, "CAPITALS.QRC");
    // The play file takes the typed stem "CAPITALS" with ".qiz" beside the existing
    // "capitals.qrc".
    EXPECT_EQ(s.names(), (Names{"CAPITALS.qiz", "capitals.qrc"}));
    EXPECT_EQ(s.file("capitals.qrc"), before);
}

// --- Ctrl-C while the editor is open ---------------------------------------------------

// Interrupts that remember whether they are held.
class HeldCheck final : public platform::Interrupts {
public:
    // Each change is recorded in order, so a test can check that there was exactly one hold and
    // one release.
    void hold(bool held) override {
        held_ = held;
        changes.push_back(held);
    }
    bool held() const { return held_; }
    std::vector<bool> changes;

private:
    bool held_ = false;
};

// Ctrl-C ends the wait for input with Interrupted; the editor leaves as Quit does and
// passes it on, so that the program ends.
Scenario& interrupt(Scenario& s) {
    // The callback passed to then throws Interrupted. interrupt() is called after a case has
    // scripted its keys.
    s.tm.keys.then([](platform::ScriptedInput&) { throw platform::Interrupted(); });
    return s;
}

struct InterruptCase {
    std::string name;
    std::function<void(Scenario&)> keys;
    // Both files must hold these questions, in this order, after the interrupt.
    std::vector<Bytes> published;  // the questions of the source and the play file after
};

class QuizEditorInterrupted : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(QuizEditorInterrupted, LeavesAsQuitDoesAndEnds) {
    Scenario s;
    HeldCheck interrupts;
    // The editor gets these interrupts, so the test sees each hold and release.
    s.tm.machine.interrupts = &interrupts;
    s.write_file("CAPITALS.QRC", quiz_source({}, numbered_questions(1, 2)));
    GetParam().keys(s);
    interrupt(s);
    // The Interrupted exception must leave edit(), not be swallowed.
    EXPECT_THROW(edit(s), platform::Interrupted);
    const Bytes expected = quiz_source({}, GetParam().published);
    EXPECT_EQ(s.file("CAPITALS.QRC"), expected);
    EXPECT_EQ(s.file("CAPITALS.qiz"), expected);
    // Holding begins when the editor opens and is released on the way out, even though the way out
    // is the exception.
    EXPECT_EQ(interrupts.changes, (std::vector<bool>{true, false})) << "held only while the editor was open";
}

// OnTheCommentsScreen: with no keys, the two questions reach both files unchanged.
// InAHalfTypedQuestion: question 3 was saved, the half-typed one is dropped as Quit drops it.
// AfterADeletion: 'e', 'd' deletes question 1, and compaction leaves only question 2.
INSTANTIATE_TEST_SUITE_P(
    Where, QuizEditorInterrupted,
    ::testing::Values(
        InterruptCase{"OnTheCommentsScreen", [](Scenario&) {}, numbered_questions(1, 2)},
        InterruptCase{"InAHalfTypedQuestion",
                      [](Scenario& s) {
                          s.keys(header_stages()).keys(add_question("Country 3", "Capital 3")).keys({'a'}).text("Half");
                      },
                      numbered_questions(1, 3)},
        InterruptCase{"AfterADeletion",
                      [](Scenario& s) {
                          s.keys(header_stages()).keys({'e', 'd'});
                      },
                      numbered_questions(2, 2)}),
    testing_support::case_name);

// Leaving with 'q' ends the hold as well: one hold, then one release.
TEST(QuizEditorInterrupted, AWayOutThatIsNoInterruptionReleasesTheHold) {
    Scenario s;
    HeldCheck interrupts;
    s.tm.machine.interrupts = &interrupts;
    s.keys({'q'});
    edit(s);
    EXPECT_FALSE(interrupts.held());
    EXPECT_EQ(interrupts.changes, (std::vector<bool>{true, false}));
}

}  // namespace
