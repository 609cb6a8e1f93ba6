/*
 * Tests fit_bank, which turns parsed bank questions into set records of fixed sizes and reports
 * what it changed or left out. Each question is cut to its record's limits. A changed line gives
 * the reasons on the question's own line, after any changes the reader recorded, joined by "; ". A
 * question that cannot be made complete writes no record and gives a left_out line instead.
 * of(kind) gives a kind's records, one per pair for a quiz, and the report merges the reader's
 * lines with fit_bank's in line order.
 */
#include "banks/fit.h"

#include <gtest/gtest.h>

#include <string>

#include "bank_printing.h"
#include "support/case_name.h"

namespace {

using banks::BankQuestion;
using banks::ReportLine;
using sets::SetKind;
using testing_support::PrintTo;

banks::FittedBank fit(BankQuestion q) {
    q.line = 7;
    banks::ParsedBank bank;
    bank.questions.push_back(std::move(q));
    return banks::fit_bank(bank);
}

BankQuestion choice(std::string text, std::string correct, std::vector<std::string> wrong) {
    return {.kind = SetKind::multiple_choice,
            .text = std::move(text),
            .correct = std::move(correct),
            .wrong = std::move(wrong)};
}

BankQuestion typed(std::string text, std::string answer, std::vector<std::string> matches) {
    return {.kind = SetKind::test, .text = std::move(text), .answer = std::move(answer), .matches = std::move(matches)};
}

// Sixty characters fill one question line or one answer; one character more crosses the limit.
const std::string sixty(60, 'x');

struct ChangeCase {
    const char* name;
    BankQuestion question;
    // A change reason, not a left-out reason.
    std::string why;  // the report line's text; empty when nothing changed
};

class FittedChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FittedChanges, AreReportedOnTheQuestionsLine) {
    const banks::FittedBank fitted = fit(GetParam().question);
    // A quiz question gives one record per pair and any other kind gives one record, whether or
    // not it was changed.
    EXPECT_EQ(fitted.of(GetParam().question.kind).size(),
              GetParam().question.kind == SetKind::quiz ? GetParam().question.pairs.size() : 1u);
    if (GetParam().why.empty()) {
        EXPECT_TRUE(fitted.report.empty());
    } else {
        EXPECT_EQ(fitted.report, (std::vector<ReportLine>{{7, ReportLine::Kind::changed, GetParam().why}}));
    }
}

