/*
 * Tests how a bank's format is chosen and named, and that ten-megabyte banks are read whole.
 * format_of_bank trusts a known extension even when the text looks like another format. For .txt,
 * an unknown extension or none, it decides by the text, and it gives nullopt when nothing tells.
 * The size tests check how many questions are read and where the last one starts.
 */
#include "banks/bank_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_name.h"

namespace {

using banks::BankFormat;
using testing_support::PrintTo;

struct FormatCase {
    const char* name;
    const char* file;
    std::string text;
    // nullopt when neither the file name nor the text shows a format.
    std::optional<BankFormat> format;
};

class BankFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BankFormats, FollowTheExtensionElseTheText) {
    // Extensions match in any case (.GIFT), and .tsv counts as CSV.
    EXPECT_EQ(banks::format_of_bank(GetParam().file, GetParam().text), GetParam().format);
}

// Each sample is used both under an extension that contradicts it and under one that leaves the
// choice to the text.
const std::string gift = "::Q::Which? {=a ~b}\n";
const std::string aiken = "Which?\nA. a\nB. b\nANSWER: A\n";
const std::string csv = "question,answer\nFrance,Paris\n";

const FormatCase formats[] = {
    {"GiftByExtension", "bank.GIFT", aiken, BankFormat::gift},
    {"AikenByExtension", "bank.aiken", gift, BankFormat::aiken},
    {"CsvByExtension", "bank.csv", gift, BankFormat::csv},
    {"TsvIsCsv", "bank.tsv", "question\tanswer\n", BankFormat::csv},
    {"TxtWithGiftSyntax", "bank.txt", gift, BankFormat::gift},
    {"TxtOfAiken", "bank.txt", aiken, BankFormat::aiken},
    {"TxtOfCsv", "bank.txt", csv, BankFormat::csv},
    {"GiftByText", "bank", gift, BankFormat::gift},
    {"AikenByText", "bank.dat", aiken, BankFormat::aiken},
    {"CsvByText", "export", "\"Question\";\"Answer\"\n", BankFormat::csv},
    {"NeitherTells", "notes.dat", "just some notes\n", std::nullopt},
    {"EmptyTellsNothing", "empty", "", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Formats, BankFormats, ::testing::ValuesIn(formats), testing_support::case_name);

TEST(BankFormatNames, AreGiftAikenAndCsvInAnyCase) {
    // Names match in any case; format_name gives the lower-case name.
    EXPECT_EQ(banks::format_named("GIFT"), BankFormat::gift);
    EXPECT_EQ(banks::format_named("aiken"), BankFormat::aiken);
    EXPECT_EQ(banks::format_named("Csv"), BankFormat::csv);
    EXPECT_EQ(banks::format_named("xml"), std::nullopt);
    EXPECT_EQ(banks::format_name(BankFormat::aiken), "aiken");
}

TEST(CsvBank, TenMegabytesReadWhole) {
    std::string text = "kind,question,answer,match1,correct,wrong1,key,review\n";
    const std::string review =
        ",Capitals,\"A capital is the city where a country's government sits. Most capitals are also the largest city\n"
        "of their country, but not all: Canberra, Ottawa and Brasilia were built or chosen as capitals because\n"
        "they lay between rival cities, and Bern is smaller than Zurich.\"\n";
    // Each round holds three questions over eight lines: the quiz row takes one, the test row four
    // (two breaks in the question and two in the review), and the multiple-choice row three.
    const std::string rows =
        "quiz,France,Paris,,,,,\n"
        "test,\"Capital of Italy,\nin one word?\",Rome,Rome,," +
        review + "mc,Capital of Spain?,,,Madrid,Lisbon" + review;
    std::size_t count = 0;
    while (text.size() < 10'000'000) text += rows, count += 3;
    const banks::ParsedBank bank = banks::read_bank(text, BankFormat::csv);
    EXPECT_FALSE(bank.error);
    EXPECT_EQ(bank.questions.size(), count);
    EXPECT_EQ(bank.questions.back().line, static_cast<int>(count / 3 * 8 - 1));
}

TEST(AikenBank, TenMegabytesReadWhole) {
    std::string text;
    // Seven lines per block: the question, five answers and the answer line, then the blank
    // separating line.
    const std::string question =
        "Which planet is the largest in our Solar System, more than twice as massive as all the others together?\n"
        "A. Saturn, the planet with the famous rings\n"
        "B. Jupiter, the gas giant with the Great Red Spot\n"
        "C. Mars, the red planet with the tallest volcano\n"
        "D. Venus, the hottest planet, under thick clouds\n"
        "E. Neptune, the windiest planet, farthest from the Sun\n"
        "ANSWER: B\n\n";
    while (text.size() < 10'000'000) text += question;
    const banks::ParsedBank bank = banks::read_bank(text, BankFormat::aiken);
    // The text holds only whole blocks, so dividing its size by a block's size gives the number of
    // questions expected.
    EXPECT_EQ(bank.questions.size(), text.size() / question.size());
    EXPECT_TRUE(bank.report.empty());
}

}  // namespace
