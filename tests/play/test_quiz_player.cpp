/*
 * End-to-end tests of play::play_quiz, run through quiz_fixture's Scenario. write_quiz creates a
 * quiz set, set_policy supplies the keys for each question page, answer() marks where a page's
 * keys go in the script, and pages collects what each page showed. Other keys are queued around
 * these marks, and shot() captures the screen at that point for later checks. The tests cover the
 * final comment and band commands, the page layout and its colours, how pages pair questions with
 * answers, the count prompt, review, refusal of small sets, and run-time errors for bad files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/run_error.h"
#include "play/quiz_page.h"
#include "play/quiz_player.h"
#include "quiz_fixture.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "text/text.h"

namespace {

using screen::Colour;

using testing_support::ScriptedSession;

using testing_support::row;
using testing_support::screen_has;

using testing_support::score_bar;
using testing_support::start_play;

using testing_support::PrintTo;
using namespace quiz_fixture;
using play::play_quiz;
using testing_support::screen_shows;
using testing_support::ScreenRegion;

constexpr std::uint8_t highlighted = 0x4E;  // yellow on red
// The quiz page's colours: H highlighted, g grey on black, w white on black, G black on
// grey, b blue on grey, B blinking blue on grey.
const testing_support::Legend page_colours{{'H', highlighted},
                                           {'g', {Colour::light_grey, Colour::black}},
                                           {'w', {Colour::white, Colour::black}},
                                           {'G', {Colour::black, Colour::light_grey}},
                                           {'b', {Colour::blue, Colour::light_grey}},
                                           {'B', {Colour::blue, Colour::white}}};

// A full score gives two beeps and no buzz. "band 9" is centred in 73 columns from column 4 on row
// 19, over blue on cyan.
TEST(QuizPlayer, TwoQuestionQuizPlaysToTheTopBandComment) {
    Scenario s;
    s.write_quiz("PAIR", 2, {{"", "", "Match them up!"}});
    s.set_policy(Scenario::all_correct);
    s.keys(start_play("2", true));
    s.answer().keys({keys::enter}).shot().keys({'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.pages[0].size(), 2);
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 4, .top = 19, .text = {text::centre_text("band 9", 73, ' ')}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 40, .top = 19, .colours = {"b"}, .legend = {{'b', {Colour::blue, Colour::cyan}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), score_bar(49)));
    EXPECT_TRUE(screen_has(s.shot_at(0), "Press any key or Mouse Right Button to continue", row(24)));
    EXPECT_EQ(s.pending(), 0u);
}

// The band's command asks first; the answer decides whether it runs, and either way the
// play ends on its score with no comment shown.
struct CommandAnswerCase {
    std::string name;
    platform::Typed answer;
    std::vector<std::string> commands_run;
};

class QuizPlayerCommand : public testing::TestWithParam<CommandAnswerCase> {};

// The band 9 comment is a program command, so the play asks first, showing the joined command
// line. 'y' or Enter runs it through the shell; 'n', Esc or the right button do not. Either way
// row 19 is left blank.
TEST_P(QuizPlayerCommand, RunsInsteadOfBeingShownOnlyWhenThePlayerAgrees) {
    Scenario s;
    QuizOptions options;
    options.comments[9] = "#UCSHOW.EXE,MYPIC.PCX";
    s.write_quiz("PAIR", 2, options);
    s.set_policy(Scenario::all_correct);
    s.keys(start_play("2"));
    s.answer().keys({keys::enter}).shot().keys({GetParam().answer}).shot().keys({'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    EXPECT_TRUE(screen_has(s.shot_at(0), "When this play ends, the set runs this command:", row(8)));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 9, .top = 10, .text = {"CSHOW.EXE MYPIC.PCX"}}));
    EXPECT_EQ(s.tm.shell.commands, GetParam().commands_run);
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 4, .top = 19, .text = {std::string(74, ' ')}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), score_bar(49)));
    EXPECT_TRUE(screen_has(s.shot_at(1), "Press any key or Mouse Right Button to continue", row(24)));
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuizPlayerCommand,
                         testing::Values(CommandAnswerCase{"yes", 'y', {"CSHOW.EXE MYPIC.PCX"}},
                                         CommandAnswerCase{"enter", keys::enter, {"CSHOW.EXE MYPIC.PCX"}},
                                         CommandAnswerCase{"no", 'n', {}}, CommandAnswerCase{"esc", keys::esc, {}},
                                         CommandAnswerCase{"right_button", platform::right_button().input, {}}),
                         testing_support::case_name);

// Twenty questions split as page_sizes gives them: 8, 6 and 6. After the first page the score bar
// stands for 8 of 20 and the continue prompt asks for Enter. No question is asked twice, and there
// is one beep for each right answer.
TEST(QuizPlayer, TwentyQuestionsArePlayedInPagesOfEightSixAndSix) {
    Scenario s;
    s.write_quiz("TWENTY", 20);
    s.set_policy(Scenario::all_correct);
    s.keys(start_play("20"));
    s.answer()
        .shot()
        .keys({keys::enter})
        .answer()
        .keys({keys::enter})
        .answer()
        .keys({keys::enter})
        .shot()
        .keys({'x', 'q'});
    play_quiz(s.session, "TWENTY.qiz");

    ASSERT_EQ(s.pages.size(), 3u);
    EXPECT_EQ(s.pages[0].size(), 8);
    EXPECT_EQ(s.pages[1].size(), 6);
    EXPECT_EQ(s.pages[2].size(), 6);
    std::vector<std::string> asked;
    for (const PageView& page : s.pages) asked.insert(asked.end(), page.questions.begin(), page.questions.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << "a question was asked twice";
    EXPECT_TRUE(screen_shows(s.shot_at(0), score_bar(20))) << "8 of 20 is 40 %";
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 2, .top = 25, .text = {"Press <ENTER> to Continue."}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), score_bar(49)));
    EXPECT_EQ(s.beeps(), 20);
}

// A set holds at most 100 questions; a play file with more (not one the editor wrote) is
// announced, played and reviewed as its first 100.
TEST(QuizPlayer, AFileOfMoreThanAHundredQuestionsIsPlayedAsItsFirstHundred) {
    Scenario s;
    s.write_quiz("BIG", 101);
    s.set_policy(Scenario::all_correct);
    s.shot();
    s.keys(start_play("101"));
    for (std::size_t page = 0; page < play::page_sizes(100).size(); ++page) s.answer().keys({keys::enter});
    s.keys({'x', 'q'});
    play_quiz(s.session, "BIG.qiz");

    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 30, .top = 13, .text = {"contains 100 question(s)."}}));
    std::vector<std::string> asked;
    for (const PageView& page : s.pages) asked.insert(asked.end(), page.questions.begin(), page.questions.end());
    EXPECT_EQ(asked.size(), 100u);
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "Country 101"), asked.end());
    EXPECT_EQ(s.pending(), 0u);
}

// Labels (columns 10-12) and the first cells of the texts (from column 14) of a page of
// two: the questions on rows 3-4, the answers on rows 11-12, by their colours.
ScreenRegion page(std::vector<std::string> questions, std::vector<std::string> answers) {
    return ScreenRegion{.left = 10,
                        .top = 3,
                        .text = {" A.", " B.", "", "", "", "", "", "", " A.", " B."},
                        .colours = {questions[0], questions[1], "", "", "", "", "", "", answers[0], answers[1]},
                        .legend = page_colours};
}

TEST(QuizPlayer, PageShowsLabelsColoursAndTheChosenQuestionBlinking) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page, ScriptedSession& at) {
        // Up from A wraps to B, and the wheel step brings the cursor back to A before Enter
        // chooses it. Down then moves the answer highlight to B, and Enter pairs them.
        at.shot().keys({keys::up}).shot().keys({platform::mouse_wheel(false), keys::enter}).shot();
        at.keys({keys::down}).shot().keys({keys::enter}).shot();
        PairKeys(at, page.size()).pair(2, 1);
    });
    s.keys(start_play("2"));
    s.answer().keys({keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    // The page as it opens: question A highlighted, answers below in grey labels.
    EXPECT_TRUE(screen_shows(s.shot_at(0), page({"HHHGGGGG", "gggGGGGG"}, {"GGGwgggg", "GGGwgggg"})));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 5, .top = 24, .text = {"Use Arrow keys or Mouse to move."}}));
    // Up from the first question wraps to the last.
    EXPECT_TRUE(screen_shows(s.shot_at(1), page({"gggGGGGG", "HHHGGGGG"}, {"GGGwgggg", "GGGwgggg"})));
    // Question A chosen: blinking blue on grey, its label plain, answer A highlighted.
    EXPECT_TRUE(screen_shows(s.shot_at(2), page({"gggGBBBB", "gggGGGGG"}, {"HHHwgggg", "GGGwgggg"})));
    EXPECT_TRUE(screen_shows(s.shot_at(3), page({"gggGBBBB", "gggGGGGG"}, {"GGGwgggg", "HHHwgggg"})));
    // Answered: blue on grey; the question cursor stays on A.
    EXPECT_TRUE(screen_shows(s.shot_at(4), page({"HHHGbbbb", "gggGGGGG"}, {"GGGwgggg", "GGGwgggg"})));
}

// Pairs made by clicking: the question clicked, then the answer clicked, each shown
// chosen, and no label left highlighted where the cursor stood before the click.
TEST(QuizPlayer, ClickedQuestionsAndAnswersLeaveNoOldHighlight) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page, ScriptedSession& at) {
        // Answer rows are counted from 1 and begin at screen row 11, so answer row r lies on
        // screen row 10 + r.
        const auto answer_at = [&page](int question) {
            return platform::mouse_press(40, 10 + Scenario::answer_row_of(page, question));
        };
        // Moving the pointer over answer row 2 before clicking question B sets up the stale
        // highlight that the click must clear.
        at.keys({platform::mouse_motion(40, 12), platform::mouse_press(20, 4)}).shot().keys({answer_at(2)}).shot();
        at.keys({platform::mouse_press(20, 3), answer_at(1)});
    });
    s.keys(start_play("2"));
    s.answer().keys({keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    // Question B clicked: chosen (blinking), both question labels plain, answer A highlighted.
    EXPECT_TRUE(screen_shows(s.shot_at(0), page({"gggGGGGG", "gggGBBBB"}, {"HHHwgggg", "GGGwgggg"})));
    // Its answer clicked: B answered and under the question cursor, no answer label red.
    EXPECT_TRUE(screen_shows(s.shot_at(1), page({"gggGGGGG", "HHHGbbbb"}, {"GGGwgggg", "GGGwgggg"})));
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.pending(), 0u);
}

// Enter on the answered question B moves down and wraps to A, where pairing continues. A wrap that
// went wrong would leave keys pending.
TEST(QuizPlayer, EnterOnAnAnsweredQuestionMovesDownWrappingToTheFirst) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page, ScriptedSession& at) {
        PairKeys keys(at, page.size());
        keys.pair(2, Scenario::answer_row_of(page, 2)).enter_on_answered().pair(1, Scenario::answer_row_of(page, 1));
    });
    s.keys(start_play("2"));
    s.answer().keys({keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

// The second use of the same answer row is wrong. That gives one beep, one 30-tone buzz and a
// score of 1 out of 2, with band 4's comment centred on row 19.
TEST(QuizPlayer, TheSameAnswerForTwoQuestionsScoresAtMostOne) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page, ScriptedSession& at) {
        const int row = Scenario::answer_row_of(page, 1);
        PairKeys(at, page.size()).pair(1, row).pair(2, row);
    });
    s.keys(start_play("2"));
    s.answer().keys({keys::enter}).shot().keys({'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_TRUE(screen_shows(s.shot_at(0), score_bar(25)));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 4, .top = 19, .text = {text::pad_right(std::string(33, ' ') + "band 4", 73, ' ')}}));
}

// A 'q' after the first page ends the play without the final comment, and a second 'q' leaves the
// menu.
TEST(QuizPlayer, QuitAfterAPageEndsThePlayWithoutTheFinalComment) {
    Scenario s;
    s.write_quiz("TWENTY", 20);
    s.set_policy(Scenario::all_correct);
    s.keys(start_play("20"));
    s.answer().keys({'q'}).shot().keys({'q'});
    play_quiz(s.session, "TWENTY.qiz");
    EXPECT_EQ(s.pages.size(), 1u);
    // Straight back to the player menu.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 19, .top = 24, .text = {"Play"}}));
    EXPECT_TRUE(screen_has(s.shot_at(0), "TEST QUIZ", {.left = 20, .top = 10, .right = 59, .bottom = 10}));
}

// Each line is typed at the count prompt in turn. An empty list of pages means the play ends with
// no page shown.
struct CountCase {
    const char* name;
    std::vector<std::string> lines;  // typed one after another
    std::vector<int> pages;          // sizes of the pages played; none: the play ends at once
};

class CountPrompt : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountPrompt, DecidesHowManyQuestionsArePlayed) {
    const CountCase& c = GetParam();
    Scenario s;
    s.write_quiz("TWENTY", 20);
    s.set_policy(Scenario::all_correct);
    // Enter picks the menu entry that starts a play, which brings up the count prompt.
    s.keys({keys::enter});
    for (const std::string& line : c.lines) s.line(line);
    for (std::size_t p = 0; p < c.pages.size(); ++p) s.answer().keys({keys::enter});
    if (!c.pages.empty()) s.keys({'x'});
    s.keys({'q'});
    play_quiz(s.session, "TWENTY.qiz");
    std::vector<int> sizes;
    for (const PageView& page : s.pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pages);
    EXPECT_EQ(s.pending(), 0u);
}

using testing_support::case_name;

// The count follows parse_count and then play_size with a minimum of 2. So 0 and 1 become two,
// 40000 wraps to −25536 and becomes two, "$10" is 16, and 100 is cut to the set's 20. A rejected
// line asks again, and an empty line ends the play.
INSTANTIATE_TEST_SUITE_P(Cases, CountPrompt,
                         ::testing::Values(CountCase{"EmptyEndsThePlay", {""}, {}},
                                           CountCase{"ZeroPlaysTwo", {"0"}, {2}}, CountCase{"OnePlaysTwo", {"1"}, {2}},
                                           CountCase{"FortyThousandWrapsNegativeAndPlaysTwo", {"40000"}, {2}},
                                           CountCase{"HexadecimalTen", {"$10"}, {8, 8}},
                                           CountCase{"LeadingSpaceIsSkipped", {" 5"}, {5}},
                                           CountCase{"TrailingSpaceAsksAgain", {"5 ", "3"}, {3}},
                                           CountCase{"LettersAskAgainThenEmptyEnds", {"ten", ""}, {}},
                                           CountCase{"MoreThanTheSetPlaysThemAll", {"100"}, {8, 6, 6}},
                                           CountCase{"NineGivesFiveAndFour", {"9"}, {5, 4}}),
                         case_name);

TEST(QuizPlayer, CountPromptStandsOnABlackBand) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    // The typed '1' is captured on the prompt line before Backspace removes it and Enter, on an
    // empty line, ends the play.
    s.keys({keys::enter, '1'}).shot().keys({keys::backspace, keys::enter, 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 2, .top = 24, .text = {"How many questions do you want to try ?  Enter Total : "}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0),
        {.left = 57, .top = 24, .text = {"1"}, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        s.shot_at(0), {.left = 1, .top = 25, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::black}}}}));
}

TEST(QuizPlayer, EscOnAnEmptyCountLineEndsThePlayAsAnEmptyLineDoes) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    // The first Esc only clears the typed "5". The second, on an empty line, ends the play as an
    // empty Enter would.
    s.keys({keys::enter, '5', keys::esc}).shot().keys({keys::esc}).shot().keys({'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 57, .top = 24, .text = {"  "}}))
        << "the first Esc empties the line";
    EXPECT_TRUE(screen_has(s.shot_at(1), "Quit", {.left = 1, .top = 24, .right = 80, .bottom = 24}))
        << "the second leaves for the player menu";
    EXPECT_EQ(s.pending(), 0u);
}

// A quiz needs at least two questions, so sets of 0 and 1 both get the refusal box, dismissed by
// one key.
TEST(QuizPlayer, AQuizOfFewerThanTwoQuestionsIsRefused) {
    for (const int count : {0, 1}) {
        Scenario s;
        s.write_quiz("ONE", count);
        s.shot().keys({'x'});
        play_quiz(s.session, "ONE.qiz");
        EXPECT_TRUE(screen_shows(
            s.shot_at(0), {.left = 30, .top = 13, .text = {"contains " + std::to_string(count) + " question(s)."}}));
        EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 28,
                                                .top = 24,
                                                .text = {"Press any key to continue."},
                                                .colours = {"W"},
                                                .legend = {{'W', {Colour::white, Colour::black}}}}));
        EXPECT_EQ(s.pending(), 0u);
    }
}

// Right and Enter open Review, and Down, Down, Enter open entry 3's answer, dismissed with 'x'.
// Esc leaves the list and Enter reopens Review. The shots check that the cursor is kept after an
// answer and reset on re-entry.
TEST(QuizPlayer, ReviewKeepsTheListPositionAfterAnAnswerAndResetsItOnLeaving) {
    Scenario s;
    s.write_quiz("TWELVE", 12);
    s.keys({keys::right, keys::enter});                                // Review
    s.keys({keys::down, keys::down, keys::enter}).shot().keys({'x'});  // entry 3's answer
    s.shot().keys({keys::esc});                                        // the list again
    s.keys({keys::enter}).shot().keys({keys::esc});                    // Review reopened
    s.keys({'q'});
    play_quiz(s.session, "TWELVE.qiz");

    // The answer window of "Capital 3" (9 characters) from column 33 to 46.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 35,
                                            .top = 20,
                                            .text = {"Capital 3"},
                                            .colours = {"W"},
                                            .legend = {{'W', {Colour::white, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 33, .top = 19, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 46, .top = 19, .text = {"╗"}}));
    EXPECT_TRUE(screen_has(s.shot_at(0), "Review the Questions", {.left = 30, .top = 1, .right = 50, .bottom = 1}));
    // Back in the list: entry 3 is still under the cursor.
    EXPECT_TRUE(screen_shows(
        s.shot_at(1), {.left = 12, .top = 8, .text = {"Country 3"}, .colours = {"h"}, .legend = {{'h', highlighted}}}));
    // Left and entered again: the list starts at its first entry.
    EXPECT_TRUE(screen_shows(s.shot_at(2), {.left = 12, .top = 6, .colours = {"h"}, .legend = {{'h', highlighted}}}));
    EXPECT_TRUE(
        screen_shows(s.shot_at(2),
                     {.left = 12, .top = 8, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

namespace {

// The answer window is five columns wider than the answer and starts at (81 − width) / 2. For 50
// characters the width is 55: (81 − 55) / 2 = 13 and 13 + 54 = 67. For "Capital 3" the width is
// 14: (81 − 14) / 2 = 33.
TEST(QuizPlayer, AFiftyCharacterAnswerOpensItsWindowFromColumn13To67) {
    Scenario s;
    s.write_quiz("LONG", 2);
    {
        // The file is reopened read-write to replace question 1's answer. Closing the block closes
        // the file before the play reads it.
        sets::SetFile file =
            sets::SetFile::open(s.tm.files, "LONG.qiz", sets::SetKind::quiz, sets::SetFile::Access::read_write);
        sets::QuizRecord record;
        record.question = "Longest";
        record.answer = std::string(50, 'x');
        sets::write_question(file, 1, record);
    }
    // 'r' opens Review from the menu, and Enter opens the first entry's answer.
    s.keys({'r', keys::enter}).shot().keys({'x', keys::esc, 'q'});
    play_quiz(s.session, "LONG.qiz");
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 13, .top = 19, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 67, .top = 21, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 14, .top = 20, .text = {" "}}));
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 15, .top = 20, .text = {std::string(50, 'x')}}));
}

}  // namespace

namespace {

TEST(QuizPlayer, AFileShorterThanItsHeaderStopsWithARunTimeError) {
    Scenario s;
    // Five records and a part of one, where a quiz has twelve (docs/file-formats.md, "Record numbering").
    s.tm.dir.write("SHORT.qiz", std::vector<std::uint8_t>(5 * 103 + 7, 0));
    // A file too short for its header ends in a thrown platform::RunError rather than a message on
    // screen.
    EXPECT_THROW(play_quiz(s.session, "SHORT.qiz"), platform::RunError);
}

TEST(QuizPlayer, AMissingFileStopsWithARunTimeError) {
    Scenario s;
    // A file that does not exist also throws platform::RunError.
    EXPECT_THROW(play_quiz(s.session, "NOWHERE.qiz"), platform::RunError);
}

TEST(QuizPlayer, FileNamesMatchWithoutRegardToCase) {
    Scenario s;
    // With one question the set is refused, and the single 'x' dismisses that box. If "caps.QIZ"
    // were not matched to "CAPS.qiz", play_quiz would throw instead.
    s.write_quiz("CAPS", 1);
    s.keys({'x'});
    play_quiz(s.session, "caps.QIZ");
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
