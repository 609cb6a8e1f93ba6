// The voice editor driven with keys: its menu, playing and deleting voice files, and the
// phrase library's browser joining clips into a phrase that is saved as a voice file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_lock.h"
#include "platform/files/shipped_data.h"
#include "platform/keys.h"
#include "platform/run_error.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/file_size_limit.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "text/text.h"
#include "voice/library_browser.h"
#include "voice/library_files.h"
#include "voice/library_lookup.h"
#include "voice/voice_editor.h"

namespace {

using screen::attribute;

using screen::Colour;

using namespace testing_support;
using platform::RecordingSpeaker;
namespace k = keys;

// Positions in the clip's action list, as counted by pick from 1.
constexpr int add_to_phrase = 3, choose_another = 2, test_sound = 1, test_phrase = 4, save_phrase = 5,
              delete_phrase = 6;

// Each test queues its whole key script on m.keys beforehand, then runs the editor, which takes
// the keys in order. Callbacks given to then() run when the script reaches them, so screen checks
// there see the screen at that moment of the run.
class VoiceEditor : public ::testing::Test {
protected:
    // Picks item n of a pick list, which opens on item 1.
    void pick(int n) {
        // The list opens on item 1, and each down moves one item, so item n needs n - 1 downs
        // before Enter.
        for (int i = 1; i < n; ++i) m.keys.type(k::down);
        m.keys.type(k::enter);
    }
    // From the editor's menu into the library browser, onto clip n's actions.
    void open_clip(int n) {
        // Menu item 1, Create a Voice File, opens the browser's clip list, where the nth clip is
        // picked.
        pick(1);
        pick(n);
    }
    // Back from the clip actions through the list to the menu, and out of the editor.
    void leave_from_actions() { m.keys.type({k::esc, k::esc, k::esc}); }
    // After a run every queued key must have been used and no window left open, so a script that
    // ends in the wrong place fails here.
    void run() {
        voice::run_voice_editor(m.session);
        EXPECT_EQ(m.keys.pending(), 0u);
        EXPECT_EQ(screen::open_window_count(m.con), 0);
    }
    // For tests that inspect a screen mid-way: the editor runs until the script has no keys left
    // and throws ScriptExhausted, leaving the screen as it stood.
    void run_until_dry() { EXPECT_THROW(voice::run_voice_editor(m.session), platform::ScriptExhausted); }
    // The clips played, in order.
    std::vector<Bytes> played() const {
        std::vector<Bytes> clips;
        // Only clip events count; tones such as the refusal beep are left out.
        for (const auto& event : m.speaker.events())
            if (event.kind == RecordingSpeaker::Kind::clip) clips.push_back(event.bytes);
        return clips;
    }
    bool beeped() const {
        for (const auto& event : m.speaker.events())
            if (event.kind == RecordingSpeaker::Kind::tone && event.hz == 220) return true;
        return false;
    }
    // Checks the rows under the list at the moment the script reaches this point.
    void expect_phrase_rows(std::vector<std::string> names) {
        // The rows are checked when the script reaches this point, because later keys change the
        // screen.
        m.keys.then([this, names](platform::ScriptedInput&) {
            EXPECT_TRUE(screen_shows(m.con, {.left = 5, .top = 17, .text = {"Your phrase : "}})) << screen_dump(m.con);
            std::vector<std::string> rows;
            for (std::size_t i = 0; i < 5; ++i)
                rows.push_back(text::pad_right(i < names.size() ? names[i] : "", 16, ' '));
            EXPECT_TRUE(screen_shows(m.con, {.left = 5, .top = 18, .text = rows}));
        });
    }
    TestMachine m;
    // Each clip has its own seed, so the bytes of one never match another's.
    const NamedClip hello{"hello", clip_of(1000, 1)};
    const NamedClip well_done{"well done", clip_of(2500, 2)};
    const NamedClip goodbye{"goodbye", clip_of(700, 3)};
};

TEST_F(VoiceEditor, MenuStandsInAYellowOnBlueWindowUnderTheTitleBar) {
    // No keys are queued, so the editor stops at its menu with everything still drawn.
    run_until_dry();
    EXPECT_TRUE(screen_has(m.con, "* * *  Norwend  VOICE EDITOR  * * *", row(2)));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 40, .top = 2, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::blue}}}}));
    // The frame's corners place the window from column 26, row 9 to column 54, row 17.
    EXPECT_TRUE(screen_shows(m.con, {.left = 26, .top = 9, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 54, .top = 17, .text = {"╝"}}));
    const char* items[] = {"Create a Voice File", "Play a Voice File", "Delete a Voice File", "New Voice Files",
                           "Return"};
    // Inside the pick list's ring, which stands on the window's first inside row and column.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(find_text(m.con, items[i]), std::make_pair(29, 11 + i)) << items[i];
}

