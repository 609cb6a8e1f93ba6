// The file-name prompt: which names end it, which file a name stands for, and the list
// of sources an empty name opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "author/editor_scenario.h"
#include "author/editor_workflow.h"
#include "author/editors.h"
#include "author/source_name.h"
#include "platform/keys.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::screen_shows;
using testing_support::Shot;

using testing_support::PrintTo;

using namespace editor_scenario;
using Keys = platform::Script;

// Checks how a typed or chosen file name becomes the name of a source file. safe_base_name cuts
// typed text down to a bare name. ask_source_name reads the text and keys queued in a Scenario and
// returns one of three results: that name with the set kind's extension, an empty string when the
// prompt is left, or a file picked from the listing that an empty name opens. Each Scenario queues
// all of its input before the call and can take screen shots at queued points. Afterwards the
// tests check that every queued key was read and that no window is left open.
struct SafeNameCase {
    const char* name;
    const char* typed;
    const char* base;
};

class SafeBaseName : public ::testing::TestWithParam<SafeNameCase> {};

// The cases show the rule. Everything up to the last '/' or '\\' is dropped, the rest is cut at
// its first dot, and blanks at both ends are trimmed. So "abc/" and ".." leave nothing.
TEST_P(SafeBaseName, NamesAFileInTheWorkingDirectoryOnly) {
    EXPECT_EQ(author::safe_base_name(GetParam().typed), GetParam().base);
}

// Trimming comes after the cut, as "BlanksBeforeTheDotGo" traces: "CAP .QRC" is cut to "CAP " at
// the dot, then trimmed to "CAP".
INSTANTIATE_TEST_SUITE_P(Names, SafeBaseName,
                         ::testing::Values(SafeNameCase{"PlainNameStays", "CAPITALS", "CAPITALS"},
                                           SafeNameCase{"ExtensionIsCutOff", "CAP.QRC", "CAP"},
                                           SafeNameCase{"CutAtTheFirstDot", "a.b.c", "a"},
                                           SafeNameCase{"ParentDirectoryIsDropped", "../x", "x"},
                                           SafeNameCase{"BackslashDirectoriesAreDropped", "..\\..\\z", "z"},
                                           SafeNameCase{"AbsolutePathIsDropped", "/etc/pass", "pass"},
                                           SafeNameCase{"DotsAloneLeaveNothing", "..", ""},
                                           SafeNameCase{"DirectoryAloneLeavesNothing", "abc/", ""},
                                           SafeNameCase{"TrailingBlanksGo", "MY QUIZ  ", "MY QUIZ"},
                                           SafeNameCase{"LeadingBlanksGo", "  MY QUIZ", "MY QUIZ"},
                                           SafeNameCase{"BlanksBeforeTheDotGo", "CAP .QRC", "CAP"}),
                         testing_support::case_name);

// Each case writes files, then queues the typed text, then queues the keys, and names the string
// ask_source_name must return.
struct PromptCase {
    const char* name;
    std::vector<std::string> files;  // in the directory beforehand
    std::string typed;               // typed first
    Keys keys;                       // then these
    const char* result;
};

class SourceNamePrompt : public ::testing::TestWithParam<PromptCase> {};

// The quiz kind is asked for throughout, so a typed name gets ".QRC" and only ".QRC" files count
// as sources to list.
TEST_P(SourceNamePrompt, GivesTheSourceFileName) {
    const PromptCase& c = GetParam();
    Scenario s;
    // Only the file's name matters here, so every file gets the same quiz source with an empty
    // header.
    for (const std::string& name : c.files) s.write_file(name, quiz_source({}));
    s.text(c.typed);
    // Keys are queued one call each, in the order listed, after the typed text.
    for (const platform::Typed& key : c.keys) s.keys({key});
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::quiz), c.result);
    // A prompt that ended before its last key would leave keys unread, so this check pins down
    // which key ended it.
    EXPECT_TRUE(s.all_keys_read());
    // Whether it returns a name, an empty string or a chosen file, the prompt must close every
    // window it opened.
    EXPECT_EQ(screen::open_window_count(s.con), 0);
}

