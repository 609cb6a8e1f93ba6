// The farewell section itself: the sealed clip that the build generates from
// data/farewell.voi, placed in a section of its own.
#include <cstdint>

#include "voice/program_file.h"

namespace voice {

namespace {

// A named, allocated, read-only section: strip removes symbols and debugging data but
// never what the program loads, so the clip and its trailer stay in every copy.
[[gnu::section(".ovanter.farewell"), gnu::used]] const std::uint8_t farewell_bytes[] = {
#include "voice/farewell_section.inc"
};
static_assert(sizeof farewell_bytes == farewell_section_bytes);

}  // namespace

std::span<const std::uint8_t> running_farewell_section() {
    const std::uint8_t* bytes = farewell_bytes;
    // Keep the compiler from reasoning about the contents: the self-check must read the
    // bytes the loader mapped from the file, not the values the source was built with.
    asm("" : "+r"(bytes));
    return {bytes, sizeof farewell_bytes};
}

}  // namespace voice
