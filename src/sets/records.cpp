/*
 * Turns question records into fixed-size bytes and back, and tests them. kind_table gives each
 * kind its record size, header record count and extensions. visit_texts is the one walk over a
 * record's text slots, in layout order. Serialising, deserialising, record_has_content and
 * question_hash all go through it, so a text field added there reaches every one of them at once.
 * Each text is stored by write_text and read back by read_text; the deletion flag is a single byte
 * at a fixed offset.
 */
#include "sets/records.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "text/text.h"

namespace sets {

namespace {

// Rows are in SetKind order (quiz, test, multiple_choice), because kind_info indexes this table by
// the enum's value; reordering either one breaks the lookup. The columns are record size, header
// records, then the source, play and play-write extensions.
constexpr std::array<KindInfo, 3> kind_table{{
    {QuizRecord::size, 12, ".QRC", ".qiz", ".qiz"},
    {TestRecord::size, 2, ".trc", ".tst", ".tst"},
    {ChoiceRecord::size, 2, ".mrc", ".mlt", ".MLT"},
}};

// Each serialiser, deserialiser and is_deleted calls this before indexing, because the deletion
// offset is the record's last byte and needs the exact size.
void require_size(std::size_t actual, std::size_t expected) {
    if (actual != expected) throw std::invalid_argument("record of the wrong size");
}

// The one description of each record's texts: `visit_texts` hands every text slot with
// its field to `text`, so serialising, deserialising and the blank tests share it.
template <typename Lines, typename SlotOf, typename TextFn>
void visit_lines(Lines& lines, SlotOf slot_of, TextFn& text) {
    // slot_of(i) places line i. For example, test match k=2 lies at 305+21*2 = 347, with capacity
    // 20.
    for (std::size_t i = 0; i < lines.size(); ++i) text(slot_of(i), lines[i]);
}

// Record may be const (serialising, the tests, the hash) or not (deserialising), and the callback
// receives const or mutable strings to match.
template <typename Record, typename TextFn>
void visit_texts(Record& r, TextFn&& text) {
    using Plain = std::remove_const_t<Record>;
    if constexpr (std::is_same_v<Plain, QuizRecord>) {
        text(quiz_slots::question, r.question);
        text(quiz_slots::answer, r.answer);
    } else if constexpr (std::is_same_v<Plain, TestRecord>) {
        visit_lines(r.question_lines, test_slots::question_line, text);
        text(test_slots::answer, r.answer);
        visit_lines(r.matches, test_slots::match, text);
        text(test_slots::review_key, r.review_key);
        visit_lines(r.review_text, test_slots::review_text, text);
    } else {
        visit_lines(r.question_lines, choice_slots::question_line, text);
        text(choice_slots::correct, r.correct);
        visit_lines(r.wrong, choice_slots::wrong, text);
        text(choice_slots::review_key, r.review_key);
        visit_lines(r.review_text, choice_slots::review_text, text);
    }
}

// The fallback return is reached only by a value outside the three enumerators.
std::size_t deleted_offset(SetKind kind) {
    switch (kind) {
        case SetKind::quiz: return quiz_slots::deleted;
        case SetKind::test: return test_slots::deleted;
        case SetKind::multiple_choice: return choice_slots::deleted;
    }
    return quiz_slots::deleted;
}

template <typename Record>
void serialise_record(const Record& record, std::span<std::uint8_t> bytes) {
    require_size(bytes.size(), Record::size);
    // Zero-filling first is what leaves the unused bytes after each text at zero, since write_text
    // does not touch them; the same texts therefore always give the same bytes.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    visit_texts(record, [&](TextSlot slot, const std::string& text) { write_text(bytes, slot, text); });
    bytes[deleted_offset(Record::kind)] = record.deleted;
}

template <typename Record>
Record deserialise_record(std::span<const std::uint8_t> bytes) {
    require_size(bytes.size(), Record::size);
    Record record;
    // Fills a default-constructed record slot by slot.
    visit_texts(record, [&](TextSlot slot, std::string& text) { text = read_text(bytes, slot); });
    record.deleted = bytes[deleted_offset(Record::kind)];
    return record;
}

template <typename Lines>
bool any_non_blank(const Lines& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& t) { return !text::is_blank(t); });
}

template <typename Record>
bool record_has_content(const Record& record) {
    bool found = false;
    // Once a non-blank text is found, the later texts are still visited but cannot clear the flag.
    visit_texts(record, [&](TextSlot, const std::string& text) { found = found || !text::is_blank(text); });
    return found;
}

}  // namespace

const KindInfo& kind_info(SetKind kind) { return kind_table[static_cast<std::size_t>(kind)]; }

std::string read_text(std::span<const std::uint8_t> record, TextSlot slot) {
    // The slot spans offset through offset+capacity, so it must end before the last byte. For the
    // quiz answer {51,50}, 101 < 103 passes and leaves byte 102 for the flag.
    if (slot.offset + slot.capacity >= record.size()) throw std::invalid_argument("text slot outside the record");
    // A corrupt length byte above the capacity is clamped, so a read never runs into the next
    // slot.
    const std::size_t length = std::min<std::size_t>(record[slot.offset], slot.capacity);
    const auto* first = record.data() + slot.offset + 1;
    return std::string(first, first + length);
}

