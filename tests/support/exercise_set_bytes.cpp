// Every reading path over arbitrary bytes, for the fuzz target and its corpus test.
#include "support/exercise_set_bytes.h"

#include <cstdlib>
#include <vector>

#include "platform/run_error.h"
#include "sets/quiz_set_files.h"

namespace testing_support {

namespace {

using namespace sets;

void exercise_kind(std::span<const std::uint8_t> bytes, SetKind kind) {
    const SetFile file = SetFile::in_memory(bytes, kind, "fuzz");
    try {
        const SetHeader header = read_header(file);
        if (header.title.size() > SetHeader::title_capacity || header.author.size() > SetHeader::author_capacity) {
            std::abort();
        }
    } catch (const platform::RunError&) {
        // A file shorter than its header: the run-time error stop.
    }
    const std::int32_t count = question_count(file);
    std::vector<std::uint8_t> raw(record_size(kind));
    for (std::int32_t n = 1; n <= count; ++n) {
        const QuestionRecord record = read_question(file, n);
        // A record read, written and read again is the same record.
        serialise(record, raw);
        if (record != deserialise(kind, raw)) std::abort();
        if (is_complete(record) && !has_content(record)) std::abort();
        (void)is_deleted(record);
    }
}

}  // namespace

void exercise_set_bytes(std::span<const std::uint8_t> bytes) {
    for (const sets::SetKind kind : {sets::SetKind::quiz, sets::SetKind::test, sets::SetKind::multiple_choice}) {
        exercise_kind(bytes, kind);
    }
}

}  // namespace testing_support