// In "EmptyNameWithoutSourcesLeavesNoName", the only file is "RIVERS.qiz", which is not a ".QRC"
// source, so Enter on an empty name returns empty. In "ARefusedNameCanBeMended", Enter refuses
// "a*b"; Home and Right put the cursor after 'a', Del removes '*', and Enter accepts "ab". In
// "LettersBeyondAsciiAreStoredInUtf8", the typed byte 0x82 comes back as a two-byte UTF-8
// sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceNamePrompt,
    ::testing::Values(PromptCase{"TypedNameGetsTheExtension", {}, "capitals", {keys::enter}, "capitals.QRC"},
                      PromptCase{"EscLeavesNoName", {"RIVERS.QRC"}, "abc", {keys::esc}, ""},
                      PromptCase{"RightButtonLeavesNoName", {}, "abc", {platform::right_button().input}, ""},
                      PromptCase{"TheMouseNeverTypesIntoTheName",
                                 {},
                                 "ab",
                                 {platform::mouse_motion(41, 11), platform::mouse_motion(45, 11),
                                  platform::mouse_wheel(false), platform::mouse_press(44, 11),
                                  platform::mouse_release(44, 11), platform::mouse_press(70, 3), keys::enter},
                                 "ab.QRC"},
                      PromptCase{"ALetterBeyondCodePage437IsKept",
                                 {},
                                 "ab",
                                 {platform::InputEvent::of_character(U'\u0142'), 'c', keys::enter},
                                 "ab\xc5\x82"
                                 "c.QRC"},
                      PromptCase{"EmptyNameWithoutSourcesLeavesNoName", {"RIVERS.qiz"}, "", {keys::enter}, ""},
                      PromptCase{"BlankNameCountsAsEmpty", {}, "   ", {keys::enter}, ""},
                      PromptCase{"BlanksAroundTheNameGo", {}, "  CAP  ", {keys::enter}, "CAP.QRC"},
                      PromptCase{"LettersBeyondAsciiAreStoredInUtf8", {}, "CAF\x82", {keys::enter}, "CAF\xc3\xa9.QRC"},
                      PromptCase{"ARefusedNameCanBeMended",
                                 {},
                                 "a*b",
                                 {keys::enter, keys::home, keys::right, keys::del, keys::enter},
                                 "ab.QRC"},
                      PromptCase{"ARefusedNameCanBeLeftWithEsc", {"RIVERS.QRC"}, "ut?", {keys::enter, keys::esc}, ""},
                      PromptCase{"F10AndArrowsNeitherEndNorBlockThePrompt",
                                 {},
                                 "ab",
                                 {keys::f10, keys::up, keys::f10, keys::down, keys::pgup, keys::pgdn, keys::end, 'c',
                                  keys::enter},
                                 "abc.QRC"},
                      PromptCase{"DirectoryPartIsDropped", {}, "../x", {keys::enter}, "x.QRC"},
                      PromptCase{"TypedExtensionIsNotDoubled", {}, "CAP.QRC", {keys::enter}, "CAP.QRC"},
                      PromptCase{"EmptyNameListsTheSourcesToChooseFrom",
                                 {"RIVERS.QRC", "RIVERS.qiz"},
                                 "",
                                 {keys::enter, keys::enter},
                                 "RIVERS.QRC"},
                      PromptCase{"TheListLeftWithEscGivesNoName", {"RIVERS.QRC"}, "", {keys::enter, keys::esc}, ""}),
    testing_support::case_name);

// The hint on row 13 depends on whether any source exists. A lower-case "rivers.qrc" is enough to
// bring up the directory hint.
TEST(SourceNamePrompt, TheHintOffersTheListOnlyWhenThereAreSources) {
    for (const bool with_sources : {false, true}) {
        Scenario s;
        if (with_sources) s.write_file("rivers.qrc", quiz_source({}));
        // The shot is queued before Esc, so shot 0 shows the prompt as first drawn, before any key
        // was read.
        s.shot().keys({keys::esc});
        author::ask_source_name(s.session, sets::SetKind::quiz);
        const Shot& prompt = s.shot_at(0);
        // The two corners fix the frame from (20,10) to (60,14).
        EXPECT_TRUE(screen_shows(prompt, {.left = 20, .top = 10, .text = {"╔"}}));
        EXPECT_TRUE(screen_shows(prompt, {.left = 60, .top = 14, .text = {"╝"}}));
        EXPECT_TRUE(screen_shows(prompt, {.left = 21,
                                          .top = 11,
                                          .text = {"  Enter filename : "},
                                          .colours = {"k"},
                                          .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
        // Nothing was typed, so the input field at column 40 shows eight blank cells in white on
        // blue.
        EXPECT_TRUE(screen_shows(prompt, {.left = 40,
                                          .top = 11,
                                          .text = {std::string(8, ' ')},
                                          .colours = {"W"},
                                          .legend = {{'W', {Colour::white, Colour::blue}}}}));
        if (with_sources)
            EXPECT_TRUE(
                screen_shows(prompt, {.left = 22, .top = 13, .text = {"<ENTER> for directory.  Esc to exit. "}}));
        else EXPECT_TRUE(screen_shows(prompt, {.left = 22, .top = 13, .text = {"    Press Esc to exit    "}}));
    }
}

// The letter ł has no cell of its own on the screen and is drawn as '?'. The returned name still
// keeps its two UTF-8 bytes.
TEST(SourceNamePrompt, ALetterBeyondCodePage437ShowsAsAQuestionMark) {
    Scenario s;
    s.text("ab").keys({platform::InputEvent::of_character(U'\u0142')}).shot().keys({keys::enter});
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::quiz), "ab\xc5\x82.QRC");
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 40, .top = 11, .text = {"ab?     "}}));
}

