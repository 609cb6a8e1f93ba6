/*
 * Checks the byte layout of the three record kinds and the rules read from it. It covers each
 * kind's record size, header count and extensions, the offset of every field, how length-prefixed
 * texts are cut and read, which records count as complete, as having content or as deleted, and
 * how test matches are normalised for publishing. Most layout checks build a record in memory,
 * fill a byte vector by hand with put_text at the expected offsets, and compare the two. Where a
 * deserialiser is tested, the same bytes must read back to the same record. The rule suites run
 * each rule on both the record object and its raw bytes.
 */
#include <gtest/gtest.h>

#include "set_fixtures.h"
#include "sets/records.h"
#include "support/case_name.h"

namespace {

using testing_support::PrintTo;
using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::put_text;

// docs/file-formats.md, "Set kinds and names"
TEST(SetKindTable, SizesHeadersAndExtensions) {
    EXPECT_EQ(record_size(SetKind::quiz), 103u);
    EXPECT_EQ(record_size(SetKind::test), 998u);
    EXPECT_EQ(record_size(SetKind::multiple_choice), 1053u);
    EXPECT_EQ(header_records(SetKind::quiz), 12);
    EXPECT_EQ(header_records(SetKind::test), 2);
    EXPECT_EQ(header_records(SetKind::multiple_choice), 2);
    EXPECT_EQ(kind_info(SetKind::quiz).source_extension, ".QRC");
    EXPECT_EQ(kind_info(SetKind::test).source_extension, ".trc");
    EXPECT_EQ(kind_info(SetKind::multiple_choice).source_extension, ".mrc");
    // Multiple-choice play files are read by the lower-case extension but written with the
    // upper-case one.
    EXPECT_EQ(kind_info(SetKind::multiple_choice).play_extension, ".mlt");
    EXPECT_EQ(kind_info(SetKind::multiple_choice).play_write_extension, ".MLT");
}

// docs/file-formats.md, "Quiz record"
TEST(RecordBytes, QuizFieldsAtTheirOffsets) {
    // A quiz text is a length byte plus 50 characters: the question occupies bytes 0 to 50, the
    // answer 51 to 101, and the deleted flag is the last byte, 102.
    Bytes expected(103, 0);
    put_text(expected, 0, "Capital of France?");
    put_text(expected, 51, "Paris");
    expected[102] = 1;
    EXPECT_EQ(sets_fixtures::record_bytes(sets_fixtures::quiz_question("Capital of France?", "Paris", 1)), expected);
}

// docs/file-formats.md, "Test record"
TEST(RecordBytes, TestFieldsAtTheirOffsets) {
    TestRecord r;
    // Test layout: four 61-byte question lines from 0, the answer at 244, nine 21-byte matches
    // from 305, a 41-byte review key at 494, seven 66-byte review lines from 535, and the deleted
    // flag at 997.
    Bytes expected(998, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        r.question_lines[i] = "line" + std::to_string(i);
        put_text(expected, 61 * i, r.question_lines[i]);
    }
    r.answer = "the answer";
    put_text(expected, 244, r.answer);
    for (std::size_t k = 0; k < 9; ++k) {
        r.matches[k] = "m" + std::to_string(k);
        put_text(expected, 305 + 21 * k, r.matches[k]);
    }
    r.review_key = "key";
    put_text(expected, 494, r.review_key);
    for (std::size_t k = 0; k < 7; ++k) {
        r.review_text[k] = "review " + std::to_string(k);
        put_text(expected, 535 + 66 * k, r.review_text[k]);
    }
    r.deleted = 1;
    expected[997] = 1;
    EXPECT_EQ(sets_fixtures::record_bytes(r), expected);
    EXPECT_EQ(deserialise_test(expected), r);
}

// docs/file-formats.md, "Multiple-choice record"
TEST(RecordBytes, ChoiceFieldsAtTheirOffsets) {
    ChoiceRecord r;
    // Multiple-choice layout: question lines as in a test record, the correct response at 244,
    // four 61-byte wrong responses from 305, the review key at 549, seven 66-byte review lines
    // from 590, and the deleted flag at 1052.
    Bytes expected(1053, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        r.question_lines[i] = "q" + std::to_string(i);
        put_text(expected, 61 * i, r.question_lines[i]);
        r.wrong[i] = "wrong " + std::to_string(i);
        put_text(expected, 305 + 61 * i, r.wrong[i]);
    }
    r.correct = "right";
    put_text(expected, 244, r.correct);
    r.review_key = "key";
    put_text(expected, 549, r.review_key);
    for (std::size_t k = 0; k < 7; ++k) {
        // Each review line is 65 characters long, which fills its 66-byte slot after the length
        // byte.
        r.review_text[k] = std::string(65, static_cast<char>('a' + k));
        put_text(expected, 590 + 66 * k, r.review_text[k]);
    }
    r.deleted = 1;
    expected[1052] = 1;
    EXPECT_EQ(sets_fixtures::record_bytes(r), expected);
    EXPECT_EQ(deserialise_choice(expected), r);
}

TEST(RecordBytes, AnyByteSurvivesARoundTrip) {
    QuizRecord r;
    // The question gets every byte value from 206 to 255, all 50 characters of its capacity, and
    // the answer gets control bytes including NUL, so no byte value may be altered or taken as an
    // end.
    for (int c = 0; c < 50; ++c) r.question.push_back(static_cast<char>(206 + c));  // 206..255
    r.answer = std::string("\0\x01\x1b\x7f", 4);
    EXPECT_EQ(deserialise_quiz(sets_fixtures::record_bytes(r)), r);
}

// docs/file-formats.md, "Texts": a length byte above the capacity reads as the capacity.
struct LengthCase {
    std::uint8_t length_byte;
    std::size_t read_length;
};
// Names each case after its length byte, as in LengthByte51.
std::string case_name_of(const LengthCase& c) { return "LengthByte" + std::to_string(c.length_byte); }
class TextLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TextLength, ReadsAtMostTheCapacity) {
    Bytes record(103, 'x');
    // Every byte is 'x', so only the length byte at 51 decides how much of the answer is read: 51
    // and 255 both give its capacity of 50.
    record[51] = GetParam().length_byte;
    EXPECT_EQ(read_text(record, quiz_slots::answer).size(), GetParam().read_length);
}
INSTANTIATE_TEST_SUITE_P(LengthBytes, TextLength,
                         ::testing::Values(LengthCase{0, 0}, LengthCase{1, 1}, LengthCase{50, 50}, LengthCase{51, 50},
                                           LengthCase{255, 50}),
                         testing_support::case_name);

