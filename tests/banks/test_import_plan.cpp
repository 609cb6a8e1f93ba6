/*
 * Tests plan_sets, which spreads fitted records into PlannedSets of at most a hundred questions
 * each, one series per kind that has records. It also tests report_text and summary_text, which
 * turn ReportLines and ImportCounts into the text shown, and ImportCounts::add, which tallies a
 * FittedBank.
 */
#include "banks/import_plan.h"

#include <gtest/gtest.h>

namespace {

using banks::ReportLine;
using sets::SetKind;

// Builds the three record lists in the order quiz, test, multiple choice. That is the order
// plan_sets emits sets in and the index order of ImportCounts::questions. Each record holds just
// one question line, one answer and one match or wrong answer.
std::array<std::vector<sets::QuestionRecord>, 3> records(std::size_t quiz, std::size_t test, std::size_t choice) {
    std::array<std::vector<sets::QuestionRecord>, 3> r;
    r[0].assign(quiz, sets::QuizRecord{"q", "a"});
    sets::TestRecord t;
    t.question_lines[0] = "q";
    t.matches[0] = "a";
    r[1].assign(test, t);
    sets::ChoiceRecord c;
    c.question_lines[0] = "q";
    c.correct = "a";
    c.wrong[0] = "b";
    r[2].assign(choice, c);
    return r;
}

// Kinds with no records get no set. The quiz set comes before the multiple-choice one, and both
// keep the bare base name.
TEST(ImportPlan, OneSetOfEachKindThatHasQuestions) {
    const auto sets = banks::plan_sets("planets", records(3, 0, 2), sets::default_header());
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].base, "planets");
    EXPECT_EQ(sets[0].contents.kind, SetKind::quiz);
    EXPECT_EQ(sets[0].contents.questions.size(), 3u);
    EXPECT_EQ(sets[1].base, "planets");
    EXPECT_EQ(sets[1].contents.kind, SetKind::multiple_choice);
}

// 250 questions split as 100, 100 and 50. The first set keeps the base name, and later ones add a
// number starting at 2.
TEST(ImportPlan, MoreThanAHundredGoOnInNumberedSets) {
    const auto sets = banks::plan_sets("big", records(0, 0, 250), sets::default_header());
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].base, "big");
    EXPECT_EQ(sets[1].base, "big2");
    EXPECT_EQ(sets[2].base, "big3");
    EXPECT_EQ(sets[0].contents.questions.size(), 100u);
    EXPECT_EQ(sets[1].contents.questions.size(), 100u);
    EXPECT_EQ(sets[2].contents.questions.size(), 50u);
}

// The boundary case: 100 questions still fit in one set with no numbered follow-on.
TEST(ImportPlan, ExactlyAHundredFitInOneSet) {
    EXPECT_EQ(banks::plan_sets("full", records(100, 0, 0), sets::default_header()).size(), 1u);
}

// review_allowed is 0 while no record has both a key and review text. Giving one record both, with
// text only in its fourth review line, turns it to 1 for the set.
TEST(ImportPlan, ReviewIsOfferedWhenAQuestionHasAKeyAndText) {
    auto r = records(0, 2, 0);
    auto plain = banks::plan_sets("t", r, sets::default_header());
    EXPECT_EQ(plain[0].contents.header.review_allowed, 0);
    auto& test = std::get<sets::TestRecord>(r[1][1]);
    test.review_key = "Key";
    test.review_text[3] = "Text";
    auto reviewed = banks::plan_sets("t", r, sets::default_header());
    EXPECT_EQ(reviewed[0].contents.header.review_allowed, 1);
}

// The header passed in is copied into each set as given, so fields left at their defaults stay the
// defaults.
TEST(ImportPlan, TheHeaderIsTheOneGiven) {
    sets::SetHeader header = sets::default_header();
    header.title = "The Solar System";
    header.author = "K. Ashworth";
    const auto sets = banks::plan_sets("s", records(1, 0, 0), header);
    EXPECT_EQ(sets[0].contents.header.title, "The Solar System");
    EXPECT_EQ(sets[0].contents.header.author, "K. Ashworth");
    EXPECT_EQ(sets[0].contents.header.comments, sets::default_header().comments);
}

TEST(ImportReport, LinesNameTheBankAndLine) {
    EXPECT_EQ(banks::report_text("bank.gift", {12, ReportLine::Kind::left_out, "an essay question"}),
              "bank.gift:12: left out: an essay question");
    EXPECT_EQ(banks::report_text("bank.gift", {3, ReportLine::Kind::changed, "6 wrong answers, the first 4 kept"}),
              "bank.gift:3: changed: 6 wrong answers, the first 4 kept");
    EXPECT_EQ(banks::report_text("bank.gift", {5, ReportLine::Kind::note, "category \"x\" ignored"}),
              "bank.gift:5: category \"x\" ignored");
    EXPECT_EQ(banks::report_text("old.txt", {0, ReportLine::Kind::note, "not UTF-8"}), "old.txt: not UTF-8");
}

// The total is the sum 8 + 14 + 20 = 42. Kinds are listed from the last index to the first, and
// every noun goes singular when its count is 1.
TEST(ImportReport, SummaryCountsEveryKind) {
    banks::ImportCounts counts;
    counts.questions = {8, 14, 20};
    counts.left_out = 3;
    counts.changed = 5;
    EXPECT_EQ(banks::summary_text(counts),
              "42 questions: 20 multiple choice, 14 typed answer, 8 matching pairs; 3 left out, 5 changed");
    counts.questions = {1, 0, 0};
    EXPECT_EQ(banks::summary_text(counts),
              "1 question: 0 multiple choice, 0 typed answer, 1 matching pair; 3 left out, 5 changed");
}

// add takes each kind's record count and counts left_out and changed lines, but not notes.
// all_imported is false here and true for fresh counts.
TEST(ImportReport, CountsTakeWhatWasLeftOutAndChanged) {
    banks::FittedBank fitted;
    fitted.of(SetKind::test).push_back(sets::TestRecord{});
    fitted.report = {
        {1, ReportLine::Kind::left_out, "x"}, {2, ReportLine::Kind::changed, "y"}, {3, ReportLine::Kind::note, "z"}};
    banks::ImportCounts counts;
    counts.add(fitted);
    EXPECT_EQ(counts.questions[1], 1u);
    EXPECT_EQ(counts.left_out, 1u);
    EXPECT_EQ(counts.changed, 1u);
    EXPECT_FALSE(counts.all_imported());
    EXPECT_TRUE(banks::ImportCounts{}.all_imported());
}

}  // namespace
