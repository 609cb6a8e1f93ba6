// Compaction of a source file and publishing of its play file, each through a new file
// renamed over the old one, so that the old file stays whole until the new one is.
#pragma once
#include <string_view>

#include "platform/files/file_lock.h"
#include "platform/files/lookup.h"
#include "sets/records.h"

namespace sets {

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