TEST_F(VoiceEditor, ReturnEscAndTheRightButtonLeaveTheEditor) {
    // Esc and the right button each leave straight from the menu; a fresh machine for each input
    // keeps the two scripts apart.
    for (const platform::NamedInput& leave : {platform::esc_key(), platform::right_button()}) {
        TestMachine one;
        one.keys.type(leave.input);
        voice::run_voice_editor(one.session);
        EXPECT_EQ(one.keys.pending(), 0u);
    }
    // Return is menu item 5.
    pick(5);
    run();
}

TEST_F(VoiceEditor, AnIndexOfThreeRecordsListsThreeNamesAndTestSoundPlaysTheChosenOne) {
    write_library(m.dir, {hello, well_done, goodbye});
    open_clip(2);
    m.keys.then([this](platform::ScriptedInput&) {
        EXPECT_FALSE(screen_has(m.con, "hello")) << "the list is closed under the actions";
    });
    pick(test_sound);
    leave_from_actions();
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{well_done.bytes});

    // A second machine opens the browser and stops there, to check the list's rows and the help
    // line on row 25.
    TestMachine listing;
    write_library(listing.dir, {hello, well_done, goodbye});
    listing.keys.type(k::enter);
    EXPECT_THROW(voice::run_voice_editor(listing.session), platform::ScriptExhausted);
    // The names stand on rows 6, 7 and 8 in the index's order.
    EXPECT_EQ(find_text(listing.con, "hello").second, 6) << screen_dump(listing.con);
    EXPECT_EQ(find_text(listing.con, "well done").second, 7);
    EXPECT_EQ(find_text(listing.con, "goodbye").second, 8);
    EXPECT_TRUE(
        screen_has(listing.con, "ENTER or Mouse Left Button to choose.    F10 or Mouse Right Button to exit", row(25)));
    EXPECT_TRUE(screen_shows(
        listing.con, {.left = 1, .top = 25, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
}

TEST_F(VoiceEditor, TwoClipsMakeAPhraseThatPlaysAndSavesAsTheirBytesJoined) {
    write_library(m.dir, {hello, well_done, goodbye});
    open_clip(1);
    // choose_another goes back to the clip list, where pick(2) opens the actions of well done.
    pick(add_to_phrase);
    pick(choose_another);
    pick(2);
    pick(add_to_phrase);
    expect_phrase_rows({"hello", "well done"});
    pick(test_phrase);
    pick(save_phrase);
    m.keys.type_text("greeting").type(k::enter);
    // After saving, the editor is back in the clip list, and the two Esc keys leave the list and
    // then the menu.
    m.keys.type({k::esc, k::esc});
    run();
    Bytes joined = hello.bytes;
    joined.insert(joined.end(), well_done.bytes.begin(), well_done.bytes.end());
    // 1,000 + 2,500 bytes: testing the phrase must play this as one clip, not as two.
    ASSERT_EQ(joined.size(), 3500u);
    EXPECT_EQ(played(), std::vector<Bytes>{joined});
    EXPECT_EQ(m.dir.read("greeting.voi"), joined);
}

TEST_F(VoiceEditor, SixAdditionsListFiveNamesAndJoinFiveClips) {
    write_library(m.dir, {goodbye});
    open_clip(1);
    // The same clip is added six times, but only five names and five copies are expected.
    for (int i = 0; i < 6; ++i) pick(add_to_phrase);
    expect_phrase_rows({"goodbye", "goodbye", "goodbye", "goodbye", "goodbye"});
    pick(test_phrase);
    leave_from_actions();
    run();
    ASSERT_EQ(played().size(), 1u);
    // 5 × 700 = 3,500 bytes played as a single clip.
    EXPECT_EQ(played()[0].size(), 5 * goodbye.bytes.size());
}

struct SaveCase {
    std::string name;
    std::string typed;
    std::string saved;  // "" : nothing is written
};
using testing_support::PrintTo;

class SavingAPhrase : public VoiceEditor, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavingAPhrase, WritesTheBaseNameWithVoiHereAndDiscardsThePhrase) {
    const SaveCase& c = GetParam();
    write_library(m.dir, {hello});
    open_clip(1);
    pick(add_to_phrase);
    pick(save_phrase);
    m.keys.then(
        [this](platform::ScriptedInput&) { EXPECT_TRUE(screen_has(m.con, "Enter name of VOICE file: ", row(17))); });
    m.keys.type_text(c.typed).type(k::enter);
    // Back in the list, the phrase gone: testing it plays nothing.
    pick(1);
    pick(test_phrase);
    leave_from_actions();
    run();
    // Nothing played shows the saved phrase was cleared.
    EXPECT_TRUE(played().empty());
    std::vector<std::string> files;
    // Only regular files are listed, then sorted.
    for (const auto& entry : std::filesystem::directory_iterator(m.dir.path()))
        if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected{"xmplvoi.lib", "xmplvoi.ndx"};
    // Every saved name sorts before xmplvoi, so putting it first matches the sorted listing.
    if (!c.saved.empty()) expected.insert(expected.begin(), c.saved);
    EXPECT_EQ(files, expected);
    if (!c.saved.empty()) {
        EXPECT_EQ(m.dir.read(c.saved), hello.bytes);
    }
}

// Folders in the typed name are dropped and the extension replaced, so the file lands in the
// working directory. A 251-character name still saves, and an empty name writes nothing.
INSTANTIATE_TEST_SUITE_P(Names, SavingAPhrase,
                         ::testing::Values(SaveCase{"DosPathWithExtension", "c:\\sub\\hello.txt", "hello.voi"},
                                           SaveCase{"RelativePath", "sub/hello.txt", "hello.voi"},
                                           SaveCase{"PlainName", "Greet", "Greet.voi"},
                                           SaveCase{"LongestName", std::string(251, 'n'),
                                                    std::string(251, 'n') + ".voi"},
                                           SaveCase{"EmptyName", "", ""}),
                         case_name);

// A line that names no file, or a file that cannot be written, is told in a message; the
// phrase stays, to be saved under another name.
struct UnsavableCase {
    std::string name;
    std::string typed;
    std::string told;
};

class AnUnsavableName : public VoiceEditor, public ::testing::WithParamInterface<UnsavableCase> {};

TEST_P(AnUnsavableName, IsToldAndThePhraseIsKept) {
    write_library(m.dir, {hello});
    // A folder named folder.voi makes the typed name folder land on a directory.
    std::filesystem::create_directory(m.dir.path() / "folder.voi");
    open_clip(1);
    pick(add_to_phrase);
    pick(save_phrase);
    m.keys.type_text(GetParam().typed).type(k::enter);
    m.keys.then([this](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, GetParam().told));
        EXPECT_TRUE(screen_has(m.con, "Your phrase is kept"));
    });
    // A space dismisses the message and the actions still hold the phrase, so Test Phrase plays
    // hello and a second save under kept writes it.
    m.keys.type(' ');
    pick(test_phrase);
    pick(save_phrase);
    m.keys.type_text("kept").type(k::enter);
    m.keys.type({k::esc, k::esc});
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{hello.bytes});
    EXPECT_EQ(m.dir.read("kept.voi"), hello.bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, AnUnsavableName,
                         ::testing::Values(UnsavableCase{"Dot", ".", ". is no name for a voice file"},
                                           UnsavableCase{"DotDot", "..", ".. is no name for a voice file"},
                                           UnsavableCase{"Wildcard", "*", "* is no name for a voice file"},
                                           UnsavableCase{"Folder", "dir/", "dir/ is no name for a voice file"},
                                           UnsavableCase{"TooLong", std::string(252, 'n'), "the name is too long"},
                                           UnsavableCase{"ADirectory", "folder", "folder.voi is a folder, not a file"}),
                         case_name);

