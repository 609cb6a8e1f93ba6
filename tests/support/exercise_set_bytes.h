// Every reading path of the set files over arbitrary bytes, for the fuzz target and the
// test that replays its corpus.
#pragma once
#include <cstdint>
#include <span>

namespace testing_support {

// Runs every reading path (header, intro, questions, the record tests) of all three kinds
// over arbitrary bytes taken as a set file. Read errors of a short file are expected and
// swallowed; a record that does not survive being written and read back again aborts, so
// the fuzzer reports it.
void exercise_set_bytes(std::span<const std::uint8_t> bytes);

}  // namespace testing_support