// A wildcard does not end the prompt. Enter shows a message on row 12 and keeps the text, and Esc
// then leaves with no name.
TEST(SourceNamePrompt, AWildcardIsRefusedWithAMessageUnderTheField) {
    Scenario s;
    s.text("*").keys({keys::enter}).shot().keys({keys::esc});
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::quiz), "");
    const Shot& refused = s.shot_at(0);
    EXPECT_TRUE(screen_shows(refused, {.left = 21, .top = 12, .text = {"   No * or ? in a file name, please.   "}}));
    // The message text starting at column 24 is yellow on red, while the three padding cells from
    // column 21 keep the window's black on light grey.
    EXPECT_TRUE(screen_shows(
        refused, {.left = 24, .top = 12, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(
        refused, {.left = 21, .top = 12, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    EXPECT_TRUE(screen_shows(refused, {.left = 40, .top = 11, .text = {"*       "}})) << "the name stays to be mended";
    // A refused name creates no file.
    EXPECT_TRUE(s.names().empty());
}

// Files whose names a DOS name could not hold: each, chosen from the list, is the very
// file the editor gets.
struct ChosenCase {
    const char* name;
    std::string file;
};

class ChosenSource : public ::testing::TestWithParam<ChosenCase> {};

// The row picked is the file's place in the listing from files.find. Enter on the empty name opens
// the list, Down moves that many rows, and Enter takes the file.
TEST_P(ChosenSource, IsReturnedExactlyAsNamed) {
    Scenario s;
    // The names come in pairs that safe_base_name would merge. "my.set.QRC" and "my.QRC" meet at
    // the first dot, "ab  .QRC" and "ab.QRC" meet by trimming, and "x\\y.QRC" and "y.QRC" meet by
    // dropping the backslash part. The case twins are listed as two separate entries. A chosen
    // name is therefore returned unchanged.
    for (const char* name : {"my.set.QRC", "my.QRC", "ab  .QRC", "ab.QRC", "x\\y.QRC", "y.QRC", "dup.qrc", "DUP.QRC"})
        s.write_file(name, quiz_source({}));
    const std::vector<std::string> listed = s.tm.files.find("*.QRC");
    // The list is counted from 0 at its top row, so place is the number of Down presses needed.
    const auto place = std::find(listed.begin(), listed.end(), GetParam().file) - listed.begin();
    s.keys({keys::enter});
    for (std::ptrdiff_t i = 0; i < place; ++i) s.keys({keys::down});
    s.keys({keys::enter});
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::quiz), GetParam().file);
    EXPECT_TRUE(s.all_keys_read());
}

INSTANTIATE_TEST_SUITE_P(Names, ChosenSource,
                         ::testing::Values(ChosenCase{"TwoDots", "my.set.QRC"},
                                           ChosenCase{"BlanksBeforeTheDot", "ab  .QRC"},
                                           ChosenCase{"Backslash", "x\\y.QRC"}, ChosenCase{"LowerCaseTwin", "dup.qrc"},
                                           ChosenCase{"UpperCaseTwin", "DUP.QRC"}),
                         testing_support::case_name);

// It runs the whole path: pick "my.set.QRC", pass the header stages, and quit with 'q'. The play
// file is named "my.set.qiz", so only the final extension is replaced, and the neighbour "my.QRC"
// is left alone.
TEST(ChosenSource, IsEditedAndPublishedUnderItsOwnNameAlone) {
    Scenario s;
    HeaderTexts header;
    header.title = "Chosen";
    const Bytes chosen = quiz_source(header, numbered_questions(1, 2));
    header.title = "Other";
    const Bytes other = quiz_source(header, numbered_questions(1, 3));
    s.write_file("my.set.QRC", chosen);
    s.write_file("my.QRC", other);
    const std::vector<std::string> listed = s.tm.files.find("*.QRC");
    s.keys({keys::enter});
    // The listing order is not assumed. With only two sources, one Down reaches "my.set.QRC" when
    // it is not first.
    if (listed[0] != "my.set.QRC") s.keys({keys::down});
    s.keys({keys::enter}).keys(header_stages()).keys({'q'});
    const std::string name = author::ask_source_name(s.session, sets::SetKind::quiz);
    author::run_editor(s.session, *author::editor_of(sets::SetKind::quiz), name);
    EXPECT_TRUE(s.all_keys_read());
    // Exactly these three files exist afterwards, so nothing was written under a merged name such
    // as "my".
    EXPECT_EQ(s.names(), (std::vector<std::string>{"my.QRC", "my.set.QRC", "my.set.qiz"}));
    EXPECT_EQ(s.file("my.set.QRC"), chosen);
    // For this quiz, the play file carries the same bytes as its source.
    EXPECT_EQ(s.file("my.set.qiz"), chosen);
    EXPECT_EQ(s.file("my.QRC"), other);
}

// Both names are queued before the first call. Each call reads up to its own Enter and leaves the
// rest, so the test kind gets ".trc" and the multiple-choice kind gets ".mrc".
TEST(SourceNamePrompt, TheOtherKindsGetTheirExtensions) {
    Scenario s;
    s.text("MYTEST").keys({keys::enter}).text("MINE").keys({keys::enter});
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::test), "MYTEST.trc");
    EXPECT_EQ(author::ask_source_name(s.session, sets::SetKind::multiple_choice), "MINE.mrc");
}

}  // namespace
