// Compaction of a source file and publishing of its play file. Both read the source in
// large blocks of whole records and write the result through a ReplacingFile, so the old
// file stays whole until the new one is complete on disk.
#include "sets/set_rewrite.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/files/replacing_file.h"
#include "sets/quiz_set_files.h"
#include "text/text.h"

namespace sets {

namespace {

constexpr std::int64_t records_per_block = 128;

// A question record's bytes, changed in place before it is kept; false drops it.
using RecordFilter = std::function<bool(std::span<std::uint8_t>)>;

// Writes the header records of `source` unchanged, then every question record that
// `keep` accepts, through `out`.
void copy_set(const SetFile& source, platform::ReplacingFile& out, const RecordFilter& keep) {
    const SetKind kind = source.kind();
    const std::size_t size = record_size(kind);
    const std::int64_t records = source.record_count();
    const std::int64_t header = header_records(kind);

    std::vector<std::uint8_t> block(static_cast<std::size_t>(std::max(header, records_per_block)) * size);
    std::vector<std::uint8_t> kept;
    kept.reserve(block.size());

    std::span<std::uint8_t> header_bytes(block.data(), static_cast<std::size_t>(header) * size);
    source.read_records(0, header, header_bytes);  // a file shorter than its header stops here
    out.write(header_bytes);

    for (std::int64_t first = header; first < records; first += records_per_block) {
        const std::int64_t count = std::min(records_per_block, records - first);
        std::span<std::uint8_t> bytes(block.data(), static_cast<std::size_t>(count) * size);
        source.read_records(first, count, bytes);
        kept.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            std::span<std::uint8_t> record = bytes.subspan(static_cast<std::size_t>(i) * size, size);
            if (keep(record)) kept.insert(kept.end(), record.begin(), record.end());
        }
        out.write(kept);
    }
}

// Moves the non-blank wrong responses of a multiple-choice record to the first slots, in
// their order; the slots after them become empty texts.
void move_wrong_responses_up(std::span<std::uint8_t> record) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (text::is_blank(read_text(record, choice_slots::wrong(i)))) continue;
        if (i != next) {
            const TextSlot from = choice_slots::wrong(i);
            const TextSlot to = choice_slots::wrong(next);
            std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(from.offset), from.capacity + 1,
                        record.begin() + static_cast<std::ptrdiff_t>(to.offset));
        }
        ++next;
    }
    for (; next < 4; ++next) {
        const TextSlot slot = choice_slots::wrong(next);
        std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(slot.offset), slot.capacity + 1, std::uint8_t{0});
    }
}

// Every non-blank match of a test record in the form the player compares.
void normalise_matches(std::span<std::uint8_t> record) {
    for (std::size_t k = 0; k < 9; ++k) {
        const TextSlot slot = test_slots::match(k);
        const std::string match = read_text(record, slot);
        if (!text::is_blank(match)) write_text(record, slot, normalise_match(match));
    }
}

}  // namespace

void compact_source_file(const platform::Files& files, std::string_view source_name, SetKind kind,
                         platform::FileLock* lock) {
    const SetFile source = open_play_file(files, source_name, kind);
    platform::ReplacingFile out(files.resolve(source_name), std::string(source_name));
    copy_set(source, out, [kind](std::span<std::uint8_t> record) {
        if (is_deleted(kind, record) || !has_content(kind, record)) return false;
        if (kind == SetKind::multiple_choice) move_wrong_responses_up(record);
        return true;
    });
    out.commit(lock);
}

void publish_play_file(const platform::Files& files, std::string_view source_name, SetKind kind) {
    const SetFile source = open_play_file(files, source_name, kind);
    // A source without its whole header is not a set with no questions yet: it stops.
    source.require_header();
    const std::string play_name = play_file_name(set_base_name(source_name), kind);
    // A set that never had a question has nothing to play and nothing to put right.
    if (question_count(source) == 0 && !files.exists(play_name)) return;
    platform::ReplacingFile out(files.resolve(play_name), play_name);
    copy_set(source, out, [kind](std::span<std::uint8_t> record) {
        if (kind == SetKind::test) normalise_matches(record);
        return !is_deleted(kind, record) && is_complete(kind, record);
    });
    out.commit();
}

}  // namespace sets
