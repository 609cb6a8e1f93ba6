// A set as a whole: its header and all its questions in memory, read from one set file
// or written out as the editors leave a set (source file, then play file).
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "sets/quiz_set_files.h"

namespace sets {

struct SetContents {
    SetKind kind = SetKind::quiz;
    SetHeader header;
    std::vector<QuestionRecord> questions;  // in file order, each of the set's kind
};

// The kind a set file's name stands for by its extension, source or play file, without
// regard to case (".QRC" and ".qiz" a quiz, ".trc" and ".tst" a test, ".mrc" and ".mlt" a
// multiple-choice test); nothing for any other name.
std::optional<SetKind> kind_of_set_file(std::string_view name);

// Every question of a set file (source or play file) with its header. A file shorter than
// its header, or one that cannot be read, throws RunError.
SetContents read_set(const platform::Files& files, std::string_view name, SetKind kind);

// The editors' lock on base's source file of the kind, when there is one: a set open in
// an editor is refused (RunError EWOULDBLOCK, "lock", base), and no editor opens it while
// the lock is held. An empty lock when there is no such source yet.
platform::FileLock lock_set(const platform::Files& files, std::string_view base, SetKind kind);

// Writes base's source file whole from `set` through a temporary file renamed over any
// source of that name, then compacts it and publishes its play file, exactly as an editor
// leaves a set; `lock` (from lock_set) moves to each new source. Failures throw RunError.
void write_set(const platform::Files& files, std::string_view base, const SetContents& set, platform::FileLock& lock);
// The same, taking the lock itself.
void write_set(const platform::Files& files, std::string_view base, const SetContents& set);

}  // namespace sets
