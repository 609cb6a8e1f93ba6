// Reading a file whole (or its first bytes) in one call.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace platform {

// The file's bytes from its start, at most `limit` of them. A file that cannot be opened
// ("open") or read ("read") throws RunError naming `name`.
std::vector<std::uint8_t> read_whole_file(const std::filesystem::path& path, const std::string& name,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace platform
