/*
 * Builds a deterministic farewell clip and its sealed form for tests.
 */
#include "support/program_file_fixture.h"

#include "voice/farewell_seal.h"

namespace testing_support {

std::vector<std::uint8_t> farewell_clip() {
    std::vector<std::uint8_t> clip(voice::exit_clip_bytes);
    // Byte i is (i * 7 + 3) modulo 256: 3, 10, 17, and so on, with byte 37 wrapping from 262 to 6.
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return clip;
}

std::vector<std::uint8_t> sealed_farewell() { return voice::seal_farewell_clip(farewell_clip()); }

}  // namespace testing_support