TEST_F(VoiceEditor, TheMouseNeverTypesIntoTheVoiceFilesName) {
    write_library(m.dir, {hello});
    open_clip(1);
    pick(add_to_phrase);
    pick(save_phrase);
    // Mouse motion, wheel, release and press events are mixed in with the letters of Greet; only
    // the letters may reach the name.
    m.keys.type({'G', platform::mouse_motion(30, 17), 'r', platform::mouse_wheel(false),
                 platform::mouse_release(30, 17), 'e', platform::mouse_press(70, 3), 'e',
                 platform::mouse_motion(31, 17), 't', k::enter});
    m.keys.type({k::esc, k::esc});  // the list, then the menu
    run();
    EXPECT_EQ(m.dir.read("Greet.voi"), hello.bytes);
}

TEST_F(VoiceEditor, DeletePhraseAndEscInTheListDiscardThePhrase) {
    write_library(m.dir, {hello, goodbye});
    open_clip(1);
    pick(add_to_phrase);
    pick(delete_phrase);
    m.keys.then([this](platform::ScriptedInput&) { EXPECT_FALSE(screen_has(m.con, "Your phrase", row(17))); });
    pick(2);
    pick(add_to_phrase);
    m.keys.type({k::esc, k::esc});  // the actions, then the list: back in the menu
    open_clip(1);
    pick(test_phrase);
    leave_from_actions();
    run();
    // Delete Phrase cleared hello, and leaving through the list cleared goodbye, so the phrase
    // tested after reopening is empty.
    EXPECT_TRUE(played().empty());
}

