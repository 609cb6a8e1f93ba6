// A set that cannot be edited, or a write that fails while it is edited, is told in a
// message: the editor goes back to the menu with nothing on disk changed beyond what the
// author confirmed, and a question that could not be saved stays in its form.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "author/choice_editor.h"
#include "author/editor_scenario.h"
#include "author/quiz_editor.h"
#include "author/test_editor.h"
#include "platform/keys.h"
#include "sets/quiz_set_files.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/screen_check.h"

namespace {

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

namespace fs = std::filesystem;
using namespace editor_scenario;
using testing_support::FileSizeLimit;
using testing_support::PrintTo;
using Names = std::vector<std::string>;

// The message line a failed save ends with. The F10 test looks for it on the message screen.
constexpr std::string_view save_again = "Press F10 to save it again, or Esc to leave it.";

// The quiz CAPITALS of two questions, typed on, with the disk full from the editor bar on.
class AFullDisk : public ::testing::Test {
protected:
    // The order of the steps matters. The callback fires when the script reaches it, after the
    // header stages, so the limit (50 bytes over the starting file) applies only to the question
    // typed next. The check queued after the shot then runs before any key the test adds.
    AFullDisk() {
        s.write_file("CAPITALS.QRC", before);
        s.keys(header_stages());
        s.tm.keys.then([this](platform::ScriptedInput&) { full_disk.emplace(before.size() + 50); });
        s.keys(add_question("Spain", "Madrid")).shot();
        s.tm.keys.then([this](platform::ScriptedInput&) {
            EXPECT_EQ(s.file("CAPITALS.QRC"), before) << "nothing of the question is in the file";
        });
    }
    // Call this only after the test has queued its keys, because the constructor's script is
    // consumed from the start.
    void edit() { author::edit_quiz(s.session, "CAPITALS.QRC"); }
    // This queues the removal of the limit at the current point in the script, so that saves after
    // it are no longer held back.
    void free_space() {
        s.tm.keys.then([this](platform::ScriptedInput&) { full_disk.reset(); });
    }

