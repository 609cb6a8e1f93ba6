// A teacher's bank of sixty questions of every GIFT kind (tests/banks/data/solar_system.gift)
// imports with the counts and report a teacher is shown, and its sets come back the same
// through every format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "banks/bank_format.h"
#include "banks/encoding.h"
#include "banks/import_plan.h"
#include "round_trip.h"
#include "support/case_name.h"

namespace {

using banks::BankFormat;
using sets::SetKind;
using testing_support::PrintTo;

// Reads the data file from the source tree as raw bytes and decodes them with decode_bank. It then
// checks that the file name and text are detected as GIFT, reads the text as GIFT and fits the
// result into set records. Every test calls this afresh.
banks::FittedBank teacher_bank() {
    const std::filesystem::path path = std::filesystem::path(OVANTER_SOURCE_DIR) / "tests/banks/data/solar_system.gift";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const banks::DecodedBank decoded = banks::decode_bank(bytes);
    // An EXPECT, not an ASSERT, so a wrong detection is reported while the bank is still read as
    // GIFT.
    EXPECT_EQ(banks::format_of_bank(path.filename().string(), decoded.text), BankFormat::gift);
    return banks::fit_bank(banks::read_bank(decoded.text, BankFormat::gift));
}

// 73 = 31 + 19 + 23. The left-out and changed counts must match the report lines below.
TEST(TeacherBank, ImportsWithTheCountsTold) {
    banks::ImportCounts counts;
    counts.add(teacher_bank());
    EXPECT_EQ(banks::summary_text(counts),
              "73 questions: 31 multiple choice, 19 typed answer, 23 matching pairs; 5 left out, 13 changed");
}

// Lines come in file order, each prefixed with the bank name and its start line. Category notes
// carry no kind word, and left-out questions come only from the end of the file.
TEST(TeacherBank, ReportsEachQuestionLeftOutOrChangedOnItsLine) {
    std::vector<std::string> report;
    for (const banks::ReportLine& line : teacher_bank().report)
        report.push_back(banks::report_text("solar_system.gift", line));
    EXPECT_EQ(report,
              (std::vector<std::string>{
                  "solar_system.gift:5: category \"$course$/top/Year 8 Science/Solar System\" ignored",
                  "solar_system.gift:36: changed: 5 wrong answers, the first 4 kept",
                  "solar_system.gift:45: changed: a partial-credit answer dropped",
                  "solar_system.gift:78: category \"$course$/top/Year 8 Science/Sun and Moon\" ignored",
                  "solar_system.gift:90: changed: the right answer cut at 60 characters",
                  "solar_system.gift:105: changed: the question cut after 4 lines of 60 characters",
                  "solar_system.gift:121: category \"$course$/top/Year 8 Science/Beyond the Solar System\" ignored",
                  "solar_system.gift:134: changed: characters that code page 437 lacks, shown as \"?\": \xE2\x82\xAC "
                  "\xE2\x9C\x93",
                  "solar_system.gift:167: changed: a partial-credit answer dropped",
                  "solar_system.gift:179: changed: an accepted answer cut at 15 characters",
                  "solar_system.gift:183: changed: 11 accepted answers, the first 9 kept",
                  "solar_system.gift:209: changed: the tolerance of 0.25 not kept",
                  "solar_system.gift:211: changed: the range 299..301 not kept: 300 accepted",
                  "solar_system.gift:215: changed: a partial-credit answer dropped",
                  "solar_system.gift:217: changed: the tolerance of 1 not kept",
                  "solar_system.gift:245: changed: an answer without a question dropped",
                  "solar_system.gift:262: left out: an essay question",
                  "solar_system.gift:264: left out: an essay question",
                  "solar_system.gift:268: left out: a multiple-answer question",
                  "solar_system.gift:276: left out: a multiple-answer question",
                  "solar_system.gift:283: left out: a description without answers in { }",
              }));
}

// The indices pick records from each kind's list in file order. They show the gap text of a
// missing-word question, HTML reduced to plain text, a True/False review line as "answer:
// feedback", and a numerical answer kept as "300".
TEST(TeacherBank, KeepsWhatEachKindOfQuestionSays) {
    const banks::FittedBank fitted = teacher_bank();
    const auto& missing_word = std::get<sets::ChoiceRecord>(fitted.of(SetKind::multiple_choice)[7]);
    EXPECT_EQ(missing_word.question_lines[0], "Since 2006, astronomers have called Pluto a _____.");
    const auto& html = std::get<sets::ChoiceRecord>(fitted.of(SetKind::multiple_choice)[9]);
    EXPECT_EQ(html.question_lines[0], "The Great Red Spot on Jupiter is a giant what?");
    const auto& true_false = std::get<sets::ChoiceRecord>(fitted.of(SetKind::multiple_choice)[23]);
    EXPECT_EQ(true_false.correct, "False");
    EXPECT_EQ(true_false.review_text[0], "False: Right: it only reflects sunlight.");
    const auto& numerical = std::get<sets::TestRecord>(fitted.of(SetKind::test)[15]);
    EXPECT_EQ(numerical.matches[0], "300");
    EXPECT_EQ(std::get<sets::QuizRecord>(fitted.of(SetKind::quiz)[0]), (sets::QuizRecord{"Titan", "Saturn"}));
}

// kind picks which planned set to send through format.
struct FormatCase {
    const char* name;
    SetKind kind;
    BankFormat format;
};

class TeacherSets : public ::testing::TestWithParam<FormatCase> {};

// Plans the fitted bank into sets, sends the set of the given kind through the format and compares
// with how its questions play. Aiken has no review, so for it the expected records drop key and
// text.
TEST_P(TeacherSets, ComeBackTheSameThroughTheFormat) {
    const banks::FittedBank fitted = teacher_bank();
    const auto sets = banks::plan_sets("solar_system", fitted.records, sets::default_header());
    // find_if takes the first set of the kind. Every kind here has fewer than 100 records (31, 19,
    // 23), so that first set holds all of them.
    const auto set = std::find_if(sets.begin(), sets.end(),
                                  [](const banks::PlannedSet& s) { return s.contents.kind == GetParam().kind; });
    ASSERT_NE(set, sets.end());
    std::vector<sets::QuestionRecord> expected = round_trip::played(set->contents.questions);
    if (GetParam().format == BankFormat::aiken) {
        for (auto& q : expected) {
            std::get<sets::ChoiceRecord>(q).review_key.clear();
            std::get<sets::ChoiceRecord>(q).review_text = {};
        }
    }
    EXPECT_EQ(round_trip::through(set->contents, GetParam().format), expected);
}

// Every kind goes through GIFT and CSV, and only multiple choice through Aiken.
const FormatCase teacher_sets[] = {
    {"QuizThroughGift", SetKind::quiz, BankFormat::gift},
    {"QuizThroughCsv", SetKind::quiz, BankFormat::csv},
    {"TestThroughGift", SetKind::test, BankFormat::gift},
    {"TestThroughCsv", SetKind::test, BankFormat::csv},
    {"ChoiceThroughGift", SetKind::multiple_choice, BankFormat::gift},
    {"ChoiceThroughCsv", SetKind::multiple_choice, BankFormat::csv},
    {"ChoiceThroughAiken", SetKind::multiple_choice, BankFormat::aiken},
};
INSTANTIATE_TEST_SUITE_P(TeacherBank, TeacherSets, ::testing::ValuesIn(teacher_sets), testing_support::case_name);

}  // namespace