TEST_F(VoiceEditor, EscInTheActionsKeepsThePhrase) {
    write_library(m.dir, {hello, goodbye});
    open_clip(1);
    pick(add_to_phrase);
    // F10 leaves the actions for the clip list with the phrase kept, so goodbye is added after
    // hello.
    m.keys.type(k::f10);
    pick(2);
    pick(add_to_phrase);
    pick(test_phrase);
    leave_from_actions();
    run();
    Bytes joined = hello.bytes;
    joined.insert(joined.end(), goodbye.bytes.begin(), goodbye.bytes.end());
    EXPECT_EQ(played(), std::vector<Bytes>{joined});
}

TEST_F(VoiceEditor, ComesAndGoesManyTimes) {
    write_library(m.dir, {hello, goodbye});
    // Each round leaves the actions and then the list, using the right button first and F10 or the
    // right button second. After 40 rounds the run's checks still demand no keys left over and no
    // window open.
    for (int i = 0; i < 40; ++i) {
        open_clip(2);
        pick(add_to_phrase);
        const platform::Typed right = platform::right_button().input;
        m.keys.type({right, i % 2 ? platform::Typed(k::f10) : right});
    }
    // A last right button leaves the menu.
    m.keys.type(platform::right_button().input);
    run();
    EXPECT_TRUE(played().empty());
}

