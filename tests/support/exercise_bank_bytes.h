// Every reading and writing path of question banks over arbitrary bytes, for the fuzz
// target and the test that replays its corpus.
#pragma once
#include <cstdint>
#include <span>

namespace testing_support {

// Reads the bytes as a bank of each format, fits its questions, writes the sets they make
// in every format that holds them and as readable text, and reads each written bank
// again. Aborts (so that the fuzzer reports it) when a fitted record is not playable or
// a set does not come back whole through CSV.
void exercise_bank_bytes(std::span<const std::uint8_t> bytes);

}  // namespace testing_support
