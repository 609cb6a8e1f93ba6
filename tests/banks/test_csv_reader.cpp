/*
 * Tests read_csv, which reads a header row and then one question per row. It also tests csv_field
 * and read_csv_rows, which write and read single fields. The header's column names decide each
 * row's kind unless a kind column names it. A row fault that still leaves a question goes into
 * that question's changes; one that costs the question goes to the report. Text that cannot be
 * parsed as CSV gives a BankError and no questions. Lines count from 1 at the header, and a quoted
 * field with line breaks pushes the next row further down.
 */
#include "banks/csv_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "bank_printing.h"
#include "banks/csv_table.h"
#include "support/case_name.h"

namespace {

using banks::BankPair;
using banks::BankQuestion;
using banks::ReportLine;
using sets::SetKind;
using testing_support::PrintTo;

struct Case {
    const char* name;
    std::string bank;
    std::vector<BankQuestion> questions;
    // Report lines expected beside the questions, such as notes about ignored columns or rows left
    // out.
    std::vector<ReportLine> report;
};

class CsvBanks : public ::testing::TestWithParam<Case> {};

TEST_P(CsvBanks, ReadRowByRow) {
    const banks::ParsedBank bank = banks::read_csv(GetParam().bank);
    // The message is evaluated only when the check fails, that is, when error holds a value, so
    // reading why is only done then.
    EXPECT_FALSE(bank.error) << bank.error->why;
    EXPECT_EQ(bank.questions, GetParam().questions);
    EXPECT_EQ(bank.report, GetParam().report);
}

// A quiz row gives one pair; every other field keeps its default.
BankQuestion pair(int line, std::string question, std::string answer) {
    return {.kind = SetKind::quiz, .line = line, .pairs = {{std::move(question), std::move(answer)}}};
}

const Case csv_banks[] = {
    {"Quiz", "question,answer\nFrance,Paris\nItaly,Rome\n", {pair(2, "France", "Paris"), pair(3, "Italy", "Rome")}, {}},
    {"Test",
     "question,answer,match1,match2\nHighest mountain?,Mount Everest,Everest,Chomolungma\n",
     {{.kind = SetKind::test,
       .line = 2,
       .text = "Highest mountain?",
       .answer = "Mount Everest",
       .matches = {"Everest", "Chomolungma"}}},
     {}},
    {"MultipleChoice",
     "question,correct,wrong1,wrong2,key,review\nRed planet?,Mars,Venus,,Mars,Rust.\n",
     {{.kind = SetKind::multiple_choice,
       .line = 2,
       .key = "Mars",
       .text = "Red planet?",
       .correct = "Mars",
       .wrong = {"Venus"},
       .review = "Rust."}},
     {}},
    {"KindColumnHoldsAllThree",
     "kind,question,answer,match1,correct,wrong1\n"
     "quiz,France,Paris,,,\n"
     "test,Capital of Italy?,Rome,Rome,,\n"
     "multiple choice,Capital of Spain?,,,Madrid,Lisbon\n"
     ",Capital of Peru?,,,Lima,Quito\n",
     {pair(2, "France", "Paris"),
      {.kind = SetKind::test, .line = 3, .text = "Capital of Italy?", .answer = "Rome", .matches = {"Rome"}},
      {.kind = SetKind::multiple_choice,
       .line = 4,
       .text = "Capital of Spain?",
       .correct = "Madrid",
       .wrong = {"Lisbon"}},
      {.kind = SetKind::multiple_choice, .line = 5, .text = "Capital of Peru?", .correct = "Lima", .wrong = {"Quito"}}},
     {}},
    {"QuotingAndLineBreaksInAField",
     "question,answer\n\"Say \"\"hi\"\", then\nwave\",\"a, b\"\nnext,row\n",
     {pair(2, "Say \"hi\", then\nwave", "a, b"), pair(4, "next", "row")},
     {}},
    {"HeaderNamesInAnyCaseAndSpacing",
     "Question , ANSWER, Match 1,match_2\nQ?,A,m1,m2\n",
     {{.kind = SetKind::test, .line = 2, .text = "Q?", .answer = "A", .matches = {"m1", "m2"}}},
     {}},
    {"NumberedColumnsInAnyOrder",
     "question,correct,wrong2,wrong1,wrong10\nQ?,R,two,one,ten\n",
     {{.kind = SetKind::multiple_choice, .line = 2, .text = "Q?", .correct = "R", .wrong = {"one", "two", "ten"}}},
     {}},
    {"SemicolonsAndTabsAsDelimiters", "question;answer\nFrance;Paris\n", {pair(2, "France", "Paris")}, {}},
    {"Tabs", "question\tanswer\nFrance\t Paris \n", {pair(2, "France", "Paris")}, {}},
    {"SpacesAroundUnquotedFieldsDropped", "question, answer\nFrance ,  Paris\n", {pair(2, "France", "Paris")}, {}},
    {"BlankRowsSkipped", "question,answer\n\n,\nFrance,Paris\n", {pair(4, "France", "Paris")}, {}},
    {"RowWithAMissingColumn",
     "question,answer\nFrance\n",
     {{.kind = SetKind::quiz,
       .line = 2,
       .pairs = {{"France", ""}},
       .changes = {"the row has 1 of the header's 2 columns"}}},
     {}},
    {"CellsBeyondTheHeader",
     "question,answer\nFrance,Paris,Lyon,Nice\n",
     {{.kind = SetKind::quiz,
       .line = 2,
       .pairs = {{"France", "Paris"}},
       .changes = {"2 cells the question has no place for ignored"}}},
     {}},
    {"ColumnsOfNoUseIgnored",
     "question,answer,notes\nFrance,Paris,easy\n",
     {{.kind = SetKind::quiz,
       .line = 2,
       .pairs = {{"France", "Paris"}},
       .changes = {"a cell the question has no place for ignored"}}},
     {{1, ReportLine::Kind::note, "the column \"notes\" ignored"}}},
    {"UnknownKindLeftOut",
     "kind,question,answer\nessay,Why?,Because\n",
     {},
     {{2, ReportLine::Kind::left_out, "the kind \"essay\" is not quiz, test or multiple choice"}}},
    {"HeaderOnly", "question,answer\n", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Csv, CsvBanks, ::testing::ValuesIn(csv_banks), testing_support::case_name);

struct ErrorCase {
    const char* name;
    std::string bank;
    // The line where the fault starts and the text that explains it.
    banks::BankError error;
};

class UnreadableCsv : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(UnreadableCsv, SaysWhereAndWhy) {
    // An unreadable bank yields no questions at all, not even the rows before the fault.
    const banks::ParsedBank bank = banks::read_csv(GetParam().bank);
    ASSERT_TRUE(bank.error);
    EXPECT_EQ(*bank.error, GetParam().error);
    EXPECT_TRUE(bank.questions.empty());
}

const ErrorCase unreadable_csv[] = {
    {"NoQuestionColumn", "front,back\na,b\n", {1, "the header row names no question column"}},
    {"ColumnsOfTwoKinds",
     "question,correct,match1\n",
     {1, "the header names columns of a test and of a multiple-choice test: add a kind column"}},
    {"QuoteOutOfPlace",
     "question,answer\nSay \"hi\",x\n",
     {2, "a quote out of place: quote the whole field and double the quotes inside it"}},
    {"QuoteNeverClosed", "question,answer\nFrance,\"Paris\nItaly,Rome\n", {2, "a quoted field that never closes"}},
};
INSTANTIATE_TEST_SUITE_P(Csv, UnreadableCsv, ::testing::ValuesIn(unreadable_csv), testing_support::case_name);

// A field is quoted only when it holds the delimiter, a quote, a line break or a leading space.
// Quotes inside are doubled, and an empty field stays empty.
TEST(CsvFields, AreQuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(banks::csv_field("plain text"), "plain text");
    EXPECT_EQ(banks::csv_field("a, b"), "\"a, b\"");
    EXPECT_EQ(banks::csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(banks::csv_field("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(banks::csv_field(" padded"), "\" padded\"");
    EXPECT_EQ(banks::csv_field(""), "");
}

// Fields joined with csv_field and read back by read_csv_rows come back unchanged. That includes
// the quoted padded field, whose spaces unquoted reading would drop, and the empty field in the
// middle.
TEST(CsvFields, ReadBackAsWritten) {
    const std::vector<std::string> fields{"plain", "a, b", "say \"hi\"", "two\nlines", " padded ", "", "last"};
    std::string row;
    for (const std::string& field : fields) row += (row.empty() ? "" : ",") + banks::csv_field(field);
    const banks::CsvTable table = banks::read_csv_rows(row + "\n", ',');
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows.front().cells, fields);
}

// There are 50,000 wrong columns plus one cell beyond the header. The reader keeps every wrong
// answer, since cutting is fit_bank's job, and reports the extra cell as one change. The test has
// no time limit of its own.
TEST(CsvBank, AHugeNumberOfColumnsReadsInGoodTime) {
    std::string header = "question,correct";
    std::string row = "Q?,R";
    for (int i = 1; i <= 50'000; ++i) {
        header += ",wrong" + std::to_string(i);
        row += ",w";
    }
    const banks::ParsedBank bank = banks::read_csv(header + "\n" + row + ",extra\n");
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().wrong.size(), 50'000u);
    EXPECT_EQ(bank.questions.front().changes,
              (std::vector<std::string>{"a cell the question has no place for ignored"}));
}

}  // namespace