TEST_F(VoiceEditor, AClipThatWouldTakeThePhrasePast60000BytesIsRefusedWithABeep) {
    // 40,000 + 20,001 = 60,001 bytes, one past 60,000, so the second addition is refused with a
    // beep and a note on row 23, and the phrase keeps only long one.
    const NamedClip long_one{"long one", clip_of(40'000, 4)};
    const NamedClip too_much{"too much", clip_of(20'001, 5)};
    write_library(m.dir, {long_one, too_much});
    open_clip(1);
    pick(add_to_phrase);
    pick(choose_another);
    pick(2);
    pick(add_to_phrase);
    expect_phrase_rows({"long one"});
    m.keys.then([this](platform::ScriptedInput&) { EXPECT_TRUE(screen_has(m.con, "60,000 bytes", row(23))); });
    pick(test_phrase);
    leave_from_actions();
    run();
    EXPECT_TRUE(beeped());
    EXPECT_EQ(played(), std::vector<Bytes>{long_one.bytes});
}

TEST_F(VoiceEditor, AnIndexOfMoreThan200RecordsListsTheFirst200) {
    std::vector<NamedClip> clips;
    // Each clip is one byte holding its index. End then moves to the last listed clip, clip 200,
    // so byte 199 must play.
    for (int i = 0; i < 250; ++i)
        clips.push_back({"clip " + std::to_string(i + 1), Bytes{static_cast<std::uint8_t>(i)}});
    write_library(m.dir, clips);
    pick(1);
    m.keys.type({k::end, k::enter});
    pick(test_sound);
    leave_from_actions();
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{Bytes{199}});
}

TEST_F(VoiceEditor, BadIndexRecordsAreSkipped) {
    Bytes library(5, 0xEE);
    library.insert(library.end(), hello.bytes.begin(), hello.bytes.end());
    m.dir.write("xmplvoi.lib", library);
    // The first three records are negative or reach past the 1,005-byte library, so only hello, at
    // offset 5 behind the five filler bytes, is listed, as item 1.
    m.dir.write("xmplvoi.ndx", join({index_record("negative", -1, 10), index_record("past the end", 5, 1001),
                                     index_record("huge", 0, 0x7FFFFFFF), index_record("hello", 5, 1000)}));
    open_clip(1);
    pick(test_sound);
    leave_from_actions();
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{hello.bytes});
}

// An index that lists no clip, or none that lies in the library, is told; the browser
// returns to the menu.
TEST_F(VoiceEditor, AnIndexThatListsNoClipIsTold) {
    // An empty index, and one whose only record passes the end of the 100-byte library, both list
    // nothing.
    for (const Bytes& index : {Bytes{}, join({index_record("past the end", 5, 1000)})}) {
        TestMachine one;
        one.dir.write("xmplvoi.lib", Bytes(100, 0));
        one.dir.write("xmplvoi.ndx", index);
        one.keys.type(k::enter);
        one.keys.then([&one](platform::ScriptedInput&) {
            EXPECT_TRUE(screen_has(one.con, "xmplvoi.ndx is an index that lists no clip of xmplvoi.lib"));
        });
        // A space dismisses the message, and Esc leaves the menu.
        one.keys.type({' ', k::esc});
        voice::run_voice_editor(one.session);
        EXPECT_EQ(one.keys.pending(), 0u);
    }
}

// The library is read a clip at a time: a clip far into a huge, mostly empty file plays
// without the rest of it being read.
TEST_F(VoiceEditor, ReadsOnlyTheClipsItPlays) {
    // The clip is written at 0x7FFF0000, and the file is then resized to std::uint64_t{8} << 30
    // bytes (8 GiB). The clip plays only if its own bytes are read at its offset.
    constexpr std::int64_t far = 0x7FFF'0000;
    const Bytes clip = clip_of(1000, 9);
    {
        std::ofstream library(m.dir.path() / "xmplvoi.lib", std::ios::binary);
        library.seekp(far);
        library.write(reinterpret_cast<const char*>(clip.data()), static_cast<std::streamsize>(clip.size()));
    }
    std::filesystem::resize_file(m.dir.path() / "xmplvoi.lib", std::uint64_t{8} << 30);
    m.dir.write("xmplvoi.ndx", index_record("far away", far, 1000));
    open_clip(1);
    pick(test_sound);
    leave_from_actions();
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{clip});
}

// The index and the clips are one pair: a folder that holds only one of them is passed
// over for the next folder that holds both.
TEST(LibraryPair, ComesFromTheFirstFolderThatHoldsBoth) {
    TempDir here, installed;
    // The first folder holds only the clips, so it is passed over for the installed pair. The
    // later lookup finds files whose names differ from xmplvoi only in case.
    here.write("XMPLVOI.LIB", Bytes{1});
    installed.write("xmplvoi.lib", Bytes{2});
    installed.write("xmplvoi.ndx", Bytes{3});
    const std::vector<std::filesystem::path> folders{here.path(), installed.path()};
    const auto pair = voice::find_library_pair(folders);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->index, installed.path() / "xmplvoi.ndx");
    EXPECT_EQ(pair->clips, installed.path() / "xmplvoi.lib");

    // Once the first folder holds both files it wins, and the returned paths keep the case the
    // files have on disk.
    here.write("Xmplvoi.Ndx", Bytes{4});
    EXPECT_EQ(voice::find_library_pair(folders)->index, here.path() / "Xmplvoi.Ndx");
    EXPECT_EQ(voice::find_library_pair(folders)->clips, here.path() / "XMPLVOI.LIB");
    TempDir lone;
    lone.write("xmplvoi.ndx", Bytes{5});
    // A folder with only the index, and a folder that does not exist, give no pair.
    EXPECT_FALSE(voice::find_library_pair(std::vector<std::filesystem::path>{lone.path(), installed.path() / "none"}));
}

struct MissingCase {
    std::string name;
    std::string present;  // the one library file there
    std::string message;
    std::string missing;
    std::uint64_t wait_ms;
};

class AMissingLibraryFile : public VoiceEditor, public ::testing::WithParamInterface<MissingCase> {};

// The data folders are looked up from a made-up folder under the temp directory. The case is then
// skipped if the file is found elsewhere, since an installed library would be used.
bool missing_from_data_folders(const std::string& name) {
    const auto elsewhere =
        platform::shipped_data_folders(std::filesystem::temp_directory_path() / "ovanter-no-such-folder");
    return !platform::find_shipped_file(name, elsewhere);
}

