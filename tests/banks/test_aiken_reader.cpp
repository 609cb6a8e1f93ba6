/*
 * Tests read_aiken, which turns Aiken text into bank questions with their first line numbers, plus
 * a report of what it left out. A question ends at its ANSWER: line, whose letter picks the
 * correct answer; the other answers stay as wrong answers in their order. A fault costs only its
 * own question: it is reported on that question's first line, and reading goes on with the next
 * question. is_aiken_answer_line decides which lines count as answers.
 */
#include "banks/aiken_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "bank_printing.h"
#include "support/case_name.h"

namespace {

using banks::BankQuestion;
using banks::ReportLine;
using testing_support::PrintTo;

// Builds the multiple-choice question the reader should give. Fields it does not name keep their
// defaults, so they must also come out empty from the reader for the comparison to hold.
BankQuestion choice(int line, std::string text, std::string correct, std::vector<std::string> wrong) {
    return {.kind = sets::SetKind::multiple_choice,
            .line = line,
            .text = std::move(text),
            .correct = std::move(correct),
            .wrong = std::move(wrong)};
}

TEST(AikenBank, ReadsQuestionsWithTheAnswerNamedByItsLetter) {
    const banks::ParsedBank bank = banks::read_aiken(
        "What is the correct answer to this question?\n"
        "A. Is it this one?\n"
        "B. Maybe this answer?\n"
        "C. Possibly this one?\n"
        "D. Must be this one!\n"
        "ANSWER: D\n"
        "\n"
        "Which LMS has the most users?\n"
        "A) Moodle\n"
        "B) ATutor\n"
        "answer: a\n");
    EXPECT_TRUE(bank.report.empty());
    EXPECT_EQ(bank.questions, (std::vector<BankQuestion>{
                                  choice(1, "What is the correct answer to this question?", "Must be this one!",
                                         {"Is it this one?", "Maybe this answer?", "Possibly this one?"}),
                                  choice(8, "Which LMS has the most users?", "Moodle", {"ATutor"}),
                              }));
}

TEST(AikenBank, QuestionLinesAreLinesOfTheQuestion) {
    // The lines before the first answer are joined with a newline, and each line loses its leading
    // spaces.
    const banks::ParsedBank bank = banks::read_aiken("What is\n  the answer?\nA. yes\nB. no\nANSWER: B");
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().text, "What is\nthe answer?");
    EXPECT_EQ(bank.questions.front().correct, "no");
}

TEST(AikenBank, SixAnswersAreReadAllForTheFittingToCut) {
    // The reader keeps all five wrong answers even though a record holds four; cutting them is
    // left to fit_bank.
    const banks::ParsedBank bank = banks::read_aiken("Q?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: F\n");
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().wrong, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

struct LeftOutCase {
    const char* name;
    std::string bank;
    std::string why;
};

class AikenLeftOut : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(AikenLeftOut, IsReportedAndTheNextQuestionStillRead) {
    // The same valid question follows each faulty bank after a blank line, to show that the fault
    // costs only the faulty question.
    const banks::ParsedBank bank = banks::read_aiken(GetParam().bank + "\n\nNext?\nA. yes\nB. no\nANSWER: A\n");
    ASSERT_EQ(bank.report.size(), 1u);
    EXPECT_EQ(bank.report.front(), (ReportLine{1, ReportLine::Kind::left_out, GetParam().why}));
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().text, "Next?");
}

const LeftOutCase aiken_left_out[] = {
    {"WithoutAnswerLine", "Q?\nA. a\nB. b", "no ANSWER: line"},
    {"AnswerNamesNoAnswer", "Q?\nA. a\nB. b\nANSWER: E", "ANSWER: E names none of the answers"},
    {"AnswerOfTwoLetters", "Q?\nA. a\nB. b\nANSWER: A, B", "ANSWER: A, B is not one letter"},
    {"AnswersWithoutAQuestion", "A. a\nB. b\nANSWER: A", "answers without a question"},
    {"QuestionWithoutAnswers", "Q?\nANSWER: A", "no answers before the ANSWER: line"},
    {"AnswerLineAlone", "ANSWER: A", "an ANSWER: line without a question"},
};
INSTANTIATE_TEST_SUITE_P(Aiken, AikenLeftOut, ::testing::ValuesIn(aiken_left_out), testing_support::case_name);

TEST(AikenBank, AQuestionWithoutItsAnswerLineEndsWhereTheNextBegins) {
    const banks::ParsedBank bank = banks::read_aiken("First?\nA. a\nB. b\nSecond?\nA. c\nB. d\nANSWER: B\n");
    EXPECT_EQ(bank.report, (std::vector<ReportLine>{{1, ReportLine::Kind::left_out, "no ANSWER: line"}}));
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().line, 4);
}

// An answer line is one capital letter, then "." or ")", then a space or the end of the line.
// Leading spaces are allowed.
TEST(AikenAnswerLines, AreACapitalAFullStopOrBracketAndABlank) {
    EXPECT_TRUE(banks::is_aiken_answer_line("A. text"));
    EXPECT_TRUE(banks::is_aiken_answer_line("  B) text"));
    EXPECT_TRUE(banks::is_aiken_answer_line("C."));
    EXPECT_FALSE(banks::is_aiken_answer_line("a. text"));
    EXPECT_FALSE(banks::is_aiken_answer_line("A.text"));
    EXPECT_FALSE(banks::is_aiken_answer_line("AB. text"));
}

}  // namespace
