/*
 * Moves a whole set between a file and memory. read_set opens the file with open_play_file, reads
 * its header, then reads the question records that follow the header records in blocks of 128 and
 * deserialises each into SetContents. write_set writes a new source file through a ReplacingFile
 * and commits it with the lock. It then compacts that source and publishes its play file, in that
 * order, passing the same lock on to the compaction.
 */
#include "sets/whole_set.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/files/replacing_file.h"
#include "text/text.h"

namespace sets {

// Only the last extension counts and it keeps its dot: "a.b.qiz" gives ".QIZ". It is compared with
// each kind's source and play extensions, upper-cased, and the first kind that matches wins.
std::optional<SetKind> kind_of_set_file(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string extension = text::upper_case(name.substr(dot));
    for (const SetKind kind : {SetKind::quiz, SetKind::test, SetKind::multiple_choice}) {
        const KindInfo& info = kind_info(kind);
        if (extension == text::upper_case(info.source_extension) || extension == text::upper_case(info.play_extension))
            return kind;
    }
    return std::nullopt;
}

SetContents read_set(const platform::Files& files, std::string_view name, SetKind kind) {
    const SetFile file = open_play_file(files, name, kind);
    SetContents set{kind, read_header(file), {}};
    const std::int32_t count = question_count(file);
    const std::size_t size = record_size(kind);
    constexpr std::int32_t block = 128;
    std::vector<std::uint8_t> bytes;
    // The reservation is capped at 100,000 so a large count from the file reserves no more than
    // that at first; push_back still grows past it.
    set.questions.reserve(static_cast<std::size_t>(std::min(count, 100'000)));
    for (std::int32_t first = 0; first < count; first += block) {
        const std::int32_t n = std::min(block, count - first);
        bytes.resize(static_cast<std::size_t>(n) * size);
        // Question i is record header_records(kind) + i of the file.
        file.read_records(std::int64_t{header_records(kind)} + first, n, bytes);
        for (std::int32_t i = 0; i < n; ++i) {
            set.questions.push_back(deserialise(
                kind, std::span<const std::uint8_t>(bytes).subspan(static_cast<std::size_t>(i) * size, size)));
        }
    }
    return set;
}

platform::FileLock lock_set(const platform::Files& files, std::string_view base, SetKind kind) {
    return platform::FileLock::take_file(files.resolve(source_file_name(base, kind)), std::string(base));
}

// Takes the lock for the whole write.
void write_set(const platform::Files& files, std::string_view base, const SetContents& set) {
    platform::FileLock lock = lock_set(files, base, set.kind);
    write_set(files, base, set, lock);
}

// The inner scope closes the ReplacingFile before compaction reopens the source. A record of
// another kind throws before commit, leaving any earlier source as it was.
void write_set(const platform::Files& files, std::string_view base, const SetContents& set, platform::FileLock& lock) {
    const std::string source = source_file_name(base, set.kind);
    {
        platform::ReplacingFile out(files.resolve(source), source);
        out.write(header_block_bytes(set.kind, set.header));
        out.write(intro_block_bytes(set.kind, set.header));
        std::vector<std::uint8_t> bytes(record_size(set.kind));
        for (const QuestionRecord& question : set.questions) {
            const bool matches_kind = std::visit([&](const auto& r) { return r.kind == set.kind; }, question);
            if (!matches_kind) throw std::invalid_argument("record type of another kind");
            serialise(question, bytes);
            out.write(bytes);
        }
        out.commit(&lock);
    }
    // Compaction gets the lock so it moves to the compacted file; publishing then reads that
    // compacted source.
    compact_source_file(files, source, set.kind, &lock);
    publish_play_file(files, source, set.kind);
}

}  // namespace sets