TEST_P(AMissingLibraryFile, IsToldOnAClearedScreenAndNamedInTheError) {
    const MissingCase& c = GetParam();
    if (!missing_from_data_folders(c.missing)) GTEST_SKIP() << "an installed phrase library would be found";
    // The present file gets index-record bytes whatever its name; only its presence matters.
    if (!c.present.empty()) m.dir.write(c.present, index_record("hello", 0, 10));
    try {
        voice::run_library_browser(m.session);
        // run_library_browser must throw a RunError naming the missing file; returning normally is
        // a failure.
        ADD_FAILURE() << "the browser ran without its library";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.file(), c.missing);
    }
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {c.message}})) << screen_dump(m.con);
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1, .top = 1, .colours = {"w"}, .legend = {{'w', {Colour::light_grey, Colour::black}}}}));
    // Row 2 all blank shows the whole screen was cleared, not just the message row written.
    EXPECT_TRUE(screen_has(m.con, std::string(80, ' '), row(2)));
    // The message must stand for its wait, 6,000 ms for the index or 5,000 ms for the clips, less
    // 200 ms of slack.
    EXPECT_GE(m.clock.now_ms(), c.wait_ms - 200);
}

// In the voice editor the missing file is told, and its menu comes back.
TEST_P(AMissingLibraryFile, LeavesTheVoiceEditorsMenuOpen) {
    const MissingCase& c = GetParam();
    if (!missing_from_data_folders(c.missing)) GTEST_SKIP() << "an installed phrase library would be found";
    if (!c.present.empty()) m.dir.write(c.present, index_record("hello", 0, 10));
    // Enter on menu item 1 opens the browser.
    m.keys.type(k::enter);
    m.keys.type_at(c.wait_ms + 1000, k::enter);  // after the note, the message of the missing file
    m.keys.type(k::esc);
    voice::run_voice_editor(m.session);
    EXPECT_EQ(m.keys.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AMissingLibraryFile,
    ::testing::Values(MissingCase{"Index", "xmplvoi.lib", "The Voice File Index is missing", "xmplvoi.ndx", 6000},
                      MissingCase{"Clips", "xmplvoi.ndx", "The Voice Database is missing", "xmplvoi.lib", 5000}),
    case_name);

TEST_F(VoiceEditor, PlayAVoiceFilePlaysItsFirst60000Bytes) {
    // A 70,000-byte file stored as LONG.VOI is played from the typed name long, and only its first
    // 60,000 bytes are played. The absent name plays nothing, and the editor goes on to Esc.
    const Bytes long_file = clip_of(70'000, 6);
    m.dir.write("LONG.VOI", long_file);
    pick(2);
    m.keys.type_text("long").type(k::enter);
    pick(2);
    m.keys.type_text("absent").type(k::enter);
    m.keys.type(k::esc);
    run();
    EXPECT_EQ(played(), std::vector<Bytes>{Bytes(long_file.begin(), long_file.begin() + 60'000)});
}

// Something of the voice file's name that is no regular file is passed over by Play and
// Delete as a missing file is: never read (a pipe would hang, a device would be read as
// speech), never erased, nothing asked.
struct NotAFileCase {
    std::string name;
    void (*make)(const std::filesystem::path& path);
};

class AVoiceFileThatIsNoFile : public VoiceEditor, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(AVoiceFileThatIsNoFile, IsNeitherPlayedNorErased) {
    const auto path = m.dir.path() / "odd.voi";
    // make builds the odd entry at odd.voi; Play (menu item 2) and Delete (menu item 3) are each
    // given odd.
    GetParam().make(path);
    pick(2);
    m.keys.type_text("odd").type(k::enter);
    pick(3);
    m.keys.type_text("odd").type(k::enter);
    m.keys.then([this](platform::ScriptedInput&) { EXPECT_FALSE(screen_has(m.con, "Are you sure")); });
    m.keys.type(k::esc);
    run();
    EXPECT_TRUE(played().empty());
    // symlink_status checks the entry itself, so the link to a device counts as still there
    // without being followed.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AVoiceFileThatIsNoFile,
    ::testing::Values(NotAFileCase{"Directory", [](const auto& path) { std::filesystem::create_directory(path); }},
                      NotAFileCase{"NamedPipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
                      NotAFileCase{"LinkToADevice",
                                   [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }}),
    case_name);

struct DeleteCase {
    std::string name;
    platform::Typed answer;
    bool erased;
};

class DeletingAVoiceFile : public VoiceEditor, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletingAVoiceFile, AsksAndErasesOnlyOnYes) {
    m.dir.write("hello.voi", hello.bytes);
    pick(3);
    m.keys.type_text("hello").type(k::enter);
    m.keys.then([this](platform::ScriptedInput&) {
        // The question stands at column 12, row 11, with the typed name shown as hello.VOI.
        EXPECT_EQ(find_text(m.con, "Are you sure you want to erase hello.VOI (y/n) ?"), std::make_pair(12, 11))
            << screen_dump(m.con);
    });
    m.keys.type({GetParam().answer, k::esc});
    run();
    EXPECT_EQ(std::filesystem::exists(m.dir.path() / "hello.voi"), !GetParam().erased);
}

// Only y or Y erases; n, Esc and the right button all keep the file.
INSTANTIATE_TEST_SUITE_P(Answers, DeletingAVoiceFile,
                         ::testing::Values(DeleteCase{"LowerY", 'y', true}, DeleteCase{"UpperY", 'Y', true},
                                           DeleteCase{"No", 'n', false}, DeleteCase{"Esc", k::esc, false},
                                           DeleteCase{"RightButton", platform::right_button().input, false}),
                         case_name);

TEST_F(VoiceEditor, AVoiceFileThatAnotherWindowHasIsNotErased) {
    m.dir.write("hello.voi", hello.bytes);
    // The lock is held for the whole test, as by another window, so Delete must refuse and the
    // file keep its bytes.
    const platform::FileLock other_window = platform::FileLock::take_file(m.dir.path() / "hello.voi", "hello.voi");
    pick(3);
    m.keys.type_text("hello").type(k::enter);
    m.keys.then([this](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "hello.VOI is being edited in another window"));
    });
    // Enter dismisses the message, and Esc leaves the menu.
    m.keys.type({k::enter, k::esc});
    run();
    EXPECT_EQ(m.dir.read("hello.voi"), hello.bytes);
}

// A phrase that cannot be saved (a full disk) is told and kept: saved again once there
// is room, it is written whole.
TEST_F(VoiceEditor, APhraseThatCouldNotBeSavedIsKeptToSaveAgain) {
    write_library(m.dir, {hello});
    // While it exists, FileSizeLimit caps written files at half the clip, 500 bytes; resetting the
    // optional in a then() callback lifts the cap part way through the script.
    std::optional<FileSizeLimit> full_disk(std::in_place, hello.bytes.size() / 2);
    open_clip(1);
    pick(add_to_phrase);
    pick(save_phrase);
    m.keys.type_text("greet").type(k::enter);
    m.keys.then([this](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "greet.voi could not be saved: it would be larger"));
        EXPECT_TRUE(screen_has(m.con, "Your phrase is kept"));
    });
    m.keys.type(k::enter);
    // The cap is lifted only after the failure message is dismissed, so the second save writes all
    // 1,000 bytes.
    m.keys.then([&](platform::ScriptedInput&) { full_disk.reset(); });
    pick(save_phrase);
    m.keys.type_text("greet").type(k::enter);
    m.keys.type({k::esc, k::esc});
    run();
    EXPECT_EQ(m.dir.read("greet.voi"), hello.bytes);
}

TEST_F(VoiceEditor, NewVoiceFilesTellsHowToMakeThemAndWhereTheLibraryLives) {
    pick(4);
    m.keys.then([this](platform::ScriptedInput&) {
        // The help window's frame corner at column 3, row 2 is drawn black on cyan.
        EXPECT_TRUE(screen_shows(
            m.con,
            {.left = 3, .top = 2, .text = {"╔"}, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::cyan}}}}));
        EXPECT_TRUE(screen_has(m.con, "ovanvoice IN.wav OUT.voi"));
        EXPECT_TRUE(screen_has(m.con, "10,000 bytes"));
        EXPECT_TRUE(screen_has(m.con, "4.8 seconds"));
        EXPECT_TRUE(screen_has(m.con, "xmplvoi.lib"));
        EXPECT_TRUE(screen_has(m.con, "share/ovanter"));
    });
    // A space dismisses the help, and Esc leaves the menu.
    m.keys.type({' ', k::esc});
    run();
}

}  // namespace
