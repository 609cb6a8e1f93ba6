// The message of a failed operation on a file the user chose: the name and the reason in
// plain words, in a window that waits for a key and leaves the screen as it was.
#include "screen/file_problem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::Colour;

using testing_support::screen_has;

using platform::RunError;
using testing_support::find_text;
using testing_support::PrintTo;
using testing_support::screen_dump;
using testing_support::TestMachine;

// One row of the text table: a case name for the test listing, the RunError handed to
// file_problem_text, and the exact sentence it must return.
struct TextCase {
    const char* name;
    RunError error;
    const char* text;
};

class FileProblemTexts : public ::testing::TestWithParam<TextCase> {};

// Compares the whole sentence, so any change of wording, punctuation or number formatting in
// file_problem_text breaks the matching row.
TEST_P(FileProblemTexts, NameTheFileAndSayWhatIsWrong) {
    EXPECT_EQ(screen::file_problem_text(GetParam().error), GetParam().text);
}

// Each row pairs an errno and an operation verb with a file name. The verb matters as well as the
// errno: EROFS with "create" says "could not be saved", while EROFS with "edit" says "cannot be
// edited here". The first row shows a RunError with a fourth argument, whose words follow the name
// unchanged. The last row shows that an errno without wording of its own gets a general
// description of it in lower case after "could not be saved".
INSTANTIATE_TEST_SUITE_P(
    Table, FileProblemTexts,
    ::testing::Values(TextCase{"TooShort",
                               RunError(EIO, "read", "JUNK.qiz",
                                        "too short to be a quiz (37 bytes; a quiz has at least 1,236)"),
                               "JUNK.qiz is too short to be a quiz (37 bytes; a quiz has at least 1,236)"},
                      TextCase{"EditedElsewhere", RunError(EWOULDBLOCK, "lock", "CAPITALS"),
                               "CAPITALS is being edited in another window"},
                      TextCase{"AFolder", RunError(EISDIR, "open", "sub.trc"), "sub.trc is a folder, not a file"},
                      TextCase{"ALink", RunError(ELOOP, "open", "SET.QRC"),
                               "SET.QRC is a link to another file: edit that file in its own folder"},
                      TextCase{"APipe", RunError(EINVAL, "open", "PIPE.qiz"), "PIPE.qiz is not a plain file"},
                      TextCase{"FullDisk", RunError(ENOSPC, "write", "CAPITALS.QRC"),
                               "CAPITALS.QRC could not be saved: the disk is full"},
                      TextCase{"Quota", RunError(EDQUOT, "write", "CAPITALS.QRC"),
                               "CAPITALS.QRC could not be saved: your share of the disk is used up"},
                      TextCase{"FileSizeLimit", RunError(EFBIG, "write", "BIG.trc"),
                               "BIG.trc could not be saved: it would be larger than files may be here"},
                      TextCase{"ReadOnlyFolder", RunError(EROFS, "create", "NEWQ.QRC"),
                               "NEWQ.QRC could not be saved: the folder is read-only"},
                      TextCase{"ReadOnlyFolderWhenEditing", RunError(EROFS, "edit", "CAPITALS.QRC"),
                               "CAPITALS.QRC cannot be edited here: the folder is read-only"},
                      TextCase{"NoPermissionToRead", RunError(EACCES, "open", "SECRET.qiz"),
                               "SECRET.qiz could not be opened: you do not have permission"},
                      TextCase{"NameTooLong", RunError(ENAMETOOLONG, "create", "X.QRC"),
                               "X.QRC could not be saved: the name is too long"},
                      TextCase{"GoneWhileErasing", RunError(ENOENT, "erase", "TUNE.MUS"),
                               "TUNE.MUS could not be erased: it is not there"},
                      TextCase{"AnyOtherErrorInItsOwnWords", RunError(EXDEV, "rename", "A.QRC"),
                               "A.QRC could not be saved: invalid cross-device link"}),
    testing_support::case_name);