// docs/file-formats.md, "Texts"
TEST(RecordText, WritingTooLongATextCutsItAndLeavesTheRestOfTheRecord) {
    Bytes record(103, 0xAA);
    // Seventy characters are cut to 50: the length byte says 50, the last character kept sits at
    // 50, and 0xAA at 51 shows the answer's length byte was left alone.
    write_text(record, quiz_slots::question, std::string(70, 'q'));
    EXPECT_EQ(record[0], 50);
    EXPECT_EQ(record[50], 'q');
    EXPECT_EQ(record[51], 0xAA);  // the next field is untouched
}

TEST(RecordText, ShortenedTextLeavesOlderCharactersThatReadersIgnore) {
    Bytes record(103, 0);
    write_text(record, quiz_slots::question, "London");
    // Only four characters and the length byte are overwritten, so "on" from "London" stays in the
    // slot, and the length byte 4 keeps it out of what is read.
    write_text(record, quiz_slots::question, "Rome");
    EXPECT_EQ(read_text(record, quiz_slots::question), "Rome");
}

TEST(RecordBytes, WrongSizeIsRefused) {
    // 102 bytes, one short of a quiz record: both reading and writing check the buffer size and
    // throw invalid_argument.
    Bytes small(102, 0);
    EXPECT_THROW(deserialise_quiz(small), std::invalid_argument);
    EXPECT_THROW(serialise(QuizRecord{}, small), std::invalid_argument);
}

// --- completeness and content ---------------------------------------------------------
// docs/file-formats.md, "Play file" (complete) and "Compaction" (content)

struct RecordCase {
    const char* name;
    QuestionRecord record;
    bool complete;
    bool content;
};

class RecordRules : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordRules, CompleteAndContent) {
    const RecordCase& c = GetParam();
    // Each rule is checked on the record object and again on its serialised bytes, so the two
    // forms must agree.
    EXPECT_EQ(is_complete(c.record), c.complete);
    EXPECT_EQ(has_content(c.record), c.content);
    const Bytes bytes = sets_fixtures::record_bytes(c.record);
    const SetKind kind = std::visit([](const auto& r) { return r.kind; }, c.record);
    EXPECT_EQ(is_complete(kind, bytes), c.complete);
    EXPECT_EQ(has_content(kind, bytes), c.content);
}

