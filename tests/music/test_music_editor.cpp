// The music editor driven through its menu with scripted keys: files written, read back,
// played and erased, and the screens it shows on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "music/music_editor.h"
#include "platform/files/file_lock.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "text/text.h"

namespace {

using testing_support::screen_has;

using testing_support::screen_shows;

using platform::ScriptedInput;
using testing_support::find_text;
using testing_support::screen_dump;
using testing_support::TestMachine;

// The values are item positions in the editor's main menu and in the action list opened by F10, so
// pick can take them as item numbers.
enum MenuItem { create = 1, play = 2, edit = 3, erase = 4 };
enum Action { play_tune = 1, save = 2, edit_again = 3, abandon = 4 };

// Picks item n of a pick list opened on item 1.
void pick(TestMachine& m, int n) {
    // n - 1 presses of Down move from item 1 to item n. For n of 1 or less, only Enter is typed.
    for (int i = 1; i < n; ++i) m.keys.type(keys::down);
    m.keys.type(keys::enter);
}

// The name is typed without an extension, and the tests then read the file back as that name plus
// .MUS.
void choose(TestMachine& m, MenuItem item, std::string_view name) {
    pick(m, item);
    m.keys.type_text(name).type(keys::enter);
}

// From the tempo field to music line 1.
void to_first_line(TestMachine& m) { m.keys.type({keys::enter, keys::enter, keys::enter}); }

// The raw bytes are turned into a string so a test can compare the exact file text, CR LF ending
// included.
std::string file_text(const TestMachine& m, const std::string& name) {
    const std::vector<std::uint8_t> bytes = m.dir.read(name);
    return {bytes.begin(), bytes.end()};
}

// directory_iterator gives no set order, so callers compare this list only when it should be empty
// or hold a single name.
std::vector<std::string> music_files(const TestMachine& m) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m.dir.path()))
        names.push_back(entry.path().filename());
    return names;
}

// Runs the editor; the script must end by leaving the menu.
void run(TestMachine& m) {
    // This final Esc is what leaves the menu, so the script typed before it must bring the editor
    // back to the menu.
    m.keys.type(keys::esc);
    music::run_music_editor(m.session);
    // No unread key and no open window show that the script matched the screens the editor went
    // through.
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(screen::open_window_count(m.con), 0);
}

// A new tune typed into the form from its first music line, the form ended, and Save.
struct SavedCase {
    const char* name;
    platform::Script typed;  // ending the form
    const char* file;
};

class MusicEditorSaves : public ::testing::TestWithParam<SavedCase> {};

TEST_P(MusicEditorSaves, ASingleLine) {
    const SavedCase& c = GetParam();
    TestMachine m;
    choose(m, create, "tune");
    to_first_line(m);
    m.keys.type(c.typed);
    pick(m, save);
    run(m);
    EXPECT_EQ(file_text(m, "tune.MUS"), c.file);
}