    Scenario s;
    const Bytes before = quiz_source({}, numbered_questions(1, 2));
    // Empty until the scripted callback sets it, and reset again by free_space.
    std::optional<FileSizeLimit> full_disk;
};

// Enter dismisses the message. With the space freed, F10 saves the question the form still held,
// so it becomes question 3 in both the source and the play file.
TEST_F(AFullDisk, KeepsTheQuestionInTheFormUntilF10SavesIt) {
    s.keys({keys::enter});
    free_space();
    s.shot().keys({keys::f10, 'q'});
    edit();

    const Shot& message = s.shot_at(0);
    EXPECT_TRUE(screen_has(message, "CAPITALS.QRC could not be saved: it would be larger than"));
    EXPECT_TRUE(screen_has(message, std::string(save_again)));
    const Shot& form = s.shot_at(1);
    EXPECT_TRUE(screen_shows(form, {.left = 19, .top = 10, .text = {"Spain"}}));
    EXPECT_TRUE(screen_shows(form, {.left = 19, .top = 14, .text = {"Madrid"}}));
    EXPECT_TRUE(screen_shows(form, {.left = 9, .top = 6, .text = {"Question # 3"}}));

    std::vector<Bytes> questions = numbered_questions(1, 2);
    questions.push_back(quiz_record("Spain", "Madrid"));
    EXPECT_EQ(s.file("CAPITALS.QRC"), quiz_source({}, questions));
    EXPECT_EQ(s.file("CAPITALS.qiz"), quiz_source({}, questions));
    EXPECT_TRUE(s.all_keys_read());
}

// Esc leaves the form after the failed save, so both files keep just the two original questions.
// The name check shows no third file is left behind.
TEST_F(AFullDisk, LetsEscDropTheQuestion) {
    s.keys({keys::enter, keys::esc});
    free_space();
    s.keys({'q'});
    edit();
    EXPECT_EQ(s.file("CAPITALS.QRC"), before);
    EXPECT_EQ(s.file("CAPITALS.qiz"), before);
    EXPECT_EQ(s.names(), (Names{"CAPITALS.QRC", "CAPITALS.qiz"}));
    EXPECT_TRUE(s.all_keys_read());
}

// --- Sets that cannot be edited -------------------------------------------------------

struct EditorOfKind {
    const char* name;
    void (*edit)(screen::Session&, std::string_view);
    const char* extension;
    sets::SetKind kind;
};

const EditorOfKind editors[] = {
    {"Quiz", author::edit_quiz, ".QRC", sets::SetKind::quiz},
    {"Test", author::edit_test, ".trc", sets::SetKind::test},
    {"MultipleChoice", author::edit_multiple_choice, ".mrc", sets::SetKind::multiple_choice},
};

struct UneditableCase {
    const char* name;
    // Makes the set's file as the case has it; what it returns stands for another
    // window's editor for as long as the editor runs.
    std::function<std::optional<sets::EditedSource>(Scenario& s, const std::string& file, sets::SetKind kind)> prepare;
    std::string message;  // with NAME for the file's name, BASE for the set's
};

// One editor combined with one problem. case_name_of joins their names, so "Quiz" and "ALink" give
// the test name "QuizALink".
struct UneditableRun {
    EditorOfKind editor;
    UneditableCase problem;
};
std::string case_name_of(const UneditableRun& run) { return std::string(run.editor.name) + run.problem.name; }

class AnUneditableSet : public ::testing::TestWithParam<UneditableRun> {};

// Replaces every occurrence. The next search starts after the inserted text, so a replacement that
// itself contains `what` is not replaced again. For example, "NAME is a folder" with NAME replaced
// by SET.mrc gives "SET.mrc is a folder".
std::string replaced(std::string text, const std::string& what, const std::string& by) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

// The directory's names and bytes, to see that nothing changed.
std::vector<std::pair<std::string, Bytes>> folder(const Scenario& s) {
    std::vector<std::pair<std::string, Bytes>> out;
    for (const std::string& name : s.names()) {
        const fs::path path = s.tm.dir.path() / name;
        out.emplace_back(name, fs::is_regular_file(path) ? s.file(name) : Bytes{});
    }
    return out;
}

TEST_P(AnUneditableSet, IsToldAndTheMenuComesBackWithNothingChanged) {
    const auto& [editor, problem] = GetParam();
    Scenario s;
    // The set is always called SET, for example SET.QRC for the quiz editor.
    const std::string file = std::string("SET") + editor.extension;
    // The problem is prepared before the snapshot is taken, so the snapshot includes whatever the
    // case made.
    std::optional<sets::EditedSource> other_window = problem.prepare(s, file, editor.kind);
    const auto folder_before = folder(s);
    // The shot captures the message, and Enter dismisses it so that the editor returns to the
    // menu.
    s.shot().keys({keys::enter});
    editor.edit(s.session, file);
    // The other window's hold is released only after the editor has returned, so the editor ran
    // while the set was held.
    other_window.reset();

    // Both placeholders are filled in. "BASE is being edited in another window" becomes "SET is
    // being edited in another window".
    const std::string expected = replaced(replaced(problem.message, "NAME", file), "BASE", "SET");
    EXPECT_TRUE(screen_has(s.shot_at(0), expected)) << expected << "\n";
    EXPECT_TRUE(s.all_keys_read());
    EXPECT_EQ(folder(s), folder_before);
}

// Builds every pairing of the three editors with the four problems, twelve runs in all.
std::vector<UneditableRun> uneditable_runs() {
    const UneditableCase problems[] = {
        {"EditedInAnotherWindow",
         [](Scenario& s, const std::string& file, sets::SetKind kind) {
             (void)sets::open_source_file(s.tm.files, file, kind);
             // The returned EditedSource is kept by the test until the editor has run, standing
             // for the other window's open editor.
             return std::optional(sets::open_source_for_editing(s.tm.files, file, kind));
         },
         "BASE is being edited in another window"},
        {"ALink",
         [](Scenario& s, const std::string& file, sets::SetKind kind) {
             (void)sets::open_source_file(s.tm.files, "REAL" + file, kind);
             // The link takes the set's own name and points at the REAL-prefixed file, given
             // relative to the link's directory.
             fs::create_symlink("REAL" + file, s.tm.dir.path() / file);
             return std::optional<sets::EditedSource>();
         },
         "NAME is a link to another file: edit that file in its own"},
        {"AFolder",
         [](Scenario& s, const std::string& file, sets::SetKind) {
             fs::create_directory(s.tm.dir.path() / file);
             return std::optional<sets::EditedSource>();
         },
         "NAME is a folder, not a file"},
        {"TooShort",
         [](Scenario& s, const std::string& file, sets::SetKind) {
             // A short file of filler bytes, given to each editor as a set that is too short.
             s.write_file(file, Bytes(37, 'x'));
             return std::optional<sets::EditedSource>();
         },
         "NAME is too short to be a"},
    };
    std::vector<UneditableRun> runs;
    for (const EditorOfKind& editor : editors)
        for (const UneditableCase& problem : problems) runs.push_back({editor, problem});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Cases, AnUneditableSet, ::testing::ValuesIn(uneditable_runs()), testing_support::case_name);

}  // namespace
