// Score comments that act: voice and music files played, programs handed to the shell
// after the player agreed (or as OVANTER_COMMANDS says), "TYPE name" shown on the
// program's own screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "play/command_consent.h"
#include "play/comment_command.h"
#include "play/program_launcher.h"
#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::attribute;
using screen::Colour;

using testing_support::glyphs;
using testing_support::screen_shows;

using testing_support::PrintTo;

using testing_support::screen_dump;
using testing_support::TestMachine;
using Kind = platform::RecordingSpeaker::Kind;

// The tones played, as (hz, sounding ms) pairs.
std::vector<std::pair<unsigned, std::uint64_t>> tones(const platform::RecordingSpeaker& speaker) {
    // The last event has no successor, so it is never paired and a tone recorded last is not
    // counted. Each tone's length is the gap to whatever the speaker did next.
    std::vector<std::pair<unsigned, std::uint64_t>> out;
    const auto& events = speaker.events();
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].kind == Kind::tone) out.emplace_back(events[i].hz, events[i + 1].at_ms - events[i].at_ms);
    return out;
}

// --- Programs ----------------------------------------------------------------------------

struct ProgramCase {
    std::string name;
    std::string comment;
    std::vector<std::string> command_lines;
};

class ProgramComment : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramComment, HandsTheCommandLineToTheShellAndDrawsNothing) {
    TestMachine m;
    // With the run policy no question is asked, so the shell gets the line at once and the screen
    // and speaker stay as they were.
    m.machine.commands = platform::CommandPolicy::run;
    const std::string before = screen_dump(m.con);
    play::run_comment_command(m.session, GetParam().comment);
    EXPECT_EQ(m.shell.commands, GetParam().command_lines);
    EXPECT_EQ(screen_dump(m.con), before);
    EXPECT_TRUE(m.speaker.events().empty());
}

// The first comma becomes the blank between program and parameters: "#Uecho,a,b" gives "echo a,b".
// Program and parameters are each cut to 40 characters, so the 41 q's plus '!' keep only 40 q's. A
// line of blanks and commas runs nothing, and a TYPE program is shown instead of handed on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramComment,
    testing::Values(
        ProgramCase{"name_alone_gets_a_trailing_blank", "#Ufoo", {"foo "}},
        ProgramCase{"viewer_and_picture", "#UCSHOW.EXE,MYPIC.PCX", {"CSHOW.EXE MYPIC.PCX"}},
        ProgramCase{"lower_case_letter_and_two_parameters", "#uSHOWIT.EXE,EGA MYPIC.GIF", {"SHOWIT.EXE EGA MYPIC.GIF"}},
        ProgramCase{"further_commas_stay_in_the_parameters", "#Uecho,a,b", {"echo a,b"}},
        ProgramCase{"program_and_parameters_cut_to_40_each",
                    "#U" + std::string(45, 'p') + "," + std::string(41, 'q') + "!",
                    {std::string(40, 'p') + " " + std::string(40, 'q')}},
        ProgramCase{"blank_after_the_letter_kept", "#U ls", {" ls "}},
        ProgramCase{"nothing_named_runs_nothing", "#U", {}}, ProgramCase{"blanks_only_run_nothing", "#U   ,  ", {}},
        ProgramCase{"hash_alone", "#", {}}, ProgramCase{"other_letter", "#Xecho,hello", {}},
        ProgramCase{"type_is_not_handed_on", "#UTYPE,missing.ans", {}}),
    testing_support::case_name);

TEST(ProgramComment, NeverRunsNothingButVoiceMusicAndPicturesStillPlay) {
    TestMachine m;
    m.machine.commands = platform::CommandPolicy::never;
    // Music, voice and picture files are written so the test can show those comments still act
    // under the never policy.
    m.dir.write("TUNE.MUS", std::string("C\r\n"));
    m.dir.write("hello.voi", std::vector<std::uint8_t>{0xAA});
    m.dir.write("art.ans", std::string("picture"));
    // One key is queued; only the picture consumes it, so an asking window would show as a key
    // taken too soon.
    m.keys.type('x');
    // Returns false because the command is not run; no question is asked, so the key stays queued.
    EXPECT_FALSE(play::run_comment_command(m.session, "#Urm,-rf data"));
    EXPECT_TRUE(m.shell.commands.empty());
    EXPECT_EQ(m.keys.pending(), 1u) << "asked although commands never run";
    // The picture is shown even under never, and it waits for the queued key.
    EXPECT_TRUE(play::run_comment_command(m.session, "#UTYPE,art.ans"));
    EXPECT_EQ(m.keys.pending(), 0u) << "the picture waited for no key";
    // "#Ptune" finds TUNE.MUS; its one note gives the single tone, and the voice file ends the
    // events as a clip.
    EXPECT_TRUE(play::run_comment_command(m.session, "#Ptune"));
    EXPECT_TRUE(play::run_comment_command(m.session, "#Vhello"));
    EXPECT_EQ(tones(m.speaker).size(), 1u);
    EXPECT_EQ(m.speaker.events().back().kind, Kind::clip);
}