// Starts from an empty record and applies one change, for cases that set a single field.
QuestionRecord test_with(auto change) {
    TestRecord r;
    change(r);
    return r;
}
QuestionRecord choice_with(auto change) {
    ChoiceRecord r;
    change(r);
    return r;
}

using sets_fixtures::choice_question;
using sets_fixtures::quiz_question;
using sets_fixtures::test_question;

// The cases show that a quiz without a non-blank answer, a test without a non-blank match, and a
// choice missing its question, its correct response or every wrong response are incomplete, while
// any non-blank text, review key and review lines included, counts as content.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordRules,
    ::testing::Values(
        RecordCase{"quiz_both", quiz_question("Q", "A"), true, true},
        RecordCase{"quiz_no_answer", quiz_question("Q", ""), false, true},
        RecordCase{"quiz_spaces_answer", quiz_question("Q", "   "), false, true},
        RecordCase{"quiz_empty", quiz_question("", ""), false, false},
        RecordCase{"quiz_spaces_only", quiz_question("  ", " "), false, false},
        RecordCase{"test_line_and_match", test_question("Q", "M"), true, true},
        RecordCase{"test_blank_answer_ok", test_question("Q", "M", ""), true, true},
        RecordCase{"test_answer_only", test_question("", "", "A"), false, true},
        RecordCase{"test_no_match", test_question("Q", " "), false, true},
        RecordCase{"test_later_line_and_match", test_with([](TestRecord& r) {
                       r.question_lines[3] = "Q";
                       r.matches[8] = "M";
                   }),
                   true, true},
        RecordCase{"test_review_key_only", test_with([](TestRecord& r) { r.review_key = "k"; }), false, true},
        RecordCase{"test_review_text_only", test_with([](TestRecord& r) { r.review_text[6] = "t"; }), false, true},
        RecordCase{"test_empty", TestRecord{}, false, false},
        RecordCase{"choice_full", choice_question("Q", "C", {"", "W", "", ""}), true, true},
        RecordCase{"choice_no_wrong", choice_question("Q", "C", {" ", "", "  ", ""}), false, true},
        RecordCase{"choice_no_correct", choice_question("Q", " ", {"W", "", "", ""}), false, true},
        RecordCase{"choice_no_question", choice_question("", "C", {"W", "", "", ""}), false, true},
        RecordCase{"choice_wrong_only", choice_question("", "", {"", "", "", "W"}), false, true},
        RecordCase{"choice_review_key_only", choice_with([](ChoiceRecord& r) { r.review_key = "k"; }), false, true},
        RecordCase{"choice_empty", ChoiceRecord{}, false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// docs/file-formats.md, "Texts", the deleted flag
TEST(RecordDeleted, AnyNonZeroByteCountsAsDeleted) {
    for (const int flag : {0, 1, 2, 255}) {
        Bytes bytes = sets_fixtures::record_bytes(quiz_question("Q", "A"));
        // The flag is the quiz record's last byte, 102; 2 and 255 must count as deleted just like
        // 1, both in the raw bytes and after deserialising.
        bytes[102] = static_cast<std::uint8_t>(flag);
        EXPECT_EQ(is_deleted(SetKind::quiz, bytes), flag != 0) << flag;
        EXPECT_EQ(is_deleted(deserialise(SetKind::quiz, bytes)), flag != 0) << flag;
    }
}

// docs/file-formats.md, "Play file": the form a test's matches are published in
struct MatchCase {
    const char* name;
    std::string in;
    std::string out;
};
class MatchNormalising : public ::testing::TestWithParam<MatchCase> {};
TEST_P(MatchNormalising, SpacesGoneLettersInCapitals) { EXPECT_EQ(normalise_match(GetParam().in), GetParam().out); }
// Blanks are removed wherever they are and letters are capitalised; other characters, bytes above
// 127 included, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Matches, MatchNormalising,
                         ::testing::Values(MatchCase{"BlanksGo", " res id ", "RESID"},
                                           MatchCase{"LettersInCapitals", "Paris", "PARIS"},
                                           MatchCase{"OtherCharactersStay", "a-z 09!", "A-Z09!"},
                                           MatchCase{"Cp437LettersStay", "\x82t\xe9", "\x82T\xe9"},
                                           MatchCase{"Empty", "", ""}),
                         testing_support::case_name);

}  // namespace
