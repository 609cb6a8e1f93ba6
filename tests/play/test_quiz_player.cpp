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

using testing_support::PrintTo;
using namespace quiz_fixture;
using play::play_quiz;
using testing_support::screen_shows;
using testing_support::ScreenRegion;

constexpr std::uint8_t highlighted = 0x4E;  // yellow on red
// The quiz page's colours: H highlighted, g grey on black, w white on black, G black on
// grey, b blue on grey, B blinking blue on grey.
const testing_support::Legend page_colours{{'H', highlighted}, {'g', 0x07}, {'w', 0x0F},
                                           {'G', 0x70},        {'b', 0x71}, {'B', 0xF1}};

TEST(QuizPlayer, TwoQuestionQuizPlaysToTheTopBandComment) {
    Scenario s;
    s.write_quiz("PAIR", 2, {{"", "", "Match them up!"}});
    s.set_policy(Scenario::all_correct);
    s.start_play("2", true);
    s.add({answer_page, keys::enter, take_snapshot, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.pages[0].size(), 2);
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.text(0, 19, 4, 76), text::centre_text("band 9", 73, ' '));
    EXPECT_EQ(s.attr(0, 40, 19), 0x31);
    EXPECT_EQ(s.bar_cells(0), 49);
    EXPECT_NE(s.text(0, 24).find("Press any key or Mouse Right Button to continue"), std::string::npos);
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

TEST_P(QuizPlayerCommand, RunsInsteadOfBeingShownOnlyWhenThePlayerAgrees) {
    Scenario s;
    QuizOptions options;
    options.comments[9] = "#UCSHOW.EXE,MYPIC.PCX";
    s.write_quiz("PAIR", 2, options);
    s.set_policy(Scenario::all_correct);
    s.start_play("2");
    s.add({answer_page, keys::enter, take_snapshot, GetParam().answer, take_snapshot, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    EXPECT_NE(s.text(0, 8).find("When this play ends, the set runs this command:"), std::string::npos);
    EXPECT_EQ(s.text(0, 10, 9, 27), "CSHOW.EXE MYPIC.PCX");
    EXPECT_EQ(s.tm.shell.commands, GetParam().commands_run);
    EXPECT_EQ(s.text(1, 19, 4, 77), std::string(74, ' '));
    EXPECT_EQ(s.bar_cells(1), 49);
    EXPECT_NE(s.text(1, 24).find("Press any key or Mouse Right Button to continue"), std::string::npos);
    EXPECT_EQ(s.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuizPlayerCommand,
    testing::Values(CommandAnswerCase{"yes", 'y', {"CSHOW.EXE MYPIC.PCX"}},
                    CommandAnswerCase{"enter", keys::enter, {"CSHOW.EXE MYPIC.PCX"}},
                    CommandAnswerCase{"no", 'n', {}}, CommandAnswerCase{"esc", keys::esc, {}},
                    CommandAnswerCase{"right_button", platform::right_button().input, {}}),
    testing_support::case_name);

TEST(QuizPlayer, TwentyQuestionsArePlayedInPagesOfEightSixAndSix) {
    Scenario s;
    s.write_quiz("TWENTY", 20);
    s.set_policy(Scenario::all_correct);
    s.start_play("20");
    s.add({answer_page, take_snapshot, keys::enter, answer_page, keys::enter, answer_page, keys::enter,
                 take_snapshot, 'x', 'q'});
    play_quiz(s.session, "TWENTY.qiz");

    ASSERT_EQ(s.pages.size(), 3u);
    EXPECT_EQ(s.pages[0].size(), 8);
    EXPECT_EQ(s.pages[1].size(), 6);
    EXPECT_EQ(s.pages[2].size(), 6);
    std::vector<std::string> asked;
    for (const PageView& page : s.pages) asked.insert(asked.end(), page.questions.begin(), page.questions.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << "a question was asked twice";
    EXPECT_EQ(s.bar_cells(0), 20) << "8 of 20 is 40 %";
    EXPECT_EQ(s.text(0, 25, 2, 27), "Press <ENTER> to Continue.");
    EXPECT_EQ(s.bar_cells(1), 49);
    EXPECT_EQ(s.beeps(), 20);
}

// A set holds at most 100 questions; a play file with more (not one the editor wrote) is
// announced, played and reviewed as its first 100.
TEST(QuizPlayer, AFileOfMoreThanAHundredQuestionsIsPlayedAsItsFirstHundred) {
    Scenario s;
    s.write_quiz("BIG", 101);
    s.set_policy(Scenario::all_correct);
    s.add({take_snapshot});
    s.start_play("101");
    for (std::size_t page = 0; page < play::page_sizes(100).size(); ++page) s.add({answer_page, keys::enter});
    s.add({'x', 'q'});
    play_quiz(s.session, "BIG.qiz");

    EXPECT_EQ(s.text(0, 13, 30, 54), "contains 100 question(s).");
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
    s.set_policy([](const PageView& page) {
        ScriptSteps steps{take_snapshot, keys::up,      take_snapshot, platform::mouse_wheel(false),
                          keys::enter,   take_snapshot, keys::down,    take_snapshot,
                          keys::enter,   take_snapshot};
        PairKeys rest(page.size());
        for (const ScriptStep& step : rest.pair(2, 1).take()) steps.push_back(step);
        return steps;
    });
    s.start_play("2");
    s.add({answer_page, keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    // The page as it opens: question A highlighted, answers below in grey labels.
    EXPECT_TRUE(screen_shows(s.snapshot(0), page({"HHHGGGGG",
                                                  "gggGGGGG"},
                                                 {"GGGwgggg",
                                                  "GGGwgggg"})));
    EXPECT_EQ(s.text(0, 24, 5, 36), "Use Arrow keys or Mouse to move.");
    // Up from the first question wraps to the last.
    EXPECT_TRUE(screen_shows(s.snapshot(1), page({"gggGGGGG",
                                                  "HHHGGGGG"},
                                                 {"GGGwgggg",
                                                  "GGGwgggg"})));
    // Question A chosen: blinking blue on grey, its label plain, answer A highlighted.
    EXPECT_TRUE(screen_shows(s.snapshot(2), page({"gggGBBBB",
                                                  "gggGGGGG"},
                                                 {"HHHwgggg",
                                                  "GGGwgggg"})));
    EXPECT_TRUE(screen_shows(s.snapshot(3), page({"gggGBBBB",
                                                  "gggGGGGG"},
                                                 {"GGGwgggg",
                                                  "HHHwgggg"})));
    // Answered: blue on grey; the question cursor stays on A.
    EXPECT_TRUE(screen_shows(s.snapshot(4), page({"HHHGbbbb",
                                                  "gggGGGGG"},
                                                 {"GGGwgggg",
                                                  "GGGwgggg"})));
}

// Pairs made by clicking: the question clicked, then the answer clicked, each shown
// chosen, and no label left highlighted where the cursor stood before the click.
TEST(QuizPlayer, ClickedQuestionsAndAnswersLeaveNoOldHighlight) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page) {
        const auto answer_at = [&page](int question) {
            return platform::mouse_press(40, 10 + Scenario::answer_row_of(page, question));
        };
        return ScriptSteps{platform::mouse_motion(40, 12), platform::mouse_press(20, 4), take_snapshot, answer_at(2),
                           take_snapshot, platform::mouse_press(20, 3), answer_at(1)};
    });
    s.start_play("2");
    s.add({answer_page, keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");

    // Question B clicked: chosen (blinking), both question labels plain, answer A highlighted.
    EXPECT_TRUE(screen_shows(s.snapshot(0), page({"gggGGGGG",
                                                  "gggGBBBB"},
                                                 {"HHHwgggg",
                                                  "GGGwgggg"})));
    // Its answer clicked: B answered and under the question cursor, no answer label red.
    EXPECT_TRUE(screen_shows(s.snapshot(1), page({"gggGGGGG",
                                                  "HHHGbbbb"},
                                                 {"GGGwgggg",
                                                  "GGGwgggg"})));
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(QuizPlayer, EnterOnAnAnsweredQuestionMovesDownWrappingToTheFirst) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page) {
        PairKeys keys(page.size());
        keys.pair(2, Scenario::answer_row_of(page, 2)).enter_on_answered().pair(1, Scenario::answer_row_of(page, 1));
        return keys.take();
    });
    s.start_play("2");
    s.add({answer_page, keys::enter, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.beeps(), 2);
    EXPECT_EQ(s.buzz_tones(), 0);
    EXPECT_EQ(s.pending(), 0u);
}

TEST(QuizPlayer, TheSameAnswerForTwoQuestionsScoresAtMostOne) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.set_policy([](const PageView& page) {
        const int row = Scenario::answer_row_of(page, 1);
        return PairKeys(page.size()).pair(1, row).pair(2, row).take();
    });
    s.start_play("2");
    s.add({answer_page, keys::enter, take_snapshot, 'x', 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.buzz_tones(), 30);
    EXPECT_EQ(s.bar_cells(0), 25);
    EXPECT_EQ(text::trim_right(s.text(0, 19, 4, 76), ' '), std::string(33, ' ') + "band 4");
}

TEST(QuizPlayer, QuitAfterAPageEndsThePlayWithoutTheFinalComment) {
    Scenario s;
    s.write_quiz("TWENTY", 20);
    s.set_policy(Scenario::all_correct);
    s.start_play("20");
    s.add({answer_page, 'q', take_snapshot, 'q'});
    play_quiz(s.session, "TWENTY.qiz");
    EXPECT_EQ(s.pages.size(), 1u);
    // Straight back to the player menu.
    EXPECT_EQ(s.text(0, 24, 19, 22), "Play");
    EXPECT_EQ(s.text(0, 10, 20, 59).find("TEST QUIZ") != std::string::npos, true);
}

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
    s.add({keys::enter});
    for (const std::string& line : c.lines) s.add_line(line);
    for (std::size_t p = 0; p < c.pages.size(); ++p) s.add({answer_page, keys::enter});
    if (!c.pages.empty()) s.add({'x'});
    s.add({'q'});
    play_quiz(s.session, "TWENTY.qiz");
    std::vector<int> sizes;
    for (const PageView& page : s.pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pages);
    EXPECT_EQ(s.pending(), 0u);
}

using testing_support::case_name;

INSTANTIATE_TEST_SUITE_P(
    Cases, CountPrompt,
    ::testing::Values(CountCase{"EmptyEndsThePlay", {""}, {}},
                      CountCase{"ZeroPlaysTwo", {"0"}, {2}},
                      CountCase{"OnePlaysTwo", {"1"}, {2}},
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
    s.add({keys::enter, '1', take_snapshot, keys::backspace, keys::enter, 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.text(0, 24, 2, 56), "How many questions do you want to try ?  Enter Total : ");
    EXPECT_EQ(s.ch(0, 57, 24), '1');
    EXPECT_EQ(s.attr(0, 57, 24), 0x0F);
    EXPECT_EQ(s.attr(0, 1, 25), 0x00);
}

TEST(QuizPlayer, EscOnAnEmptyCountLineEndsThePlayAsAnEmptyLineDoes) {
    Scenario s;
    s.write_quiz("PAIR", 2);
    s.add({keys::enter, '5', keys::esc, take_snapshot, keys::esc, take_snapshot, 'q'});
    play_quiz(s.session, "PAIR.qiz");
    EXPECT_EQ(s.text(0, 24, 57, 58), "  ") << "the first Esc empties the line";
    EXPECT_NE(s.text(1, 24, 1, 80).find("Quit"), std::string::npos) << "the second leaves for the player menu";
    EXPECT_EQ(s.pending(), 0u);
}

TEST(QuizPlayer, AQuizOfFewerThanTwoQuestionsIsRefused) {
    for (const int count : {0, 1}) {
        Scenario s;
        s.write_quiz("ONE", count);
        s.add({take_snapshot, 'x'});
        play_quiz(s.session, "ONE.qiz");
        EXPECT_EQ(s.text(0, 13, 30, 52), "contains " + std::to_string(count) + " question(s).");
        EXPECT_EQ(s.text(0, 24, 28, 53), "Press any key to continue.");
        EXPECT_EQ(s.attr(0, 28, 24), 0x0F);
        EXPECT_EQ(s.pending(), 0u);
    }
}

TEST(QuizPlayer, ReviewKeepsTheListPositionAfterAnAnswerAndResetsItOnLeaving) {
    Scenario s;
    s.write_quiz("TWELVE", 12);
    s.add({keys::right, keys::enter,                                    // Review
                 keys::down, keys::down, keys::enter, take_snapshot, 'x',      // entry 3's answer
                 take_snapshot, keys::esc,                                      // the list again
                 keys::enter, take_snapshot, keys::esc,                         // Review reopened
                 'q'});
    play_quiz(s.session, "TWELVE.qiz");

    // The answer window of "Capital 3" (9 characters) from column 33 to 46.
    EXPECT_EQ(s.text(0, 20, 35, 43), "Capital 3");
    EXPECT_EQ(s.attr(0, 35, 20), 0x4F);
    EXPECT_EQ(s.ch(0, 33, 19), 201);
    EXPECT_EQ(s.ch(0, 46, 19), 187);
    EXPECT_EQ(s.text(0, 1, 30, 50).find("Review the Questions") != std::string::npos, true);
    // Back in the list: entry 3 is still under the cursor.
    EXPECT_EQ(s.text(1, 8, 12, 20), "Country 3");
    EXPECT_EQ(s.attr(1, 12, 8), highlighted);
    // Left and entered again: the list starts at its first entry.
    EXPECT_EQ(s.attr(2, 12, 6), highlighted);
    EXPECT_EQ(s.attr(2, 12, 8), 0x70);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

namespace {

TEST(QuizPlayer, AFiftyCharacterAnswerOpensItsWindowFromColumn13To67) {
    Scenario s;
    s.write_quiz("LONG", 2);
    {
        sets::SetFile file = sets::SetFile::open(s.tm.files, "LONG.qiz", sets::SetKind::quiz,
                                                 sets::SetFile::Access::read_write);
        sets::QuizRecord record;
        record.question = "Longest";
        record.answer = std::string(50, 'x');
        sets::write_question(file, 1, record);
    }
    s.add({'r', keys::enter, take_snapshot, 'x', keys::esc, 'q'});
    play_quiz(s.session, "LONG.qiz");
    EXPECT_EQ(s.ch(0, 13, 19), 201);
    EXPECT_EQ(s.ch(0, 67, 21), 188);
    EXPECT_EQ(s.ch(0, 14, 20), ' ');
    EXPECT_EQ(s.text(0, 20, 15, 64), std::string(50, 'x'));
}

}  // namespace

namespace {

TEST(QuizPlayer, AFileShorterThanItsHeaderStopsWithARunTimeError) {
    Scenario s;
    // Five records and a part of one, where a quiz has twelve (docs/file-formats.md, "Record numbering").
    s.tm.dir.write("SHORT.qiz", std::vector<std::uint8_t>(5 * 103 + 7, 0));
    EXPECT_THROW(play_quiz(s.session, "SHORT.qiz"), platform::RunError);
}

TEST(QuizPlayer, AMissingFileStopsWithARunTimeError) {
    Scenario s;
    EXPECT_THROW(play_quiz(s.session, "NOWHERE.qiz"), platform::RunError);
}

TEST(QuizPlayer, FileNamesMatchWithoutRegardToCase) {
    Scenario s;
    s.write_quiz("CAPS", 1);
    s.add({'x'});
    play_quiz(s.session, "caps.QIZ");
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
