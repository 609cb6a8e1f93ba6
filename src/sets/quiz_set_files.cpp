// Naming, creating and opening set files; questions by number.
#include "sets/quiz_set_files.h"

#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "platform/files/replacing_file.h"
#include "platform/run_error.h"
#include "text/text.h"

namespace sets {

namespace {

std::int64_t record_of_question(const SetFile& file, std::int32_t n) {
    return static_cast<std::int64_t>(n) + header_records(file.kind()) - 1;
}

}  // namespace

std::string set_base_name(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file_name : file_name.substr(0, dot));
}

std::string source_file_name(std::string_view base, SetKind kind) {
    return std::string(base) + std::string(kind_info(kind).source_extension);
}

std::string play_file_name(std::string_view base, SetKind kind) {
    return std::string(base) + std::string(kind_info(kind).play_write_extension);
}

namespace {
std::string any_name_with(std::string_view extension) {
    std::string pattern(1, '*');
    pattern.append(extension);
    return pattern;
}
}  // namespace

std::string source_pattern(SetKind kind) { return any_name_with(kind_info(kind).source_extension); }
std::string play_pattern(SetKind kind) { return any_name_with(kind_info(kind).play_extension); }

SetFile open_source_file(const platform::Files& files, std::string_view name, SetKind kind) {
    if (!files.exists(name)) {
        // A new set: the default header and an empty introduction, made whole under a
        // temporary name first so that no half-made source is ever left. One made by
        // someone else meanwhile is not replaced: that one is opened.
        platform::ReplacingFile created(files.resolve(name), std::string(name));
        created.write(header_block_bytes(kind, default_header()));
        created.write(intro_block_bytes(kind, SetHeader{}));
        created.commit_if_absent();
    }
    return SetFile::open(files, name, kind, SetFile::Access::read_write);
}

EditedSource open_source_for_editing(const platform::Files& files, std::string_view name, SetKind kind) {
    const std::string set_name = set_base_name(name);
    platform::require_writable_folder(files.root(), "edit", std::string(name));
    // A source that another editor compacted between the open and the lock is no longer
    // the set's file: open the set's file again.
    constexpr int tries = 10;
    for (int attempt = 1;; ++attempt) {
        SetFile file = open_source_file(files, name, kind);
        platform::FileLock lock = file.lock(set_name);
        if (lock.still_names(file.path())) return {std::move(file), std::move(lock)};
        if (attempt == tries) throw platform::RunError(EWOULDBLOCK, "lock", set_name);
    }
}

SetFile open_play_file(const platform::Files& files, std::string_view name, SetKind kind) {
    return SetFile::open(files, name, kind, SetFile::Access::read_only);
}

std::int32_t question_count(const SetFile& file) {
    const std::int64_t questions = file.record_count() - header_records(file.kind());
    if (questions <= 0) return 0;
    return questions > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(questions);
}

QuestionRecord read_question(const SetFile& file, std::int32_t n) {
    if (n < 1) throw std::invalid_argument("questions are numbered from 1");
    std::vector<std::uint8_t> bytes(record_size(file.kind()));
    file.read_record(record_of_question(file, n), bytes);
    return deserialise(file.kind(), bytes);
}

void write_question(SetFile& file, std::int32_t n, const QuestionRecord& record) {
    if (n < 1) throw std::invalid_argument("questions are numbered from 1");
    const bool matches_kind = std::visit([&](const auto& r) { return r.kind == file.kind(); }, record);
    if (!matches_kind) throw std::invalid_argument("record type of another kind");
    if (n > question_count(file) + std::int64_t{1}) throw std::out_of_range("question beyond the end of the set");
    std::vector<std::uint8_t> bytes(record_size(file.kind()));
    serialise(record, bytes);
    file.write_record(record_of_question(file, n), bytes);
}

}  // namespace sets