TEST(ProgramComment, AFailingCommandDoesNotStopThePlay) {
    TestMachine m;
    m.machine.commands = platform::CommandPolicy::run;
    // The shell reports failure, yet the call still returns true and the line was handed on.
    m.shell.status = -1;
    EXPECT_TRUE(play::run_comment_command(m.session, "#Unosuchprogram"));
    EXPECT_EQ(m.shell.commands, std::vector<std::string>{"nosuchprogram "});
}

// --- Asking first ------------------------------------------------------------------------

class CommandConsent : public testing::Test {
protected:
    void SetUp() override {
        // Covers the screen with glyph 178 so the consent window, and any trace it leaves, differs
        // from what was there.
        screen::fill_area(m.con, {1, 1, screen::columns, screen::rows}, {Colour::blue, Colour::black}, 178);
        before = m.con.visible();
    }
    // Runs the comment with the player's answer typed when the window has been drawn,
    // keeping a copy of the screen the question was asked on.
    bool run_answering(std::string_view comment, platform::Typed answer) {
        // The copy is taken inside the callback, before the answer is typed, so asked holds the
        // window as the player saw it.
        m.keys.then([this, answer](platform::ScriptedInput& keys) {
            asked = m.con.visible();
            keys.type(answer);
        });
        return play::run_comment_command(m.session, comment);
    }
    std::string asked_text(int y, int x1, int x2) const {
        std::string text;
        for (int x = x1; x <= x2; ++x)
            text += static_cast<char>(asked[static_cast<std::size_t>((y - 1) * 80 + x - 1)].ch);
        return text;
    }
    std::uint8_t asked_attr(int x, int y) const { return asked[static_cast<std::size_t>((y - 1) * 80 + x - 1)].attr; }
    TestMachine m;
    screen::CellGrid before{};
    screen::CellGrid asked{};
};

TEST_F(CommandConsent, ShowsTheWholeCommandLineAndTheKeysThatAnswer) {
    run_answering("#Utouch,PWNED", 'n');
    EXPECT_NE(asked_text(8, 7, 74).find("When this play ends, the set runs this command:"), std::string::npos);
    // Row 10, columns 8 to 73, is 66 cells: the 12 characters " touch PWNED" and 54 blanks of
    // padding.
    EXPECT_EQ(asked_text(10, 8, 73), " touch PWNED" + std::string(54, ' '));
    // Column 9 holds the first character of the command, drawn yellow on black.
    EXPECT_EQ(asked_attr(9, 10), screen::attribute({Colour::yellow, Colour::black}));
    EXPECT_NE(asked_text(15, 7, 74).find("Enter or Y runs it.   Any other key skips it."), std::string::npos);
    // After the answer the screen is back to the fill from SetUp.
    EXPECT_EQ(m.con.visible(), before) << "the window was not taken away";
}

TEST_F(CommandConsent, ControlBytesStandOutAsCaretPairs) {
    // ESC, BEL and DEL become ^[, ^G and ^?. Columns 14 and 15 hold the ^[ pair in white on red,
    // and column 16, the following ']', is back in yellow on black.
    run_answering("#Uecho,\x1b]52;c;UFdO\x07\x7f", 'n');
    EXPECT_EQ(asked_text(10, 9, 30), "echo ^[]52;c;UFdO^G^? ");
    EXPECT_EQ(asked_attr(14, 10), screen::attribute({Colour::white, Colour::red}));
    EXPECT_EQ(asked_attr(15, 10), screen::attribute({Colour::white, Colour::red}));
    EXPECT_EQ(asked_attr(16, 10), screen::attribute({Colour::yellow, Colour::black}));
}

struct ConsentCase {
    std::string name;
    platform::Typed answer;
    bool runs;
};

