// Where each kind keeps its header: the header block (title, author, comments) and the
// intro block (introduction, review option) in the slots of ordinary records.
#include "sets/set_header.h"

#include <vector>

namespace sets {

// Ten texts in score-band order, index 0 for the lowest band; default_header copies them byte for
// byte, including the trailing blank of the fifth.
const std::array<std::string_view, 10> default_comments{
    "What happened? Better do some studying!", "Not too good. Back to the books I think!",
    "It's a start I suppose. Keep at it!",     "A bit to go yet.  Keep trying!",
    "Sneaked over the half way mark!! ",       "Over the half but still needs some work.",
    "Pretty good. Keep working at it!",        "Terrific. You seem to know this stuff!",
    "Excellent. You're almost there!!",        "Fantastic! Go to the top of the class!!",
};

// Starts from a value-initialised SetHeader, so title, author and intro lines are empty and
// review_allowed is 0, then fills only the comments.
SetHeader default_header() {
    SetHeader header;
    for (std::size_t i = 0; i < default_comments.size(); ++i) header.comments[i] = std::string(default_comments[i]);
    return header;
}

namespace {

// A run of consecutive records, counted in records rather than bytes.
struct Block {
    std::int64_t first;  // first record
    std::int64_t count;  // records in the block
};

// A quiz keeps its header in records 0 to 5 and its intro in records 6 to 11; a test or
// multiple-choice set uses one record for each, record 0 and record 1.
Block header_block(SetKind kind) { return kind == SetKind::quiz ? Block{0, 6} : Block{0, 1}; }
Block intro_block(SetKind kind) { return kind == SetKind::quiz ? Block{6, 6} : Block{1, 1}; }

// Hands fn(record within the block, slot, header field, field capacity) for every text of
// the header block.
template <typename Header, typename Fn>
void visit_header_block(SetKind kind, Header& h, Fn fn) {
    // Quiz: record 0 holds the title in its question slot and the author in its answer slot;
    // records 1 to 5 hold two comments each, so for k = 3 comments[4] goes in the question slot
    // and comments[5] in the answer slot.
    if (kind == SetKind::quiz) {
        fn(0, quiz_slots::question, h.title, SetHeader::title_capacity);
        fn(0, quiz_slots::answer, h.author, SetHeader::author_capacity);
        for (std::size_t k = 1; k <= 5; ++k) {
            fn(k, quiz_slots::question, h.comments[2 * k - 2], SetHeader::comment_capacity);
            fn(k, quiz_slots::answer, h.comments[2 * k - 1], SetHeader::comment_capacity);
        }
        return;
    }
    const bool test = kind == SetKind::test;
    const auto question_line = test ? test_slots::question_line : choice_slots::question_line;
    const auto review_text = test ? test_slots::review_text : choice_slots::review_text;
    fn(0, question_line(0), h.title, SetHeader::title_capacity);
    for (std::size_t i = 0; i < 3; ++i) fn(0, question_line(i + 1), h.comments[i], SetHeader::comment_capacity);
    fn(0, test ? test_slots::match(0) : choice_slots::correct, h.author, SetHeader::author_capacity);
    for (std::size_t k = 0; k < 7; ++k) fn(0, review_text(k), h.comments[k + 3], SetHeader::comment_capacity);
}

template <typename Header, typename Fn>
void visit_intro_block(SetKind kind, Header& h, Fn fn) {
    if (kind == SetKind::quiz) {
        for (std::size_t i = 0; i < 5; ++i) {
            fn(i, quiz_slots::question, h.intro_lines[2 * i], SetHeader::intro_capacity);
            fn(i, quiz_slots::answer, h.intro_lines[2 * i + 1], SetHeader::intro_capacity);
        }
        fn(5, quiz_slots::question, h.intro_lines[10], SetHeader::intro_capacity);
        return;
    }
    const bool test = kind == SetKind::test;
    const auto question_line = test ? test_slots::question_line : choice_slots::question_line;
    const auto review_text = test ? test_slots::review_text : choice_slots::review_text;
    for (std::size_t i = 0; i < 4; ++i) fn(0, question_line(i), h.intro_lines[i], SetHeader::intro_capacity);
    for (std::size_t k = 0; k < 7; ++k) fn(0, review_text(k), h.intro_lines[k + 4], SetHeader::intro_capacity);
}

// The bytes of record `record` of a block buffer, at offset record × record_size(kind).
std::span<std::uint8_t> record_in(std::vector<std::uint8_t>& bytes, SetKind kind, std::size_t record) {
    return std::span<std::uint8_t>(bytes).subspan(record * record_size(kind), record_size(kind));
}

// Sizes the buffer to the whole block and fills it in one read_records call, so a file too short
// for the block throws there.
std::vector<std::uint8_t> read_block(const SetFile& file, Block block) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(block.count) * record_size(file.kind()));
    file.read_records(block.first, block.count, bytes);
    return bytes;
}