// Each expected file starts with the default tempo 120, style N and octave 4, and holds the notes
// in capitals although they were typed in lower case.
const SavedCase saved_cases[] = {
    {"ANewTuneIsOneLine", {'c', 'd', 'e', 'f', 'g', 'a', 'b', keys::f10}, "T120SNO4CDEFGAB\r\n"},
    // Notes typed while the pointer crosses the form, the wheel turns and a click lands
    // beside the fields: only the typed notes reach the file.
    {"TheMouseNeverTypesIntoTheForm",
     {'c', platform::mouse_motion(30, 8), platform::mouse_motion(31, 9), 'd', platform::mouse_wheel(false),
      platform::mouse_wheel(true), 'e', platform::mouse_press(70, 20), platform::mouse_release(70, 20), 'f', keys::f10},
     "T120SNO4CDEF\r\n"},
    // The first line typed and left, the second typed: the right button keeps the first
    // and drops the line it ends in, as Esc does.
    {"TheRightButtonLeavesTheFormAsEscDoes",
     {'c', 'd', 'e', keys::enter, 'f', 'g', platform::right_button().input},
     "T120SNO4CDE\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MusicEditorSaves, ::testing::ValuesIn(saved_cases), testing_support::case_name);

struct UnsavedCase {
    const char* name;
    const char* notes;
    platform::Script action_keys;
};

class MusicEditorUnsaved : public ::testing::TestWithParam<UnsavedCase> {};

TEST_P(MusicEditorUnsaved, WritesNothing) {
    const UnsavedCase& c = GetParam();
    TestMachine m;
    choose(m, create, "tune");
    to_first_line(m);
    m.keys.type_text(c.notes).type(keys::f10);
    m.keys.type(c.action_keys);
    run(m);
    EXPECT_TRUE(music_files(m).empty());
}

// One Down from Play reaches Save and three reach Abandon. Save with no notes still writes
// nothing.
const UnsavedCase unsaved_cases[] = {
    {"SaveWithTheFirstLineEmpty", "", {keys::down, keys::enter}},
    {"EscInTheActionList", "CDE", {keys::esc}},
    {"RightButtonInTheActionList", "CDE", {platform::right_button().input}},
    {"Abandon", "CDE", {keys::down, keys::down, keys::down, keys::enter}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MusicEditorUnsaved, ::testing::ValuesIn(unsaved_cases), testing_support::case_name);

// A file loaded for editing: what the form shows and what saving it again writes.
struct LoadCase {
    const char* name;
    // The file's single line without its CR LF. lines holds the music lines the form must show for
    // it.
    std::string line;
    const char* tempo;
    const char* style;
    const char* octave;
    std::vector<std::string> lines;
};

class MusicEditorLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MusicEditorLoads, ShowsTheFieldsAndSavesTheSameLine) {
    const LoadCase& c = GetParam();
    TestMachine m;
    m.dir.write("TUNE.MUS", c.line + "\r\n");
    choose(m, edit, "tune");
    // These checks run once the script reaches this point, with the form on screen. Tempo, style
    // and octave sit on row 6 at columns 22, 47 and 72, padded to 3, 1 and 1 cells.
    m.keys.then([&](ScriptedInput&) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 22, .top = 6, .text = {text::pad_right(c.tempo, 3, ' ')}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 47, .top = 6, .text = {text::pad_right(c.style, 1, ' ')}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 72, .top = 6, .text = {text::pad_right(c.octave, 1, ' ')}}));
        // The music lines on every other row, each 40 cells.
        std::vector<std::string> rows;
        // Seven music lines take rows 8, 10 and so on up to 20. The empty entries pushed between
        // them take up the rows in between.
        for (std::size_t i = 0; i < 7; ++i) {
            if (i > 0) rows.emplace_back();
            rows.push_back(text::pad_right(i < c.lines.size() ? c.lines[i] : "", 40, ' '));
        }
        EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 8, .text = rows}));
    });
    m.keys.type(keys::f10);
    pick(m, save);
    run(m);
    // Saving without a change must write back the very line that was read, however it was split on
    // screen.
    EXPECT_EQ(file_text(m, "TUNE.MUS"), c.line + "\r\n");
}

const std::string forty_five = "CDEFGABCDEFGABCDEFGABCDEFGABCDEFGABCDEFGABCDE";
const std::string two_hundred_twenty(220, 'E');

// The form splits loaded notes in lines of 30. For 220 notes, six lines hold 180 and the seventh
// holds the remaining 40, so none are lost.
const LoadCase load_cases[] = {
    {"DefaultsAndOneLine", "T120SNO4CDEFGAB", "120", "N", "4", {"CDEFGAB"}},
    {"FortyFiveNotesAsThirtyAndFifteen",
     "T120SNO4" + forty_five,
     "120",
     "N",
     "4",
     {forty_five.substr(0, 30), forty_five.substr(30)}},
    {"TwoDigitTempoKeepsTheFirstNote", "T90SSO5CDE", "90", "S", "5", {"CDE"}},
    {"MoreThanSevenLinesOfThirtyLosesNothing",
     "T120SNO4" + two_hundred_twenty,
     "120",
     "N",
     "4",
     {std::string(30, 'E'), std::string(30, 'E'), std::string(30, 'E'), std::string(30, 'E'), std::string(30, 'E'),
      std::string(30, 'E'), std::string(40, 'E')}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MusicEditorLoads, ::testing::ValuesIn(load_cases), testing_support::case_name);

// At an existing name the editor asks before overwriting. The cursor waits at column 57 on row 18:
// column 20 plus the question's 37 characters. n goes back to the menu and leaves the file as it
// was.
TEST(MusicEditor, OverwriteAnsweredNoLeavesTheFileAndShowsTheMenu) {
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T120SNO4C\r\n"));
    choose(m, create, "tune");
    m.keys.then([&](ScriptedInput&) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 16, .text = {"Warning - that file already exists."}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 18, .text = {"Do you want to overwrite it ( y/n) ? "}}));
        EXPECT_EQ(m.con.cursor_x(), 57);
        EXPECT_EQ(m.con.cursor_y(), 18);
    });
    m.keys.type('n');
    m.keys.then([&](ScriptedInput&) { EXPECT_TRUE(screen_has(m.con, "Create a Music File")); });
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4C\r\n");
}

