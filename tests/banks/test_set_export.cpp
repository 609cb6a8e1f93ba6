/*
 * Tests the writers that turn a SetContents into GIFT, CSV or Aiken bank text and into a readable
 * listing. Round trips write a set, read it back through round_trip::through, and compare with
 * round_trip::played, the questions as they would be played. choice_set, test_set and quiz_set
 * carry text with GIFT special characters and blank question lines. They also carry deleted and
 * incomplete records, odd bytes and a review key and text. The other tests check the exact written
 * text and the not_kept messages for what a format cannot hold.
 */
#include "banks/set_export.h"

#include <gtest/gtest.h>

#include <string>

#include "bank_printing.h"
#include "round_trip.h"
#include "support/case_name.h"

namespace {

using banks::BankFormat;
using sets::SetKind;
using testing_support::PrintTo;

// Arrays keep four question lines and four wrong answers; slots not given stay empty strings.
sets::ChoiceRecord choice(std::array<std::string, 4> lines, std::string correct, std::array<std::string, 4> wrong) {
    sets::ChoiceRecord r;
    r.question_lines = std::move(lines);
    r.correct = std::move(correct);
    r.wrong = std::move(wrong);
    return r;
}

// A test record holds up to nine matches; answer is the shown answer and need not be among them.
sets::TestRecord test(std::array<std::string, 4> lines, std::string answer, std::array<std::string, 9> matches) {
    sets::TestRecord r;
    r.question_lines = std::move(lines);
    r.answer = std::move(answer);
    r.matches = std::move(matches);
    return r;
}

// Returns a changed copy, so a record built inline can also set fields that no helper takes.
template <typename Record, typename Change>
Record with(Record r, Change change) {
    change(r);
    return r;
}

// Multiple-choice questions as the editor leaves them, with everything a bank must escape.
sets::SetContents choice_set() {
    // Built with the default header and no questions, then filled with the records below.
    sets::SetContents set{SetKind::multiple_choice, sets::default_header(), {}};
    set.questions = {
        with(choice({"Which gas do green plants take in from the air to make", "their food?"}, "Carbon dioxide",
                    {"Oxygen", "Nitrogen", "Helium"}),
             [](auto& r) {
                 r.review_key = "Photosynthesis";
                 // The empty middle line checks that blank review lines survive the trip.
                 r.review_text = {"Plants take in carbon dioxide", "", "and give out oxygen."};
             }),
        choice({"What is 2+2={?}", "", "So: ~four~ #1 \\ back"}, "4 = four", {"5 {five}", "", "~3", "#2"}),
        choice({"", "A question below a blank line"}, "yes", {"", "no", "", "maybe"}),
        choice({"[html] is not markup here"}, "right", {"wrong"}),
        choice({"// not a comment"}, "right", {"wrong"}),
        choice({"$CATEGORY: not a category"}, "right", {"wrong"}),
        choice({"Caf\x82, \xE3r\xFD and 30\xF8"
                "C"},
               "\xAB"
               "quoted\xBB",
               {"\xE0\xE1"}),
        with(choice({"Deleted"}, "a", {"b"}), [](auto& r) { r.deleted = 1; }),
        choice({"Incomplete: no wrong response"}, "a", {}),
        choice({"Water -> ice?"}, "freezing -> yes", {"melting"}),
    };
    // Ten records in all, a count the readable listing checks. The seventh holds bytes above 127,
    // the eighth is deleted and the ninth has no wrong answer.
    return set;
}

// Covers a shown answer absent from the matches, a blank answer, a match only in a later slot and
// matches that look like GIFT syntax ("T", "#1").
sets::SetContents test_set() {
    sets::SetContents set{SetKind::test, sets::default_header(), {}};
    set.questions = {
        with(test({"What is the highest mountain on Earth, measured from", "sea level?"}, "Mount Everest",
                  {"Everest", "Chomolungma", "Sagarmatha"}),
             [](auto& r) {
                 r.review_key = "Mount Everest";
                 r.review_text = {"8,849 metres"};
             }),
        test({"What is the capital city of Australia?"}, "Canberra", {"Canberra", "Canbera"}),
        test({"Played file: matches normalised"}, "Paris", {"PARIS", "CAPITALOFFRANCE"}),
        test({"A blank answer"}, "", {"answer"}),
        test({"A match in a later slot"}, "Rome", {"", "", "rome"}),
        test({"Answer: one of the matches, not the first"}, "Rome", {"Roma", "Rome"}),
        test({"Escapes = { } ~ #"}, "a=b", {"a=b", "{x}"}),
        test({"A match that is the letter T"}, "T", {"T"}),
        test({"A match that starts with #"}, "#1", {"#1"}),
        test({"Incomplete: no match"}, "answer", {}),
    };
    return set;
}

// Gives `pairs` numbered pairs whose questions carry "{=~#:}" to force escaping, plus a trailing
// incomplete record with an empty answer. quiz_set(25) therefore holds 26 records.
sets::SetContents quiz_set(std::size_t pairs) {
    sets::SetContents set{SetKind::quiz, sets::default_header(), {}};
    for (std::size_t i = 0; i < pairs; ++i)
        set.questions.push_back(
            sets::QuizRecord{"Country " + std::to_string(i) + " {=~#:}", "Capital " + std::to_string(i)});
    set.questions.push_back(sets::QuizRecord{"Incomplete", ""});
    return set;
}

struct RoundTripCase {
    const char* name;
    sets::SetContents set;
    BankFormat format;
};

class RoundTrips : public ::testing::TestWithParam<RoundTripCase> {};

// On failure the written bank text is printed, so the faulty escaping or layout can be seen.
TEST_P(RoundTrips, GiveTheSameQuestionsAnswersMatchesAndResponses) {
    const sets::SetContents& set = GetParam().set;
    EXPECT_EQ(round_trip::through(set, GetParam().format), round_trip::played(set.questions))
        << banks::write_bank(set, GetParam().format).text;
}

// Each set goes through GIFT and CSV. The one-pair quiz checks a matching question with a single
// pair.
const RoundTripCase round_trips[] = {
    {"ChoiceThroughGift", choice_set(), BankFormat::gift}, {"ChoiceThroughCsv", choice_set(), BankFormat::csv},
    {"TestThroughGift", test_set(), BankFormat::gift},     {"TestThroughCsv", test_set(), BankFormat::csv},
    {"QuizThroughGift", quiz_set(25), BankFormat::gift},   {"QuizThroughCsv", quiz_set(25), BankFormat::csv},
    {"OnePairThroughGift", quiz_set(1), BankFormat::gift},
};
INSTANTIATE_TEST_SUITE_P(Export, RoundTrips, ::testing::ValuesIn(round_trips), testing_support::case_name);

// Aiken keeps questions and responses but has no place for a review key or text, or for blank
// lines inside a question. The expected records clear the review and move later lines up past the
// blanks. not_kept names each loss by its 1-based question number.
TEST(AikenExport, KeepsQuestionsAndResponsesAndTellsWhatItCannotHold) {
    const sets::SetContents set = choice_set();
    const banks::ExportedText aiken = banks::write_aiken(set);
    std::vector<sets::QuestionRecord> expected = round_trip::played(set.questions);
    for (auto& q : expected) {
        auto& r = std::get<sets::ChoiceRecord>(q);
        r.review_key.clear();
        r.review_text = {};
    }
    // A blank line inside a question is lost; the question's other lines move up.
    std::get<sets::ChoiceRecord>(expected[0]).question_lines = {
        "Which gas do green plants take in from the air to make", "their food?"};
    std::get<sets::ChoiceRecord>(expected[1]).question_lines = {"What is 2+2={?}", "So: ~four~ #1 \\ back"};
    std::get<sets::ChoiceRecord>(expected[2]).question_lines = {"A question below a blank line"};
    EXPECT_EQ(round_trip::played(round_trip::imported(aiken.text, BankFormat::aiken, SetKind::multiple_choice)),
              expected)
        << aiken.text;
    EXPECT_EQ(aiken.not_kept,
              (std::vector<std::string>{"question 1: the review key and text not kept: Aiken has no place for them",
                                        "question 2: a blank line inside the question not kept",
                                        "question 3: a blank line inside the question not kept"}));
}

// A question line that starts like an answer ("A. ") or an "Answer:" line would be misread when
// read back, so each such question is named in not_kept.
TEST(AikenExport, NamesAQuestionLineThatReadsAsAnAnswerOrItsLetter) {
    sets::SetContents set{
        SetKind::multiple_choice,
        sets::default_header(),
        {choice({"Who said it?", "A. Lincoln or"}, "him", {"her"}), choice({"Q?", "Answer: this"}, "a", {"b"})}};
    EXPECT_EQ(banks::write_aiken(set).not_kept,
              (std::vector<std::string>{"question 1: a question line that reads as an answer or an ANSWER: line",
                                        "question 2: a question line that reads as an answer or an ANSWER: line"}));
}

// The key is written as ::name::, and a question line break as \n. When the shown answer is no
// match it is written first as =%0%, as "Mount Everest" is. When it equals a match, as "Canberra"
// does, no %0% line is added. A blank shown answer gives a bare "=%0%", and review text becomes
// #### general feedback.
TEST(GiftExport, WritesTheShownAnswerWorthNothingWhenItIsNoMatch) {
    const std::string gift = banks::write_gift(test_set()).text;
    EXPECT_NE(gift.find("::Mount Everest::What is the highest mountain on Earth, measured from\\nsea level? {\n"
                        "\t=%0%Mount Everest\n\t=Everest\n\t=Chomolungma\n\t=Sagarmatha\n\t####8,849 metres\n}\n"),
              std::string::npos)
        << gift;
    EXPECT_NE(gift.find("What is the capital city of Australia? {\n\t=Canberra\n\t=Canbera\n}\n"), std::string::npos)
        << gift;
    EXPECT_NE(gift.find("A blank answer {\n\t=%0%\n\t=answer\n}\n"), std::string::npos) << gift;
}

// Text that would read as a markup name or a comment gets a [plain] prefix. The colon in
// "$CATEGORY:" is escaped so the line is not taken as a category.
TEST(GiftExport, MarksTextThatWouldReadAsMarkupOrAComment) {
    const std::string gift = banks::write_gift(choice_set()).text;
    EXPECT_NE(gift.find("\n[plain][html] is not markup here {"), std::string::npos);
    EXPECT_NE(gift.find("\n[plain]//"), std::string::npos);
    EXPECT_NE(gift.find("\n$CATEGORY\\: not a category {"), std::string::npos);
}

// For each " {\n" the newlines up to the next "}\n" are counted, less the one ending the opening
// line, giving pair lines per question. The 25 complete pairs are split into three questions of 8,
// 8 and 9; the incomplete record writes no pair.
TEST(GiftExport, SplitsAQuizIntoMatchingQuestionsOfAtMostTenPairs) {
    const std::string gift = banks::write_gift(quiz_set(25)).text;
    std::vector<std::size_t> pairs;
    for (std::size_t at = gift.find(" {\n"); at != std::string::npos; at = gift.find(" {\n", at + 1)) {
        const std::size_t end = gift.find("}\n", at);
        pairs.push_back(static_cast<std::size_t>(std::count(gift.begin() + static_cast<long>(at),
                                                            gift.begin() + static_cast<long>(end), '\n')) -
                        1);
    }
    EXPECT_EQ(pairs, (std::vector<std::size_t>{8, 8, 9}));
}

// Match columns run to the highest match slot any record uses, three in test_set. Key and review
// columns appear because a record has them. A set with one wrong answer and no review gets only
// question, correct and wrong1.
TEST(CsvExport, HasAColumnForEveryMatchInUseAndReviewColumnsOnlyWhenNeeded) {
    const std::string csv = banks::write_csv(test_set()).text;
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "question,answer,match1,match2,match3,key,review");
    sets::SetContents plain{SetKind::multiple_choice, sets::default_header(), {choice({"Q?"}, "a", {"b"})}};
    EXPECT_EQ(banks::write_csv(plain).text, "question,correct,wrong1\nQ?,a,b\n");
}