// A header text is read back cut to its field's own capacity.
auto reader(std::vector<std::uint8_t>& bytes, SetKind kind) {
    // The lambda holds `bytes` by reference and is used only while the block buffer is alive; a
    // slot holding more than the field's capacity is cut, so the field never exceeds that
    // capacity.
    return [&bytes, kind](std::size_t record, TextSlot slot, std::string& field, std::size_t capacity) {
        field = read_text(record_in(bytes, kind, record), slot);
        if (field.size() > capacity) field.resize(capacity);
    };
}

auto writer(std::vector<std::uint8_t>& bytes, SetKind kind) {
    // The capacity argument is not used; how much of the field fits is left to write_text and the
    // slot.
    return [&bytes, kind](std::size_t record, TextSlot slot, const std::string& field, std::size_t) {
        write_text(record_in(bytes, kind, record), slot, field);
    };
}

// In the intro record of a test or multiple-choice set, the review option sits at the byte offset
// of that record's deleted slot.
std::size_t review_flag_offset(SetKind kind) {
    return kind == SetKind::test ? test_slots::deleted : choice_slots::deleted;
}

}  // namespace

// Zero-filled first, so every byte no field covers is written as zero.
std::vector<std::uint8_t> header_block_bytes(SetKind kind, const SetHeader& header) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(header_block(kind).count) * record_size(kind), 0);
    visit_header_block(kind, header, writer(bytes, kind));
    return bytes;
}

std::vector<std::uint8_t> intro_block_bytes(SetKind kind, const SetHeader& header) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(intro_block(kind).count) * record_size(kind), 0);
    visit_intro_block(kind, header, writer(bytes, kind));
    // review_allowed is stored as the raw byte; a quiz has no such byte and its intro records
    // carry text only.
    if (kind != SetKind::quiz) bytes[review_flag_offset(kind)] = header.review_allowed;
    return bytes;
}

// Fills title, author and comments of an existing header; intro lines and review_allowed keep
// whatever they held.
void read_header_block(const SetFile& file, SetHeader& header) {
    std::vector<std::uint8_t> bytes = read_block(file, header_block(file.kind()));
    visit_header_block(file.kind(), header, reader(bytes, file.kind()));
}

// The block's records are rewritten from its first record; how many follows from the length of the
// bytes.
void write_header_block(SetFile& file, const SetHeader& header) {
    file.write_records(header_block(file.kind()).first, header_block_bytes(file.kind(), header));
}

void read_intro_block(const SetFile& file, SetHeader& header) {
    std::vector<std::uint8_t> bytes = read_block(file, intro_block(file.kind()));
    visit_intro_block(file.kind(), header, reader(bytes, file.kind()));
    // The byte is copied as it is, so any nonzero value survives a read and write.
    if (file.kind() != SetKind::quiz) header.review_allowed = bytes[review_flag_offset(file.kind())];
}

void write_intro_block(SetFile& file, const SetHeader& header) {
    file.write_records(intro_block(file.kind()).first, intro_block_bytes(file.kind(), header));
}

// Both blocks are read in turn into an empty header; a quiz's review_allowed stays 0.
SetHeader read_header(const SetFile& file) {
    SetHeader header;
    read_header_block(file, header);
    read_intro_block(file, header);
    return header;
}

}  // namespace sets