// A capital Y counts as yes. The new tune does not take the old file's T200, SS and O6; the saved
// line starts from the defaults.
TEST(MusicEditor, OverwriteAnsweredYesStartsFromTheDefaults) {
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T200SSO6GGG\r\n"));
    choose(m, create, "tune");
    m.keys.type('Y');
    to_first_line(m);
    m.keys.type_text("A").type(keys::f10);
    pick(m, save);
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4A\r\n");
}

struct RetypedCase {
    const char* name;
    platform::Script keys;  // from the tempo field, before F10
    const char* saved;
};

class MusicEditorRetyped : public ::testing::TestWithParam<RetypedCase> {};

// A field is typed over from its first key, as in the question forms; Home or End first
// edits inside it.
TEST_P(MusicEditorRetyped, SavesTheFieldsAsTyped) {
    const RetypedCase& c = GetParam();
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T120SNO4CDE\r\n"));
    choose(m, edit, "tune");
    m.keys.type(c.keys);
    m.keys.type(keys::f10);
    pick(m, save);
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), std::string(c.saved) + "\r\n");
}

// Typing 9 then 0 replaces all of 120. Home followed by 2 puts 2 over the first digit only,
// keeping the rest, which gives 220.
const RetypedCase retyped_cases[] = {
    {"TempoTypedOver", {'9', '0'}, "T90SNO4CDE"},
    {"StyleAndOctaveTypedOver", {keys::enter, 's', keys::enter, '5'}, "T120SSO5CDE"},
    {"NotesTypedOver", {keys::enter, keys::enter, keys::enter, 'g', 'a'}, "T120SNO4GA"},
    {"EndFirstAddsToTheNotes", {keys::enter, keys::enter, keys::enter, keys::end, 'f', 'g'}, "T120SNO4CDEFG"},
    {"HomeFirstTypesOverTheTempoInPlace", {keys::home, '2'}, "T220SNO4CDE"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MusicEditorRetyped, ::testing::ValuesIn(retyped_cases), testing_support::case_name);

class MusicEditorNameLeft : public ::testing::TestWithParam<MenuItem> {};

// Every action that asks for a file name goes back to the menu on Esc at an empty
// prompt, without the directory and without touching a file.
TEST_P(MusicEditorNameLeft, EscOnAnEmptyNameGoesBackToTheMenu) {
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T120SNO4C\r\n"));
    pick(m, GetParam());
    m.keys.type_text("x").type(keys::esc);
    m.keys.then(
        [&](ScriptedInput&) { EXPECT_TRUE(screen_has(m.con, "Enter name of MUSIC file: ")) << "still asking"; });
    m.keys.type(keys::esc);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_EQ(screen::open_window_count(m.con), 0);
        EXPECT_TRUE(screen_has(m.con, "Create a Music File"));
    });
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4C\r\n");
    EXPECT_TRUE(m.speaker.events().empty());
}

// Names are indexed by the MenuItem value. Index 0 is never used, because the items start at 1.
std::string action_name(const ::testing::TestParamInfo<MenuItem>& action) {
    static const char* const names[] = {"", "Create", "Play", "Edit", "Delete"};
    return names[action.param];
}

INSTANTIATE_TEST_SUITE_P(Actions, MusicEditorNameLeft, ::testing::Values(create, play, edit, erase), action_name);

// Editing a file that does not exist returns to the menu with no file name kept in the session.
TEST(MusicEditor, AMissingFileEndsEditingQuietly) {
    TestMachine m;
    choose(m, edit, "nothing");
    run(m);
    EXPECT_TRUE(m.session.current_file_name.empty());
}

