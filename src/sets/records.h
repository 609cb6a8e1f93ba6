// The three kinds of question set and the fixed-size records of their files.
//
// Every record is a run of length-prefixed texts (one length byte, then the text's
// capacity in bytes) and, last, a deletion flag. Records are turned into bytes and back
// field by field, so the in-memory layout of these structs never matters.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sets {

enum class SetKind { quiz, test, multiple_choice };

struct KindInfo {
    std::size_t record_size;
    std::int32_t header_records;            // records before question 1
    std::string_view source_extension;      // ".QRC", ".trc", ".mrc"
    std::string_view play_extension;        // ".qiz", ".tst", ".mlt": what the play files are found by
    std::string_view play_write_extension;  // ".qiz", ".tst", ".MLT": what a play file is written as
};

const KindInfo& kind_info(SetKind kind);
inline std::size_t record_size(SetKind kind) { return kind_info(kind).record_size; }
inline std::int32_t header_records(SetKind kind) { return kind_info(kind).header_records; }

// Where one text lies in a record: its length byte at offset, then capacity characters.
struct TextSlot {
    std::size_t offset;
    std::size_t capacity;
};

// The text in the slot; a length byte above the capacity reads as the capacity.
std::string read_text(std::span<const std::uint8_t> record, TextSlot slot);
// Stores text in the slot (cut to its capacity); the bytes after it are left as they are.
void write_text(std::span<std::uint8_t> record, TextSlot slot, std::string_view text);

struct QuizRecord {
    static constexpr SetKind kind = SetKind::quiz;
    static constexpr std::size_t size = 103;
    std::string question;      // capacity 50
    std::string answer;        // capacity 50
    std::uint8_t deleted = 0;  // any non-zero value counts as deleted
    bool operator==(const QuizRecord&) const = default;
};

struct TestRecord {
    static constexpr SetKind kind = SetKind::test;
    static constexpr std::size_t size = 998;
    std::array<std::string, 4> question_lines;  // capacity 60 each
    std::string answer;                         // capacity 60
    std::array<std::string, 9> matches;         // capacity 20 each
    std::string review_key;                     // capacity 40
    std::array<std::string, 7> review_text;     // capacity 65 each
    std::uint8_t deleted = 0;
    bool operator==(const TestRecord&) const = default;
};

struct ChoiceRecord {
    static constexpr SetKind kind = SetKind::multiple_choice;
    static constexpr std::size_t size = 1053;
    std::array<std::string, 4> question_lines;  // capacity 60 each
    std::string correct;                        // capacity 60
    std::array<std::string, 4> wrong;           // capacity 60 each
    std::string review_key;                     // capacity 40
    std::array<std::string, 7> review_text;     // capacity 65 each
    std::uint8_t deleted = 0;
    bool operator==(const ChoiceRecord&) const = default;
};

// A question of any kind.
using QuestionRecord = std::variant<QuizRecord, TestRecord, ChoiceRecord>;

// The slots of each record type.
namespace quiz_slots {
inline constexpr TextSlot question{0, 50};
inline constexpr TextSlot answer{51, 50};
inline constexpr std::size_t deleted = 102;
}  // namespace quiz_slots

namespace test_slots {
TextSlot question_line(std::size_t i);  // i = 0..3
inline constexpr TextSlot answer{244, 60};
TextSlot match(std::size_t k);  // k = 0..8
inline constexpr TextSlot review_key{494, 40};
TextSlot review_text(std::size_t k);  // k = 0..6
inline constexpr std::size_t deleted = 997;
}  // namespace test_slots

namespace choice_slots {
TextSlot question_line(std::size_t i);  // i = 0..3
inline constexpr TextSlot correct{244, 60};
TextSlot wrong(std::size_t i);  // i = 0..3
inline constexpr TextSlot review_key{549, 40};
TextSlot review_text(std::size_t k);  // k = 0..6
inline constexpr std::size_t deleted = 1052;
}  // namespace choice_slots

// Record <-> bytes. `bytes` must be exactly the record's size (std::invalid_argument
// otherwise); serialising writes every byte, the unused ones after each text zero.
void serialise(const QuizRecord& record, std::span<std::uint8_t> bytes);
void serialise(const TestRecord& record, std::span<std::uint8_t> bytes);
void serialise(const ChoiceRecord& record, std::span<std::uint8_t> bytes);
void serialise(const QuestionRecord& record, std::span<std::uint8_t> bytes);
QuizRecord deserialise_quiz(std::span<const std::uint8_t> bytes);
TestRecord deserialise_test(std::span<const std::uint8_t> bytes);
ChoiceRecord deserialise_choice(std::span<const std::uint8_t> bytes);
QuestionRecord deserialise(SetKind kind, std::span<const std::uint8_t> bytes);

// Whether a question may be played: quiz question and answer non-blank; test a question
// line and a match non-blank; multiple choice a question line, the correct response and
// a wrong response non-blank.
bool is_complete(const QuizRecord& record);
bool is_complete(const TestRecord& record);
bool is_complete(const ChoiceRecord& record);
bool is_complete(const QuestionRecord& record);
// Whether any text of the question is non-blank.
bool has_content(const QuizRecord& record);
bool has_content(const TestRecord& record);
bool has_content(const ChoiceRecord& record);
bool has_content(const QuestionRecord& record);
// The same tests on a record's bytes (exactly record_size(kind) of them).
bool is_complete(SetKind kind, std::span<const std::uint8_t> bytes);
bool has_content(SetKind kind, std::span<const std::uint8_t> bytes);
bool is_deleted(SetKind kind, std::span<const std::uint8_t> bytes);
inline bool is_deleted(const QuestionRecord& record) {
    return std::visit([](const auto& r) { return r.deleted != 0; }, record);
}

// A fingerprint of every text of the question, in the order of its layout, as 16 hex
// digits: questions with the same texts share it, and any edit gives a new one. (FNV-1a,
// 64 bits, over each text's length byte and characters; the deletion flag is not a text.)
std::string question_hash(const QuestionRecord& record);

// A test answer fragment as the player compares it: every space removed, a-z in capitals.
std::string normalise_match(std::string_view match);

}  // namespace sets
