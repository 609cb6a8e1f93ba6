// libFuzzer entry: arbitrary bytes read as a set file of every kind.
#include <cstddef>
#include <cstdint>
#include <span>

#include "support/exercise_set_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::exercise_set_bytes(std::span<const std::uint8_t>(data, size));
    return 0;
}