// Where the action list stands, found by its first item.
std::pair<int, int> action_list_place(TestMachine& m, bool with_music_help) {
    std::pair<int, int> place;
    choose(m, create, "tune");
    to_first_line(m);
    if (with_music_help) {
        m.keys.type(keys::f1);
        pick(m, 5);
    }
    m.keys.type(keys::f10);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 65, .top = 17, .text = {"┌"}})) << "the list's top-left corner";
        place = find_text(m.con, "Play");
    });
    m.keys.type(keys::esc);
    run(m);
    return place;
}

TEST(MusicEditor, TheActionListStaysAtColumn65Row17AfterTheMusicHelp) {
    TestMachine plain;
    TestMachine helped;
    const std::pair<int, int> place = action_list_place(plain, false);
    // Play starts at column 67 and row 18, two cells right of and one row below the corner at 65,
    // 17.
    EXPECT_EQ(place, (std::pair{67, 18}));
    EXPECT_EQ(action_list_place(helped, true), place);
}

// One A at the default octave 4 sounds at 440 Hz. Afterwards the form is back, with Tempo at
// column 2 of row 6, and F10 then Esc leave through the action list.
TEST(MusicEditor, PlayInTheActionListPlaysTheTuneAndGoesBackToTheForm) {
    TestMachine m;
    choose(m, create, "tune");
    to_first_line(m);
    m.keys.type_text("A").type(keys::f10);
    pick(m, play_tune);
    m.keys.then([&](ScriptedInput&) {
        ASSERT_FALSE(m.speaker.events().empty());
        EXPECT_EQ(m.speaker.events().front().hz, 440u);
        EXPECT_TRUE(screen_shows(m.con, {.left = 2, .top = 6, .text = {"Tempo (40 - 240)"}}));
    });
    m.keys.type(keys::f10).type(keys::esc);
    run(m);
}

// The name typed in capitals finds the lower-case tune.mus, and C at octave 5 sounds at 523 Hz.
TEST(MusicEditor, PlayAMusicFilePlaysItsLine) {
    TestMachine m;
    m.dir.write("tune.mus", std::string("T120SNO5C\r\n"));
    choose(m, play, "TUNE");
    run(m);
    ASSERT_FALSE(m.speaker.events().empty());
    EXPECT_EQ(m.speaker.events().front().hz, 523u);
}

// Exactly one window at each question shows that every earlier confirmation was closed. F,
// answered n, is the only file left.
TEST(MusicEditor, DeletingManyFilesInARowClosesEveryConfirmation) {
    TestMachine m;
    const std::vector<std::string> names{"A", "B", "C", "D", "E", "F"};
    for (const std::string& name : names) m.dir.write(name + ".MUS", std::string("T120SNO4C\r\n"));
    for (const std::string& name : names) {
        choose(m, erase, name);
        m.keys.then([&](ScriptedInput&) {
            EXPECT_EQ(screen::open_window_count(m.con), 1);
            EXPECT_TRUE(screen_shows(m.con, {.left = 22, .top = 16, .text = {"Warning - the file will be erased."}}));
            EXPECT_TRUE(screen_shows(m.con, {.left = 22, .top = 18, .text = {"Do you want to erase it ( y/n) ? "}}));
        });
        m.keys.type(name == "F" ? 'n' : 'y');
    }
    run(m);
    EXPECT_EQ(music_files(m), std::vector<std::string>{"F.MUS"});
}

// A save on a full disk is told; the tune stays in the form, and Save after space was
// freed writes it.
TEST(MusicEditor, AFailedSaveIsToldAndKeepsTheTuneToSaveAgain) {
    // The limit of 8 makes writing T120SNO4DE with CR LF, 12 bytes, fail, and the old file must
    // stay unchanged while the message shows. Enter goes back to the form with DE still there.
    // Resetting the optional ends the limit before the second Save.
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T120SNO4C\r\n"));
    std::optional<testing_support::FileSizeLimit> full_disk(std::in_place, 8);
    choose(m, edit, "tune");
    to_first_line(m);
    m.keys.type_text("DE").type(keys::f10);
    pick(m, save);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "tune.MUS could not be saved: it would be larger than"));
        EXPECT_TRUE(screen_has(m.con, "Choose Save to try again, or Abandon."));
        EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4C\r\n");
    });
    m.keys.type(keys::enter);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 8, .text = {text::pad_right("DE", 40, ' ')}}));
        full_disk.reset();
    });
    m.keys.type(keys::f10);
    pick(m, save);
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4DE\r\n");
    EXPECT_EQ(music_files(m), std::vector<std::string>{"TUNE.MUS"});
}

