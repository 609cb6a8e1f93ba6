// A program file as the build leaves it: an image, then the farewell clip and its trailer.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/test_machine.h"

namespace testing_support {

// The clip the fixture attaches: 6,020 bytes of a fixed pattern.
std::vector<std::uint8_t> farewell_clip();
// Writes "ovanedit" with the clip and trailer into dir and returns its path.
std::filesystem::path make_program_file(const TempDir& dir);

}  // namespace testing_support