// A field with a comma is quoted, and quotes inside a field are doubled within quotes.
TEST(CsvExport, QuizIsQuestionAndAnswer) {
    sets::SetContents set{SetKind::quiz,
                          sets::default_header(),
                          {sets::QuizRecord{"France", "Paris"}, sets::QuizRecord{"a, b", "\"c\""}}};
    EXPECT_EQ(banks::write_csv(set).text, "question,answer\nFrance,Paris\n\"a, b\",\"\"\"c\"\"\"\n");
}

// The listing heads with the file name, kind, question count and header fields, then numbers each
// question. Question lines get three spaces of indent and review lines five. Deleted and
// never-played records are marked, and a 100% message line appears.
TEST(ReadableSet, ShowsEveryQuestionWithItsAnswersAndMarks) {
    sets::SetContents set = choice_set();
    set.header.title = "General Science";
    set.header.author = "Mr Ng";
    const std::string text = banks::readable_set("SCIENCE.MLT", set);
    EXPECT_TRUE(text.starts_with(
        "SCIENCE.MLT: a multiple-choice test of 10 questions\nTitle: General Science\nAuthor: Mr Ng\n"));
    EXPECT_NE(
        text.find(
            "\n1. Which gas do green plants take in from the air to make\n   their food?\n   Right: Carbon dioxide\n"
            "   Wrong: Oxygen\n   Wrong: Nitrogen\n   Wrong: Helium\n   Review key: Photosynthesis\n   Review text:\n"
            "     Plants take in carbon dioxide\n\n     and give out oxygen.\n"),
        std::string::npos)
        << text;
    // The seventh question's bytes above 127 must show up as the multi-byte sequences given here,
    // not as stored.
    EXPECT_NE(text.find("\n7. Caf\xC3\xA9, \xCF\x80r\xC2\xB2 and 30\xC2\xB0"
                        "C\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n8. (deleted) Deleted\n"), std::string::npos);
    EXPECT_NE(text.find("\n9. (not complete: never played) Incomplete"), std::string::npos);
    EXPECT_NE(text.find("   100%: Fantastic! Go to the top of the class!!\n"), std::string::npos);
}

}  // namespace