// Limits seen here: four question lines of 60, answers of 60, four wrong answers, a review key of
// 40 and review text of 7 lines of 65. A test answer has 40 and nine matches of 15; each quiz side
// has 50. Blank wrong answers are dropped before counting, leaving four. "the Pacific Ocean" is 17
// characters but 15 without spaces, so it fits uncut.
const ChangeCase changes[] = {
    {"NothingToChange", choice("Q?", "a", {"b"}), ""},
    {"LongQuestionWrapsWithoutAChange", choice(std::string(150, 'a') + " " + std::string(50, 'b'), "a", {"b"}), ""},
    {"QuestionCutAfterFourLines", choice(sixty + " " + sixty + " " + sixty + " " + sixty + " more", "a", {"b"}),
     "the question cut after 4 lines of 60 characters"},
    {"RightAnswerCut", choice("Q?", sixty + "!", {"b"}), "the right answer cut at 60 characters"},
    {"WrongAnswersCut", choice("Q?", "a", {sixty + "!", sixty + "?", "c"}), "2 wrong answers cut at 60 characters"},
    {"SixWrongAnswers", choice("Q?", "a", {"1", "2", "3", "4", "5", "6"}), "6 wrong answers, the first 4 kept"},
    {"BlankWrongAnswersDoNotCount", choice("Q?", "a", {"1", " ", "2", "", "3", "4"}), ""},
    {"ReviewKeyCut",
     [] {
         // Fields the helpers do not take are set inside a lambda that is called at once, so each
         // case stays one constant entry.
         auto q = choice("Q?", "a", {"b"});
         q.key = std::string(41, 'k');
         return q;
     }(),
     "the review key cut at 40 characters"},
    {"ReviewTextCut",
     [] {
         auto q = choice("Q?", "a", {"b"});
         q.review = "1\n2\n3\n4\n5\n6\n7\n8";
         return q;
     }(),
     "the review text cut after 7 lines of 65 characters"},
    {"MissingCharacters", choice("Price in \xE2\x82\xAC?", "5 \xE2\x82\xAC", {"\xE2\x9C\x93"}),
     "characters that code page 437 lacks, shown as \"?\": \xE2\x82\xAC \xE2\x9C\x93"},
    {"AnswerCutAtForty", typed("Q?", std::string(41, 'a'), {"a"}), "the answer cut at 40 characters"},
    {"TenMatches", typed("Q?", "a", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
     "10 accepted answers, the first 9 kept"},
    {"LongMatchLosesItsSpacesFirst", typed("Q?", "a", {"the Pacific Ocean"}), ""},
    {"MatchCut", typed("Q?", "a", {"Hubble Space Telescope"}), "an accepted answer cut at 15 characters"},
    {"PairCut", BankQuestion{.kind = SetKind::quiz, .pairs = {{std::string(51, 'q'), "a"}}},
     "the question cut at 50 characters"},
    {"PairsCut",
     BankQuestion{.kind = SetKind::quiz, .pairs = {{"q", std::string(51, 'a')}, {"r", std::string(52, 'b')}}},
     "2 answers cut at 50 characters"},
    {"ReaderChangesComeFirst",
     [] {
         // The reader's change is listed before fit_bank's own.
         auto q = choice("Q?", "a", {"b"});
         q.changes = {"a partial-credit answer dropped"};
         q.key = std::string(41, 'k');
         return q;
     }(),
     "a partial-credit answer dropped; the review key cut at 40 characters"},
};
INSTANTIATE_TEST_SUITE_P(Fit, FittedChanges, ::testing::ValuesIn(changes), testing_support::case_name);

struct LeftOutCase {
    const char* name;
    BankQuestion question;
    // The left-out reason, followed by any reader changes.
    std::string why;
};

class FittedLeftOut : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(FittedLeftOut, AreReportedAndWriteNoRecord) {
    const banks::FittedBank fitted = fit(GetParam().question);
    // No kind gets a record from a left-out question.
    for (const auto& records : fitted.records) EXPECT_TRUE(records.empty());
    EXPECT_EQ(fitted.report, (std::vector<ReportLine>{{7, ReportLine::Kind::left_out, GetParam().why}}));
}

// Text made only of invisible characters counts as no text. A left-out line carries the reader's
// changes after its reason.
const LeftOutCase left_out[] = {
    {"ChoiceWithoutText", choice(" ", "a", {"b"}), "no question text"},
    {"ChoiceWithoutRightAnswer", choice("Q?", "", {"b"}), "no right answer"},
    {"ChoiceWithoutWrongAnswer", choice("Q?", "a", {" "}), "no wrong answer"},
    {"ChoiceOfInvisibleCharacters", choice("\xE2\x80\x8B", "a", {"b"}), "no question text"},
    {"TestWithoutMatch", typed("Q?", "a", {}), "no accepted answer"},
    {"PairWithoutAnswer", BankQuestion{.kind = SetKind::quiz, .pairs = {{"France", ""}}}, "no answer"},
    {"PairWithoutQuestion", BankQuestion{.kind = SetKind::quiz, .pairs = {{"", "Paris"}}}, "no question"},
    {"ReasonsCarryTheChanges",
     BankQuestion{
         .kind = SetKind::quiz, .pairs = {{"France", ""}}, .changes = {"the row has 1 of the header's 2 columns"}},
     "no answer; the row has 1 of the header's 2 columns"},
};
INSTANTIATE_TEST_SUITE_P(Fit, FittedLeftOut, ::testing::ValuesIn(left_out), testing_support::case_name);

TEST(Fit, RecordsHoldTheFittedTexts) {
    // The first line breaks at the last space that keeps it within 60: it is exactly 60
    // characters, and adding " food?" would make 66. Unused lines and wrong-answer slots stay
    // empty.
    BankQuestion q = choice("Which gas do green plants take in from the air to make their food?", "Carbon dioxide",
                            {"Oxygen", "Nitrogen"});
    q.key = "Photosynthesis";
    q.review = "Plants take in carbon dioxide and give out oxygen.";
    const banks::FittedBank fitted = fit(q);
    ASSERT_EQ(fitted.of(SetKind::multiple_choice).size(), 1u);
    const auto& r = std::get<sets::ChoiceRecord>(fitted.of(SetKind::multiple_choice).front());
    EXPECT_EQ(r.question_lines, (std::array<std::string, 4>{
                                    "Which gas do green plants take in from the air to make their", "food?", "", ""}));
    EXPECT_EQ(r.correct, "Carbon dioxide");
    EXPECT_EQ(r.wrong, (std::array<std::string, 4>{"Oxygen", "Nitrogen", "", ""}));
    EXPECT_EQ(r.review_key, "Photosynthesis");
    EXPECT_EQ(r.review_text[0], "Plants take in carbon dioxide and give out oxygen.");
    EXPECT_TRUE(sets::is_complete(r));
}

TEST(Fit, LongMatchesLoseTheirSpacesAndStillMatchTheSame) {
    // 17 characters become 15 once the spaces go, and the short match is kept as it is.
    const banks::FittedBank fitted = fit(typed("Q?", "a", {"the Pacific Ocean", "Pacific"}));
    const auto& r = std::get<sets::TestRecord>(fitted.of(SetKind::test).front());
    EXPECT_EQ(r.matches[0], "thePacificOcean");
    EXPECT_EQ(r.matches[1], "Pacific");
}

TEST(Fit, MatchingPairsBecomeAQuestionEach) {
    // The question's own text does not reach the quiz records, which hold only the pairs.
    const banks::FittedBank fitted =
        fit(BankQuestion{.kind = SetKind::quiz, .text = "Match.", .pairs = {{"Canada", "Ottawa"}, {"Italy", "Rome"}}});
    EXPECT_EQ(fitted.of(SetKind::quiz), (std::vector<sets::QuestionRecord>{sets::QuizRecord{"Canada", "Ottawa"},
                                                                           sets::QuizRecord{"Italy", "Rome"}}));
}

TEST(Fit, ReportLinesFollowTheBanksOrder) {
    banks::ParsedBank bank;
    bank.report.push_back({5, ReportLine::Kind::left_out, "an essay question"});
    bank.questions.push_back(choice("Q?", "a", {"1", "2", "3", "4", "5"}));
    bank.questions.back().line = 2;
    bank.questions.push_back(typed("Q?", "a", {}));
    bank.questions.back().line = 9;
    const banks::FittedBank fitted = banks::fit_bank(bank);
    ASSERT_EQ(fitted.report.size(), 3u);
    EXPECT_EQ(fitted.report[0].line, 2);
    EXPECT_EQ(fitted.report[1].line, 5);
    EXPECT_EQ(fitted.report[2].line, 9);
}

}  // namespace
