// libFuzzer entry: arbitrary bytes read as a set file of every kind.
#include <cstddef>
#include <cstdint>
#include <span>

#include "sets/quiz_set_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sets::exercise_set_bytes(std::span<const std::uint8_t>(data, size));
    return 0;
}
