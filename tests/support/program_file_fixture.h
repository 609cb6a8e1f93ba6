// A farewell section as the build seals it: a clip and its check trailer.
#pragma once
#include <cstdint>
#include <vector>

namespace testing_support {

// The clip the fixture seals: 6,020 bytes of a fixed pattern.
std::vector<std::uint8_t> farewell_clip();
// farewell_clip() followed by its trailer.
std::vector<std::uint8_t> sealed_farewell();

}  // namespace testing_support