// A tune that another window edits is refused with a message, and nothing changes.
TEST(MusicEditor, ATuneEditedInAnotherWindowIsRefused) {
    // A lock taken from this process stands for another window. Both Edit and Erase must report it
    // and return to the menu on Enter, with the file unchanged.
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("T120SNO4C\r\n"));
    const platform::FileLock other_window = platform::FileLock::take_file(m.dir.path() / "TUNE.MUS", "TUNE.MUS");
    for (const MenuItem item : {edit, erase}) {
        choose(m, item, "tune");
        m.keys.then(
            [&](ScriptedInput&) { EXPECT_TRUE(screen_has(m.con, "tune.MUS is being edited in another window")); });
        m.keys.type(keys::enter);
    }
    run(m);
    EXPECT_EQ(file_text(m, "TUNE.MUS"), "T120SNO4C\r\n");
}

struct HelpCase {
    const char* name;
    int field;  // 1: tempo, 2: style, 3: octave, 4 and on: the lines of notes
    int topic;  // of the music help menu
    const char* first_line;
    // x and y are the cell where find_text must find first_line.
    int x;
    int y;
};

class MusicEditorHelp : public ::testing::TestWithParam<HelpCase> {};

// Enter presses move to the field, F1 opens its help, and for a notes line a topic is picked from
// the help menu. A space closes the help and Esc closes the menu. After that, no window may stay
// open and the form must still take keys.
TEST_P(MusicEditorHelp, F1ShowsTheHelpOfTheFieldAndTheFormGoesOn) {
    const HelpCase& c = GetParam();
    TestMachine m;
    choose(m, create, "tune");
    for (int id = 1; id < c.field; ++id) m.keys.type(keys::enter);
    m.keys.type(keys::f1);
    if (c.topic != 0) pick(m, c.topic);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_EQ(find_text(m.con, c.first_line), (std::pair{c.x, c.y})) << screen_dump(m.con);
    });
    m.keys.type(' ');
    if (c.topic != 0) m.keys.type(keys::esc);
    m.keys.then([&](ScriptedInput&) {
        EXPECT_EQ(screen::open_window_count(m.con), 0);
        EXPECT_TRUE(screen_shows(m.con, {.left = 55, .top = 6, .text = {"Octave (1 - 8) :"}}));
    });
    m.keys.type_text("7").type(keys::f10).type(keys::esc);
    run(m);
}

// Fields 4 and up are all notes lines, so each topic is asked for from a different one.
const HelpCase help_cases[] = {
    {"Tempo", 1, 0, "Tempo takes a value between 40 and 240.", 21, 9},
    {"Style", 2, 0, "Style is N for Normal or", 27, 11},
    {"Octave", 3, 0, "Octave has a value between 1 and 8.", 21, 11},
    {"TranslatingSheetMusic", 4, 1, "This program was designed to make it easy to convert sheet music", 6, 7},
    {"NotesAndOctaves", 6, 2, "In standard sheet music notation, musical notes are A through G.", 3, 2},
    {"DurationOfNotes", 10, 3, "Integers 1 .. 9 represent beat duration.", 3, 17},
    {"MusicalPauses", 5, 4, "In sheet music there are 5 pause signs.", 4, 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, MusicEditorHelp, ::testing::ValuesIn(help_cases), testing_support::case_name);

// Topic 2 draws a staff. Its five lines must be ─ at column 7 on rows 4 to 12, with the C at 26,
// 14 and a ├ at 56, 11.
TEST(MusicEditor, TheStaffIsDrawnInLineCharacters) {
    TestMachine m;
    choose(m, create, "tune");
    to_first_line(m);
    m.keys.type(keys::f1);
    pick(m, 2);
    m.keys.then([&](ScriptedInput&) {
        // The staff's lines on every other row.
        EXPECT_TRUE(screen_shows(m.con, {.left = 7, .top = 4, .text = {"─", "", "─", "", "─", "", "─", "", "─"}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 26, .top = 14, .text = {"C"}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 56, .top = 11, .text = {"├"}}));
    });
    m.keys.type(' ').type(keys::esc).type(keys::f10).type(keys::esc);
    run(m);
}

}  // namespace
