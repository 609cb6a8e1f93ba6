// Quiz-set files: the source file an editor changes in place and the play file a player
// reads. Both are runs of fixed-size records of the set's kind: a few header records
// (title, author, comments, introduction), then one record per question.
//
// Every failed file operation throws platform::RunError naming the file; so does reading
// a record of a file that is shorter than its header.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_lock.h"
#include "platform/files/lookup.h"
#include "platform/files/record_file.h"
#include "sets/records.h"

namespace sets {

// The header of a set, the same for every kind.
struct SetHeader {
    static constexpr std::size_t title_capacity = 40;
    static constexpr std::size_t author_capacity = 20;
    static constexpr std::size_t comment_capacity = 40;
    static constexpr std::size_t intro_capacity = 50;

    std::string title;
    std::string author;
    std::array<std::string, 10> comments;     // one per score band, "less than 20%" .. "100%"
    std::array<std::string, 11> intro_lines;  // all blank: no introduction
    std::uint8_t review_allowed = 0;          // tests and multiple-choice tests only
};

// The most questions a set holds, deleted ones included; the editors add no more.
constexpr std::int32_t max_set_questions = 100;

// The comments of a new set, index 0 (less than 20%) to 9 (100%).
extern const std::array<std::string_view, 10> default_comments;
// Empty title, author and introduction, review not allowed, the default comments.
SetHeader default_header();

// --- Names ----------------------------------------------------------------------------

// A set file's name without its extension (from its last "."): "my.set.QRC" gives
// "my.set", so that the play file of a source is named after the very file.
std::string set_base_name(std::string_view file_name);
// base + ".QRC" / ".trc" / ".mrc"
std::string source_file_name(std::string_view base, SetKind kind);
// base + ".qiz" / ".tst" / ".MLT"
std::string play_file_name(std::string_view base, SetKind kind);
// "*.QRC" / "*.trc" / "*.mrc" and "*.qiz" / "*.tst" / "*.mlt", for choose_set.
std::string source_pattern(SetKind kind);
std::string play_pattern(SetKind kind);

// --- An open set file -----------------------------------------------------------------

// A set file opened for whole-record access; closed when it goes out of scope.
class SetFile {
public:
    using Access = platform::RecordFile::Access;

    // Opens the existing file `name` (matched without regard to case) in the files'
    // directory; a missing or unopenable file throws RunError.
    static SetFile open(const platform::Files& files, std::string_view name, SetKind kind,
                        Access access = Access::read_only);

    // An unnamed file in memory holding bytes, opened for reading and writing.
    static SetFile in_memory(std::span<const std::uint8_t> bytes, SetKind kind, std::string name);

    SetKind kind() const { return kind_; }
    // The name as the caller gave it, used in error reports.
    const std::string& name() const { return file_.name(); }
    const std::filesystem::path& path() const { return path_; }
    bool is_open() const { return file_.is_open(); }

    // Whole records in the file (a trailing partial record is not counted).
    std::int64_t record_count() const;
    // Stops (RunError, EIO) when the file is shorter than its kind's header records, with
    // a report that says so: "too short to be a quiz (37 bytes; a quiz has at least 1,236)".
    void require_header() const;
    // Record `index` (0-based) into bytes (record_size(kind) long). A record that lies
    // wholly or partly past the end of the file throws RunError (the report of
    // require_header when the file is too short for its header).
    void read_record(std::int64_t index, std::span<std::uint8_t> bytes) const;
    // `count` consecutive records from `first`, in one read.
    void read_records(std::int64_t first, std::int64_t count, std::span<std::uint8_t> bytes) const;
    // Writes record `index` (0-based) whole; index = record_count() appends. An append
    // that fails part-way (a full disk) leaves the file as it was.
    void write_record(std::int64_t index, std::span<const std::uint8_t> bytes);
    void write_records(std::int64_t first, std::span<const std::uint8_t> bytes);
    // Locks the file against every other editor of it (platform::FileLock::take), told
    // as `name`.
    platform::FileLock lock(std::string name) const;
    // Closes now, reporting a failure to close as RunError.
    void close();

private:
    SetFile(platform::RecordFile file, SetKind kind, std::filesystem::path path);
    platform::RecordFile file_;
    SetKind kind_ = SetKind::quiz;
    std::filesystem::path path_;
};

// --- The operations on sets -----------------------------------------------------------

// Opens the source file `name` (base name + source extension) for reading and writing,
// creating it first with the default header and an empty introduction when no file of
// that name exists. A name that is a link is refused (ELOOP): a source is changed only
// as the file of its own name.
SetFile open_source_file(const platform::Files& files, std::string_view name, SetKind kind);

// The source file of a set in its editor, locked against every other editor of the set
// for as long as this lives; compaction carries the lock over to the compacted file.
struct EditedSource {
    SetFile file;
    platform::FileLock lock;
};
// Opens the source file as open_source_file does, for its editor. Refused (RunError,
// nothing created or changed) when the folder takes no new files, so that the set
// could never be compacted or published ("edit"), and when another editor has the set
// open: RunError(EWOULDBLOCK, "lock", the set's name without its extension).
EditedSource open_source_for_editing(const platform::Files& files, std::string_view name, SetKind kind);
// Opens a play file (or any set file) for reading only.
SetFile open_play_file(const platform::Files& files, std::string_view name, SetKind kind);

// Title, author and comments into header (the other fields are left alone).
void read_header_block(const SetFile& file, SetHeader& header);
// Rewrites the header-block records whole from header.
void write_header_block(SetFile& file, const SetHeader& header);
// Introduction and (test, multiple choice) review_allowed into header.
void read_intro_block(const SetFile& file, SetHeader& header);
// Rewrites the intro-block records whole from header.
void write_intro_block(SetFile& file, const SetHeader& header);
// Both blocks.
SetHeader read_header(const SetFile& file);
// The records of each block as they are written for header (zero wherever no field is).
std::vector<std::uint8_t> header_block_bytes(SetKind kind, const SetHeader& header);
std::vector<std::uint8_t> intro_block_bytes(SetKind kind, const SetHeader& header);

// Number of question records (whole records minus the header records; never below 0).
std::int32_t question_count(const SetFile& file);
// Question n (1 .. question_count).
QuestionRecord read_question(const SetFile& file, std::int32_t n);
// The same, as the record type of the file's kind (std::invalid_argument if it differs).
template <typename Record>
Record read_question_as(const SetFile& file, std::int32_t n) {
    if (Record::kind != file.kind()) throw std::invalid_argument("record type of another kind");
    return std::get<Record>(read_question(file, n));
}
// Overwrites question n (1 .. question_count + 1; count + 1 appends). The record must be
// of the file's kind (std::invalid_argument otherwise).
void write_question(SetFile& file, std::int32_t n, const QuestionRecord& record);

// Rewrites the source file without its deleted and empty questions (multiple-choice
// wrong responses moved up to the first slots), through a new file renamed over it. With
// `lock` (the editor's), the lock moves to the compacted file.
void compact_source_file(const platform::Files& files, std::string_view source_name, SetKind kind,
                         platform::FileLock* lock = nullptr);
// Writes the play file (base + play extension) from the source: the header records and
// the live, complete questions, test matches normalised. A source without questions
// writes one without questions over an earlier play file, so that what is played is
// always what the source holds; with no earlier play file it writes nothing.
void publish_play_file(const platform::Files& files, std::string_view source_name, SetKind kind);

}  // namespace sets
