/*
 * Drives the file-name prompt, the title bar and the bottom-row form hint through a scripted
 * TestMachine and checks both the returned answer and the cells left on screen. Each prompt test
 * queues keys before it calls ask_file_name, which reads them until Enter and returns. A then()
 * callback in the script runs between queued keys, so a test can inspect the screen mid-prompt. A
 * test that queues nothing else catches ScriptExhausted, which leaves the prompt window drawn for
 * inspection. Every parameterised suite takes its gtest case names from each case's name field
 * through case_name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;

using namespace screen;
using namespace testing_support;
using K = platform::Script;

// Queues every character of text as keystrokes, which ask_file_name then reads in order ahead of
// anything queued after it.
void type_text(TestMachine& m, std::string_view text) { m.keys.type_text(text); }

// --- The file-name prompt --------------------------------------------------------------

struct NameCase {
    // Becomes the gtest case name; typed is entered before Enter, and offer_directory is passed as
    // the last argument of ask_file_name.
    const char* name;
    const char* typed;
    bool offer_directory;
    const char* answer;
};

class AskFileNameTyped : public ::testing::TestWithParam<NameCase> {};

// Only the first eight typed characters are kept, and any directory part and the last extension
// are then dropped from those eight.
TEST_P(AskFileNameTyped, AnswersWithTheBaseNameOfTheFirstEightCharacters) {
    const NameCase& c = GetParam();
    TestMachine m;
    // A matching file is written so a directory exists, but every case here types something,
    // except one that does not offer the directory, so the picker never opens.
    m.dir.write("TUNE.MUS", std::string("T120SNO4C"));
    type_text(m, c.typed);
    m.keys.type(keys::enter);
    EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", c.offer_directory), c.answer);
    // Zero pending keys shows the prompt read exactly up to Enter, and zero open windows shows it
    // closed its window.
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(open_window_count(m.con), 0);
}

// Worked example: "c:\music\mytune.mus" keeps its first eight characters "c:\music", whose base
// name is "music", and "music/mytune.mus" keeps "music/my", which leaves "my". The Esc in the last
// case clears "ab" before "tune" is typed.
const NameCase typed_names[] = {
    {"ExtensionIsDropped", "mytune.mus", true, "mytune"},
    {"OnlyTheFirstEightCharactersCount", "c:\\music\\mytune.mus", true, "music"},
    {"LongNamesAreCut", "LONGERNAME", false, "LONGERNA"},
    {"SlashDirectoriesAreDropped", "a/b.c", false, "b"},
    {"ADirectoryCountsInTheEightCharacters", "music/mytune.mus", false, "my"},
    {"NothingTypedWithoutTheDirectoryIsEmpty", "", false, ""},
    {"BlanksAroundTheNameGo", "  tune  ", false, "tune"},
    {"EscClearsWhatWasTyped", "ab\x1btune", true, "tune"},
};

INSTANTIATE_TEST_SUITE_P(Typed, AskFileNameTyped, ::testing::ValuesIn(typed_names), case_name);

// A name is kept as typed and given in UTF-8, letters of code page 437 and beyond alike.
struct TypedNameCase {
    // typed holds code points, answer the expected UTF-8 bytes and echoed the code page 437 bytes
    // expected on screen.
    const char* name;
    std::u32string typed;
    const char* answer;
    const char* echoed;  // the line on the screen before Enter
};

class AskFileNameBeyondAscii : public ::testing::TestWithParam<TypedNameCase> {};

// Without the directory offer, the prompt line is row 17 and typing starts at column 45.
TEST_P(AskFileNameBeyondAscii, KeepsTheLettersAsTyped) {
    const TypedNameCase& c = GetParam();
    TestMachine m;
    m.keys.type_text(c.typed);
    // Runs once the typed characters are consumed and before Enter, so the echo is checked while
    // the prompt still shows it.
    m.keys.then([&](platform::ScriptedInput& keys) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 45, .top = 17, .text = {glyphs(c.echoed)}}));
        keys.type(keys::enter);
    });
    EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", false), c.answer);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// The third case types nine two-byte or one-byte characters; the echo shows all nine, but the
// answer keeps only the first eight characters, whatever their byte count.
INSTANTIATE_TEST_SUITE_P(
    Names, AskFileNameBeyondAscii,
    ::testing::Values(TypedNameCase{"LetterOfCodePage437", U"CAF\u00e9", "CAF\xc3\xa9", "CAF\x82"},
                      TypedNameCase{"LetterBeyondCodePage437ShowsAsAQuestionMark", U"ko\u0142o", "ko\xc5\x82o", "ko?o"},
                      TypedNameCase{"EightCharactersNotEightBytes", U"\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9",
                                    "\xc3\xa9t\xc3\xa9\xc3\xa9t\xc3\xa9\xc3\xa9t", "\x82t\x82\x82t\x82\x82t\x82"}),
    case_name);

struct PickCase {
    const char* name;
    // Keys sent to the directory picker after the Enter on an empty line has opened it.
    K picker_keys;
    const char* answer;
};

class AskFileNamePicked : public ::testing::TestWithParam<PickCase> {};

// The picker lists by name, case ignored: my.tune.mus, mylongtune.mus, TUNE.MUS.
TEST_P(AskFileNamePicked, AnEmptyAnswerOpensTheDirectory) {
    const PickCase& c = GetParam();
    TestMachine m;
    // talk.voi does not match "*.MUS", so the picker lists only the three other files.
    for (const char* file : {"TUNE.MUS", "mylongtune.mus", "my.tune.mus", "talk.voi"})
        m.dir.write(file, std::string("x"));
    // An earlier name is set so the check on current_file_name shows that a pick or an Esc
    // replaces it.
    m.session.current_file_name = "EARLIER";
    m.keys.type(keys::enter);
    m.keys.type(c.picker_keys);
    EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", true), c.answer);
    EXPECT_EQ(m.session.current_file_name, c.answer);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// With the sorted list my.tune.mus, mylongtune.mus, TUNE.MUS, Enter alone picks the first and each
// Down moves one entry on. Esc yields "" and also empties current_file_name.
const PickCase picks[] = {
    {"PickedNameWithoutItsExtension", {keys::down, keys::down, keys::enter}, "TUNE"},
    {"ALongNameIsKeptWhole", {keys::down, keys::enter}, "mylongtune"},
    {"OnlyTheLastExtensionGoes", {keys::enter}, "my.tune"},
    {"EscEmptiesTheName", {keys::esc}, ""},
};

INSTANTIATE_TEST_SUITE_P(Directory, AskFileNamePicked, ::testing::ValuesIn(picks), case_name);

// No file is written, so the empty answer falls back to the current name without its extension,
// while current_file_name itself keeps the extension.
TEST(AskFileName, AnEmptyDirectoryAnswersWithTheCurrentNameAsItWas) {
    TestMachine m;
    m.session.current_file_name = "OLDTUNE.MUS";
    m.keys.type(keys::enter);
    EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", true), "OLDTUNE");
    EXPECT_EQ(m.session.current_file_name, "OLDTUNE.MUS");
}

// With offer_directory false, an empty line returns "" at once and leaves current_file_name
// untouched.
TEST(AskFileName, WithoutTheDirectoryAnEmptyAnswerOpensNothing) {
    TestMachine m;
    m.dir.write("TUNE.MUS", std::string("x"));
    m.session.current_file_name = "EARLIER";
    m.keys.type(keys::enter);
    EXPECT_EQ(ask_file_name(m.session, "VOICE", "*.VOI", false), "");
    EXPECT_EQ(m.session.current_file_name, "EARLIER");
}

struct MouseNameCase {
    const char* name;
    // Enter is appended after these events by the test.
    K typed;  // then Enter
    const char* answer;
};

class AskFileNameWithTheMouse : public ::testing::TestWithParam<MouseNameCase> {};

// The mouse never types into the name: motion, the wheel, releases and clicks pass by.
// The right button is Esc, which empties the line.
TEST_P(AskFileNameWithTheMouse, KeepsExactlyTheTypedName) {
    const MouseNameCase& c = GetParam();
    TestMachine m;
    // The chained type calls queue the case's events, then Enter.
    m.keys.type(c.typed).type(keys::enter);
    EXPECT_EQ(ask_file_name(m.session, "VOICE", "*.VOI", false), c.answer);
    EXPECT_EQ(m.keys.pending(), 0u);
}

using platform::mouse_motion;
using platform::mouse_press;
using platform::mouse_release;
using platform::mouse_wheel;

// In the second case the right press clears "ab" as Esc would, so only "cd" is left; in the third
// the control character U+009B is dropped.
const MouseNameCase mouse_names[] = {
    {"MotionWheelAndClicksDoNotType",
     {'a', mouse_motion(30, 16), mouse_motion(31, 16), 'b', mouse_wheel(true), mouse_wheel(false), mouse_press(45, 16),
      mouse_release(45, 16), 'c'},
     "abc"},
    {"RightButtonEmptiesAsEscDoes", {'a', 'b', mouse_press(45, 16, platform::MouseButton::right), 'c', 'd'}, "cd"},
    {"AControlCharacterIsRefused", {'a', platform::InputEvent::of_character(U'\u009b'), 'b'}, "ab"},
};

INSTANTIATE_TEST_SUITE_P(Mouse, AskFileNameWithTheMouse, ::testing::ValuesIn(mouse_names), case_name);

TEST(AskFileName, EscOnAnEmptyLineLeavesWithoutOpeningTheDirectory) {
    // Each pass types 'a', then the leaving input twice: the first clears the line, the second on
    // an empty line returns "" without opening the picker.
    for (const platform::Typed& leave : {platform::esc_key().input, platform::right_button().input}) {
        TestMachine m;
        m.dir.write("TUNE.MUS", std::string("x"));
        m.session.current_file_name = "EARLIER";
        const CellGrid before = m.con.visible();
        m.keys.type({'a', leave, leave});
        EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", true), "");
        EXPECT_EQ(m.keys.pending(), 0u) << "the directory picker took no key";
        EXPECT_EQ(m.session.current_file_name, "EARLIER");
        // The screen is compared whole, so the prompt window must be fully undrawn.
        EXPECT_EQ(m.con.visible(), before);
    }
}

TEST(AskFileName, AsksInAYellowOnBlueWindowAndPutsBackTheScreen) {
    TestMachine m;
    const CellGrid before = m.con.visible();
    // Nothing is queued, so the prompt throws when it asks for its first key, leaving the window
    // drawn.
    EXPECT_THROW(ask_file_name(m.session, "MUSIC", "*.MUS", true), platform::ScriptExhausted);
    EXPECT_TRUE(screen_shows(m.con, {.left = 17, .top = 15, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 63, .top = 19, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 19,
                                     .top = 16,
                                     .text = {"Enter name of MUSIC file: "},
                                     .colours = {"y"},
                                     .legend = {{'y', {Colour::yellow, Colour::blue}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 27, .top = 18, .text = {"Press Enter for Directory."}}));
    // The cursor waits after the prompt: 19 plus the 26 characters of "Enter name of MUSIC file: "
    // gives column 45.
    EXPECT_EQ(m.con.cursor_x(), 45);
    EXPECT_EQ(m.con.cursor_y(), 16);

    TestMachine plain;
    EXPECT_THROW(ask_file_name(plain.session, "VOICE", "*.VOI", false), platform::ScriptExhausted);
    // Without the directory offer, the prompt moves down to row 17 and the hint row is blank.
    EXPECT_TRUE(screen_shows(plain.con, {.left = 19, .top = 17, .text = {"Enter name of VOICE file: "}}));
    EXPECT_TRUE(screen_shows(plain.con, {.left = 27, .top = 18, .text = {std::string(26, ' ')}}));

    TestMachine answered;
    type_text(answered, "name");
    answered.keys.type(keys::enter);
    ask_file_name(answered.session, "MUSIC", "*.MUS", true);
    // After an answer, the screen is restored to exactly what it was before the prompt.
    EXPECT_EQ(answered.con.visible(), before);
}

TEST(AskFileName, ALongAnswerStaysInsideTheWindow) {
    TestMachine m;
    // Forty characters with no Enter, so the prompt throws with the typed text still on screen.
    type_text(m, std::string(40, 'x'));
    EXPECT_THROW(ask_file_name(m.session, "MUSIC", "*.MUS", false), platform::ScriptExhausted);
    // The right border at column 63 survives, and column 62 stays blank, so the typed text never
    // reaches the frame.
    EXPECT_TRUE(screen_shows(m.con, {.left = 63, .top = 17, .text = {"║"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 62, .top = 17, .text = {" "}}));
}

// A refused answer is told in the window and asked again from an empty line.
struct RefusalCase {
    // refused is the rejected text; message_row is where the refusal text is expected, which is
    // row 17 with the directory offered and row 18 without.
    const char* name;
    const char* refused;
    bool offer_directory;
    int message_row;
    const char* message;
};

class AskFileNameRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AskFileNameRefused, TellsWhyAndAsksAgain) {
    const RefusalCase& c = GetParam();
    TestMachine m;
    type_text(m, c.refused);
    m.keys.type(keys::enter);
    // Holds a copy of the screen taken while the refusal is shown.
    CellGrid refused{};
    // Runs after the refused Enter; then "ab" and Enter must give exactly "ab", which proves the
    // line was emptied before asking again.
    m.keys.then([&](platform::ScriptedInput& keys) {
        refused = m.con.visible();
        for (const char ch : std::string_view("ab")) keys.type(static_cast<std::uint8_t>(ch));
        keys.type(keys::enter);
    });
    EXPECT_EQ(ask_file_name(m.session, "MUSIC", "*.MUS", c.offer_directory), "ab");
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(open_window_count(m.con), 0);
    // Turns a 1-based column on the message row into a row-major index into the copied grid.
    const auto cell = [&](int x) { return refused[static_cast<std::size_t>((c.message_row - 1) * columns + x - 1)]; };
    std::string refused_row;
    // Columns 18 to 62 are the inside of the prompt window.
    for (int x = 18; x <= 62; ++x) refused_row += static_cast<char>(cell(x).ch);
    const auto at = refused_row.find(c.message);
    ASSERT_NE(at, std::string::npos) << refused_row;
    // The cell where the message text starts must be yellow on red.
    EXPECT_EQ(cell(18 + static_cast<int>(at)).attr, attribute({Colour::yellow, Colour::red}));
}

const RefusalCase refusals[] = {
    {"StarWithTheDirectoryOffered", "a*b", true, 17, "No * or ? in a file name, please."},
    {"QuestionMarkWithoutIt", "tune?", false, 18, "No * or ? in a file name, please."},
    {"BlanksOnly", "   ", true, 17, "A file name needs more than blanks."},
};

INSTANTIATE_TEST_SUITE_P(Refused, AskFileNameRefused, ::testing::ValuesIn(refusals), case_name);

// --- The title bar ---------------------------------------------------------------------

struct TitleCase {
    const char* name;
    // The title under test; a title given without colours shows white on red.
    TitleBar title;
    // shown covers 78 columns; the attr expected there sits next to it.
    std::string shown;  // columns 2 to 79 of row 2
    std::uint8_t attr;
};

class TitleBar : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleBar, CentresTheTitleInItsColours) {
    const TitleCase& c = GetParam();
    TestMachine m;
    // Colours are set beforehand so the test can check that draw_title_bar restores them
    // afterwards.
    set_colours(m.con, {Colour::yellow, Colour::black});
    draw_title_bar(m.con, c.title);
    EXPECT_TRUE(
        screen_shows(m.con, {.left = 2, .top = 2, .text = {c.shown}, .colours = {"a"}, .legend = {{'a', c.attr}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 79, .top = 2, .colours = {"a"}, .legend = {{'a', c.attr}}}));
    EXPECT_EQ(m.con.attribute(), attribute({Colour::yellow, Colour::black}));
    EXPECT_EQ(m.con.cursor_x(), 1);
    // The cursor ends at column 1 of row 4, just below the three-row frame.
    EXPECT_EQ(m.con.cursor_y(), 4);
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }
const std::string text_of_90_letters(90, 'L');

// Centring puts the extra blank on the left when the leftover room is odd: "ABC" leaves 75 of 78
// columns, split as 38 blanks then 37. "AB" leaves 76, split 38 and 38. A bright background such
// as light cyan shows as cyan, and a 90-letter title is cut to 78.
const TitleCase titles[] = {
    {"TitleInItsOwnColours",
     {"ABC", {Colour::white, Colour::blue}},
     blanks(38) + "ABC" + blanks(37),
     attribute({Colour::white, Colour::blue})},
    {"PlainTitleIsWhiteOnRed", {"PLAIN"}, blanks(37) + "PLAIN" + blanks(36), attribute({Colour::white, Colour::red})},
    {"EvenRoomLeftSplitsEqually", {"AB"}, blanks(38) + "AB" + blanks(38), attribute({Colour::white, Colour::red})},
    {"NoTextIsABlankBar",
     {"", {Colour::yellow, Colour::green}},
     blanks(78),
     attribute({Colour::yellow, Colour::green})},
    {"CommasAreTitle",
     {"A,B", {Colour::black, Colour::light_grey}},
     blanks(38) + "A,B" + blanks(37),
     attribute({Colour::black, Colour::light_grey})},
    {"BrightBackgroundShowsWithoutItsBrightness",
     {"T", {Colour::black, Colour::light_cyan}},
     blanks(39) + "T" + blanks(38),
     attribute({Colour::black, Colour::cyan})},
    {"ALongTitleIsCut",
     {text_of_90_letters, {Colour::blue, Colour::cyan}},
     std::string(78, 'L'),
     attribute({Colour::blue, Colour::cyan})},
    {"TheMusicEditorsBanner",
     {"* * *  Norwend  RARARUVUDE  * * *", {Colour::white, Colour::blue}},
     blanks(23) + "* * *  Norwend  RARARUVUDE  * * *" + blanks(22),
     attribute({Colour::white, Colour::blue})},
};

INSTANTIATE_TEST_SUITE_P(Titles, TitleBar, ::testing::ValuesIn(titles), case_name);

// The frame spans all 80 columns of rows 1 to 3, with the title row between its borders.
TEST(TitleBarFrame, IsADoubleFrameInWhiteOnBlackOverRowsOneToThree) {
    TestMachine m;
    draw_title_bar(m.con, {"T"});
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = 3, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 2, .text = {"║"}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 40, .top = 1, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 80, .top = 2, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
}

// --- The form hint ---------------------------------------------------------------------

TEST(FormHint, StandsOnRow25FromColumn9InYellowOnRed) {
    TestMachine m;
    // Row 25 is first filled with dots so the test can see exactly which cells the hint
    // overwrites.
    write_at(m.con, 1, 25, {Colour::light_grey, Colour::black}, std::string(80, '.'));
    show_form_hint(m.con);
    // Eight dots survive before the hint; it starts with two blanks at column 9 and stops at
    // column 79, so column 80 keeps its dot and original colours.
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1,
                .top = 25,
                .text = {"........  ↑↓, <ENTER> or MOUSE to move.  F10 or MOUSE right button to continue.."}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 9, .top = 25, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 79, .top = 25, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 80, .top = 25, .colours = {"w"}, .legend = {{'w', {Colour::light_grey, Colour::black}}}}));
}

}  // namespace
