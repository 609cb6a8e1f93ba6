// libFuzzer entry: arbitrary bytes read as a GIFT, Aiken and CSV bank, fitted to sets and
// written back in every format.
#include <cstddef>
#include <cstdint>
#include <span>

#include "support/exercise_bank_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::exercise_bank_bytes(std::span<const std::uint8_t>(data, size));
    return 0;
}