class CommandConsentAnswer : public CommandConsent, public testing::WithParamInterface<ConsentCase> {};

TEST_P(CommandConsentAnswer, OnlyEnterAndYRun) {
    // The return value tells whether the command ran: only Enter, y and Y run it. Esc, a right
    // click, a left click and a blank all skip it.
    EXPECT_EQ(run_answering("#Utouch,PWNED", GetParam().answer), GetParam().runs);
    EXPECT_EQ(m.shell.commands, GetParam().runs ? std::vector<std::string>{"touch PWNED"} : std::vector<std::string>{});
    EXPECT_EQ(m.con.visible(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandConsentAnswer,
                         testing::Values(ConsentCase{"enter", keys::enter, true}, ConsentCase{"y", 'y', true},
                                         ConsentCase{"capital_y", 'Y', true}, ConsentCase{"n", 'n', false},
                                         ConsentCase{"esc", keys::esc, false},
                                         ConsentCase{"right_button", platform::right_button().input, false},
                                         ConsentCase{"left_button", platform::mouse_press(40, 12), false},
                                         ConsentCase{"space", ' ', false}),
                         testing_support::case_name);

TEST_F(CommandConsent, KeysTypedBeforeTheQuestionDoNotAnswerIt) {
    // Enter and y are queued before the window appears, yet the Esc given at the prompt decides:
    // the command does not run.
    m.keys.type_ahead({keys::enter, 'y'});
    EXPECT_FALSE(run_answering("#Utouch,PWNED", keys::esc));
    EXPECT_TRUE(m.shell.commands.empty());
}

TEST_F(CommandConsent, PointerMovementsDoNotAnswer) {
    // A pointer position already queued does not count as an answer; the 'y' typed at the prompt
    // runs the command.
    m.keys.point_at(10, 10);
    EXPECT_TRUE(run_answering("#Utouch,PWNED", 'y'));
}

TEST_F(CommandConsent, APictureAndABlankLineAreNotAsked) {
    m.dir.write("art.ans", std::string("picture"));
    // The single key is taken by the picture; the blank-only line asks nothing and runs nothing.
    m.keys.type('x');
    EXPECT_TRUE(play::run_comment_command(m.session, "#UTYPE,art.ans"));
    EXPECT_TRUE(play::run_comment_command(m.session, "#U  ,  "));
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_TRUE(m.shell.commands.empty());
}

TEST(CommandConsentRows, ControlPairsAreNeverSplitBetweenRows) {
    using Cell = play::ShownCell;
    // With rows 3 cells wide, "ab" plus the two cells of ^[ would need 4. The whole pair moves to
    // the second row, its cells marked as control.
    const auto rows = play::shown_command_rows("ab\x1b", 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<Cell>{{'a', false}, {'b', false}}));
    EXPECT_EQ(rows[1], (std::vector<Cell>{{'^', true}, {'[', true}}));
}

TEST(CommandConsentRows, TheLongestCommandLineFitsTheWindow) {
    // 40 bytes of program, a blank and 40 of parameters, every byte a control byte but
    // the blank: 162 cells, shown whole.
    TestMachine m;
    // The one 'n' is consumed by the window, and declining makes the call return false.
    m.keys.type('n');
    const std::string comment = "#U" + std::string(40, '\x01') + "," + std::string(40, '\x02');
    EXPECT_FALSE(play::run_comment_command(m.session, comment));
    EXPECT_EQ(m.keys.pending(), 0u) << "the player was not asked";
}

struct PolicyCase {
    std::string name;
    const char* setting;
    platform::CommandPolicy policy;
};

class CommandPolicySetting : public testing::TestWithParam<PolicyCase> {};

TEST_P(CommandPolicySetting, ReadsTheEnvironmentValue) {
    EXPECT_EQ(play::command_policy_from(GetParam().setting), GetParam().policy);
}

constexpr auto ask = platform::CommandPolicy::ask;
constexpr auto run = platform::CommandPolicy::run;
constexpr auto never = platform::CommandPolicy::never;

// Case is ignored and surrounding blanks are trimmed. on, 1, yes and true give run; off, 0, no and
// false give never. Anything else, including unset, empty, blanks only, "offish" and "no way",
// gives ask.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandPolicySetting,
    testing::Values(PolicyCase{"unset", nullptr, ask}, PolicyCase{"empty", "", ask}, PolicyCase{"on", "on", run},
                    PolicyCase{"one", "1", run}, PolicyCase{"yes", "yes", run},
                    PolicyCase{"true_in_capitals", "TRUE", run}, PolicyCase{"off", "off", never},
                    PolicyCase{"zero", "0", never}, PolicyCase{"no", "No", never}, PolicyCase{"false", "false", never},
                    PolicyCase{"off_in_capitals", "OFF", never}, PolicyCase{"off_with_blanks", "  off ", never},
                    PolicyCase{"on_with_blanks", " on  ", run}, PolicyCase{"offish", "offish", ask},
                    PolicyCase{"two_words", "no way", ask}, PolicyCase{"blanks_only", "   ", ask}),
    testing_support::case_name);