// The message is checked from inside the key script. The callback given to then() runs while
// show_file_problem is still waiting, which is why open_window_count is 1 there. Only after the
// Enter is read does the call return, and the screen is then compared with the snapshot taken
// before.
TEST(FileProblemWindow, ShowsTheTextAndTheHintUntilAKeyAndPutsTheScreenBack) {
    TestMachine m;
    m.con.clear_window();
    screen::write_at(m.con, 1, 15, {Colour::yellow, Colour::blue}, "the form under the message");
    const platform::CellGrid before = m.con.visible();
    const std::uint64_t start = m.clock.now_ms();
    m.keys.type_ahead({'x'});  // typed before the message: it must not take the message away
    m.keys.then([&](platform::ScriptedInput&) {
        // find_text gives the column and row where the text starts. The hint must be two rows
        // below the message and the prompt four rows below, so the layout is message, blank row,
        // caller's hint, blank row, prompt.
        const auto [column, row] = find_text(m.con, "CAPITALS.QRC could not be saved: the disk is full");
        EXPECT_GT(column, 0) << screen_dump(m.con);
        EXPECT_EQ(find_text(m.con, "Press F10 to save again.").second, row + 2);
        EXPECT_EQ(find_text(m.con, "Press any key to continue.").second, row + 4);
        // Only the first cell of the message is checked for colour, since colours holds a single
        // letter.
        EXPECT_TRUE(
            testing_support::screen_shows(m.con, {.left = column,
                                                  .top = row,
                                                  .colours = {"y"},
                                                  .legend = {{'y', {Colour::yellow, Colour::red}}}}));  // yellow on red
        // The frame's corner sits three columns left of the message and two rows above it, so the
        // text has padding inside the frame.
        EXPECT_TRUE(testing_support::screen_shows(m.con, {.left = column - 3, .top = row - 2, .text = {"╔"}}))
            << "a double frame";
        EXPECT_EQ(screen::open_window_count(m.con), 1);
    });
    m.keys.type(keys::enter);
    screen::show_file_problem(m.con, RunError(ENOSPC, "write", "CAPITALS.QRC"), "Press F10 to save again.");
    // Equality of the whole grid means the window put back every cell it covered, including the
    // line written on row 15 before it opened.
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_EQ(screen::open_window_count(m.con), 0);
    EXPECT_EQ(m.clock.now_ms(), start) << "no time limit";
    // Both scripted keys, the earlier 'x' and the Enter, were consumed, so none is left for
    // whatever reads the keyboard next.
    EXPECT_EQ(m.keys.pending(), 0u);
}

// A 1000-character name is cut to 57 characters followed by "...". With no hint argument, the
// prompt lands on row 21.
TEST(FileProblemWindow, ANameOfAnyLengthStaysOnTheScreen) {
    TestMachine m;
    m.keys.then([&](platform::ScriptedInput&) {
        EXPECT_EQ(find_text(m.con, "Press any key to continue.").second, 21) << screen_dump(m.con);
        // screen_has looks for the text anywhere on the screen, so only the cut name is checked,
        // not its position.
        EXPECT_TRUE(screen_has(m.con, std::string(57, 'N') + "..."));
    });
    m.keys.type(keys::enter);
    // No third argument is given: the hint line is optional.
    screen::show_file_problem(m.con, RunError(ENOSPC, "write", std::string(1000, 'N')));
    EXPECT_EQ(m.keys.pending(), 0u);
}

// run_file_action returns false after showing the message for a RunError and true when the action
// finishes. It lets any other exception pass to the caller.
TEST(FileProblemWindow, RunFileActionTellsAFailedFileOperationAndLetsOthersThrough) {
    TestMachine m;
    bool shown = false;
    // The flag is set inside the key callback because the window has already closed by the time
    // run_file_action returns.
    m.keys.then([&](platform::ScriptedInput&) { shown = screen_has(m.con, "sub.trc is a folder"); });
    m.keys.type(keys::enter);
    EXPECT_FALSE(screen::run_file_action(m.con, [] { throw RunError(EISDIR, "open", "sub.trc"); }));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(screen::run_file_action(m.con, [] {}));
    // A std::logic_error is not a RunError, so it reaches the caller instead of becoming a
    // message.
    EXPECT_THROW(screen::run_file_action(m.con, [] { throw std::logic_error("not a file"); }), std::logic_error);
}

}  // namespace