void write_text(std::span<std::uint8_t> record, TextSlot slot, std::string_view text) {
    if (slot.offset + slot.capacity >= record.size()) throw std::invalid_argument("text slot outside the record");
    const std::size_t length = std::min(text.size(), slot.capacity);
    record[slot.offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(slot.offset + 1));
}

namespace test_slots {
// Each line takes 61 bytes (a length byte and 60 characters), so the answer follows at 4*61 = 244.
// The matches then run to 305+9*21 = 494, the review key starts there, and the review text starts
// at 535.
TextSlot question_line(std::size_t i) { return {61 * i, 60}; }
TextSlot match(std::size_t k) { return {305 + 21 * k, 20}; }
TextSlot review_text(std::size_t k) { return {535 + 66 * k, 65}; }
}  // namespace test_slots

namespace choice_slots {
TextSlot question_line(std::size_t i) { return {61 * i, 60}; }
// The wrong responses follow the correct one at 244+61 = 305 and end at 305+4*61 = 549, where the
// review key begins.
TextSlot wrong(std::size_t i) { return {305 + 61 * i, 60}; }
TextSlot review_text(std::size_t k) { return {590 + 66 * k, 65}; }
}  // namespace choice_slots

void serialise(const QuizRecord& record, std::span<std::uint8_t> bytes) { serialise_record(record, bytes); }
void serialise(const TestRecord& record, std::span<std::uint8_t> bytes) { serialise_record(record, bytes); }
void serialise(const ChoiceRecord& record, std::span<std::uint8_t> bytes) { serialise_record(record, bytes); }
// std::visit picks serialise_record for the alternative held, so the variant's own type decides
// the layout, and bytes must be that type's size.
void serialise(const QuestionRecord& record, std::span<std::uint8_t> bytes) {
    std::visit([&](const auto& r) { serialise_record(r, bytes); }, record);
}

QuizRecord deserialise_quiz(std::span<const std::uint8_t> bytes) { return deserialise_record<QuizRecord>(bytes); }
TestRecord deserialise_test(std::span<const std::uint8_t> bytes) { return deserialise_record<TestRecord>(bytes); }
ChoiceRecord deserialise_choice(std::span<const std::uint8_t> bytes) { return deserialise_record<ChoiceRecord>(bytes); }

QuestionRecord deserialise(SetKind kind, std::span<const std::uint8_t> bytes) {
    switch (kind) {
        case SetKind::quiz: return deserialise_quiz(bytes);
        case SetKind::test: return deserialise_test(bytes);
        case SetKind::multiple_choice: return deserialise_choice(bytes);
    }
    throw std::invalid_argument("unknown set kind");
}

bool is_complete(const QuizRecord& r) { return !text::is_blank(r.question) && !text::is_blank(r.answer); }
// A test question's answer field plays no part in its completeness.
bool is_complete(const TestRecord& r) { return any_non_blank(r.question_lines) && any_non_blank(r.matches); }
bool is_complete(const ChoiceRecord& r) {
    return any_non_blank(r.question_lines) && !text::is_blank(r.correct) && any_non_blank(r.wrong);
}
bool is_complete(const QuestionRecord& record) {
    return std::visit([](const auto& r) { return is_complete(r); }, record);
}

bool has_content(const QuizRecord& record) { return record_has_content(record); }
bool has_content(const TestRecord& record) { return record_has_content(record); }
bool has_content(const ChoiceRecord& record) { return record_has_content(record); }
bool has_content(const QuestionRecord& record) {
    return std::visit([](const auto& r) { return record_has_content(r); }, record);
}

// These decode the whole record first, so a span of the wrong size throws from require_size.
bool is_complete(SetKind kind, std::span<const std::uint8_t> bytes) { return is_complete(deserialise(kind, bytes)); }
bool has_content(SetKind kind, std::span<const std::uint8_t> bytes) { return has_content(deserialise(kind, bytes)); }
// Only the flag byte is read; no text is decoded.
bool is_deleted(SetKind kind, std::span<const std::uint8_t> bytes) {
    require_size(bytes.size(), record_size(kind));
    return bytes[deleted_offset(kind)] != 0;
}

std::string question_hash(const QuestionRecord& record) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    };
    std::visit(
        [&](const auto& r) {
            visit_texts(r, [&](TextSlot slot, const std::string& text) {
                // Texts are cut to capacity as serialising would store them, so a record and its
                // round trip through bytes hash alike. Hashing the length byte keeps "ab","" apart
                // from "a","b".
                const std::size_t length = std::min(text.size(), slot.capacity);
                add(static_cast<std::uint8_t>(length));
                for (std::size_t i = 0; i < length; ++i) add(static_cast<std::uint8_t>(text[i]));
            });
        },
        record);
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the last digit back, taking the low nibble each time, so the string is the hash
    // in hexadecimal, most significant digit first and zero-padded to 16.
    for (int i = 15; i >= 0; --i, hash >>= 4) hex[static_cast<std::size_t>(i)] = digits[hash & 0xf];
    return hex;
}

std::string normalise_match(std::string_view match) { return text::upper_case(text::remove_blanks(match)); }

}  // namespace sets