// --- Voice and music files ---------------------------------------------------------------

TEST(MusicComment, PlaysTheFirstLineOfTheFileFoundWithoutRegardToCase) {
    TestMachine m;
    m.dir.write("FanFare.mus", std::string("T120SNO4CD\r\nEFG\r\n"));
    // "#pfanfare.txt" finds FanFare.mus: the given extension gives way to .mus and the name
    // matches without regard to case.
    EXPECT_TRUE(play::run_comment_command(m.session, "#pfanfare.txt"));
    using Tone = std::pair<unsigned, std::uint64_t>;
    // Only the first line, T120SNO4CD, plays: one tone each for C and D. EFG on the second line
    // does not sound.
    EXPECT_EQ(tones(m.speaker), (std::vector<Tone>{{262, 437}, {294, 437}}));
    EXPECT_TRUE(m.shell.commands.empty());
}

TEST(MusicComment, AMissingFilePlaysNothing) {
    TestMachine m;
    // Only a .voi file bears the name, so #P finds no music. A blank after the letter finds
    // nothing either.
    m.dir.write("fanfare.voi", std::string("CDE"));
    play::run_comment_command(m.session, "#Pfanfare");
    play::run_comment_command(m.session, "#P fanfare");
    EXPECT_TRUE(m.speaker.events().empty());
}

TEST(MusicComment, ADirectoryOfThatNameIsNoMusicFile) {
    TestMachine m;
    // The only entry named fanfare.MUS is a directory, so nothing plays.
    std::filesystem::create_directory(m.dir.path() / "fanfare.MUS");
    play::run_comment_command(m.session, "#Pfanfare");
    EXPECT_TRUE(m.speaker.events().empty());
}

TEST(MusicComment, ANameNeverLeavesTheWorkingDirectory) {
    TestMachine m;
    m.dir.write("tune.MUS", std::string("A"));
    // The leading ../../ is not followed: tune.MUS in the working directory plays, and its note A
    // sounds at 440 Hz.
    play::run_comment_command(m.session, "#P../../tune");
    ASSERT_EQ(tones(m.speaker).size(), 1u);
    EXPECT_EQ(tones(m.speaker)[0].first, 440u);
}

class VoiceComment : public testing::TestWithParam<std::string> {};

TEST_P(VoiceComment, PlaysTheVoiceFile) {
    TestMachine m;
    // All three parameter cases reach BRAVO.VOI: letter case, a missing extension and another
    // extension make no difference. The bytes pass unchanged to the speaker as one event.
    m.dir.write("BRAVO.VOI", std::vector<std::uint8_t>{0xAA, 0x0F});
    EXPECT_TRUE(play::run_comment_command(m.session, GetParam()));
    ASSERT_EQ(m.speaker.events().size(), 1u);
    EXPECT_EQ(m.speaker.events()[0].bytes, (std::vector<std::uint8_t>{0xAA, 0x0F}));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceComment, testing::Values("#Vbravo.voi", "#vbravo", "#VBravo.wav"));

TEST(VoiceComment, AMissingFilePlaysNothing) {
    TestMachine m;
    play::run_comment_command(m.session, "#Vbravo");
    EXPECT_TRUE(m.speaker.events().empty());
}

// --- TYPE: ANSI pictures on the program's own screen ------------------------------------

class TypeCommand : public testing::Test {
protected:
    void SetUp() override {
        // The screen of a play: something to come back to, and the cursor hidden at 5, 6.
        screen::fill_area(m.con, {1, 1, screen::columns, screen::rows}, {Colour::blue, Colour::black}, 178);
        // Text and a hidden cursor at a known place give the restore checks something to compare.
        screen::write_at(m.con, 4, 19, {Colour::blue, Colour::cyan}, "Well played");
        m.con.cursor_to(5, 6);
        m.con.set_cursor_shape(screen::CursorShape::off);
        before = m.con.visible();
    }
    TestMachine m;
    screen::CellGrid before{};
};

