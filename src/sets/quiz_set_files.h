// Quiz-set files: the source file an editor changes in place and the play file a player
// reads. Both are runs of fixed-size records of the set's kind: a few header records
// (title, author, comments, introduction), then one record per question.
// This header names them and opens them, and reads and writes questions by number; the
// open file, the header and the rewrites have headers of their own, included here.
//
// Every failed file operation throws platform::RunError naming the file.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/file_lock.h"
#include "platform/files/lookup.h"
#include "sets/records.h"
#include "sets/set_file.h"
#include "sets/set_header.h"
#include "sets/set_rewrite.h"

namespace sets {

// The most questions a set holds, deleted ones included; the editors add no more.
constexpr std::int32_t max_set_questions = 100;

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

}  // namespace sets