TEST_F(TypeCommand, DrawsTheFileWithItsColoursUntilAKey) {
    // The picture clears the screen, draws RED bright red, resets, sets a blue background, and
    // moves to row 5, column 10 for "here". The clear and "gone" after the 0x1A byte are not
    // drawn, as RED still on row 1 shows.
    m.dir.write("ART.ANS", std::string("\x1b[2J\x1b[1;31mRED\x1b[0m\r\n\x1b[44mblue\x1b[5;10Hhere\x1a\x1b[2Jgone"));
    // No key is queued, so the wait for a key runs out the script and throws, leaving the picture
    // on screen to check.
    EXPECT_THROW(play::run_comment_command(m.session, "#Utype,art.ans"), platform::ScriptExhausted);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1,
                                     .top = 1,
                                     .text = {"RED "},
                                     .colours = {"R"},
                                     .legend = {{'R', {Colour::light_red, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1,
                                     .top = 2,
                                     .text = {"blue"},
                                     .colours = {"w"},
                                     .legend = {{'w', {Colour::light_grey, Colour::blue}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {"here"}}));
    // Row 12 is blank, so the first clear wiped the fill from SetUp.
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 12, .text = {std::string(80, ' ')}}));
    EXPECT_TRUE(m.shell.commands.empty());
}

TEST_F(TypeCommand, AKeyPutsBackTheScreenAndTheCursor) {
    m.dir.write("art.ans", std::string("\x1b[1;1H\x1b[32mgreen"));
    // Pointer movements do not end the picture; the key does.
    m.keys.type({platform::mouse_motion(3, 3), platform::mouse_wheel(true), 'x', 'y'});
    EXPECT_TRUE(play::run_comment_command(m.session, "#UTYPE,ART.ans"));
    EXPECT_EQ(m.keys.pending(), 1u);
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_EQ(m.con.cursor_x(), 5);
    EXPECT_EQ(m.con.cursor_y(), 6);
    EXPECT_EQ(m.con.cursor_shape(), screen::CursorShape::off);
}

TEST_F(TypeCommand, ControlBytesOfTheFileAreDrawnAsGlyphsNeverSent) {
    m.dir.write("art.ans", std::vector<std::uint8_t>{0x01, 0x07, 0x9B, 'A', 0x1B, '[', '3'});
    EXPECT_THROW(play::run_comment_command(m.session, "#Utype,art.ans"), platform::ScriptExhausted);
    // SOH as its glyph, BEL ignored, 0x9B (a C1 introducer elsewhere) as the glyph of 155,
    // and the sequence cut off by the end of the file draws nothing.
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {glyphs(std::string("\x01\x9B") + "A ")}}));
}

struct MissingTypeCase {
    std::string name;
    std::string comment;
};

class TypeCommandShowsNothing : public TypeCommand, public testing::WithParamInterface<MissingTypeCase> {};

TEST_P(TypeCommandShowsNothing, AndWaitsForNoKey) {
    // Each parameter case misses in its own way: a missing file, no name, an empty file, a
    // directory, a path into a subdirectory, and a wildcard.
    m.dir.write("empty.ans", std::string());
    std::filesystem::create_directory(m.dir.path() / "folder.ans");
    std::filesystem::create_directories(m.dir.path() / "sub");
    m.dir.write("sub/deep.ans", std::string("deep"));
    play::run_comment_command(m.session, GetParam().comment);
    // Nothing drawn and no key waited for: the screen is exactly the SetUp screen.
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_TRUE(m.shell.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeCommandShowsNothing,
                         testing::Values(MissingTypeCase{"missing_file", "#UTYPE,missing.ans"},
                                         MissingTypeCase{"no_file_named", "#UTYPE"},
                                         MissingTypeCase{"empty_file", "#UTYPE,empty.ans"},
                                         MissingTypeCase{"a_directory", "#UTYPE,folder.ans"},
                                         MissingTypeCase{"only_the_working_directory", "#UTYPE,sub/deep.ans"},
                                         MissingTypeCase{"wildcard", "#UTYPE,*.ans"}),
                         testing_support::case_name);

}  // namespace
