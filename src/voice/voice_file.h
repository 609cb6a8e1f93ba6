// Voice files on disk: read so that nothing named like one can block or mislead the
// program, and written whole or not at all.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace voice {

// The first `limit` bytes of the file at path, or nothing when it is not a regular file
// (missing, a directory, a pipe, a device, a link to one of those). The file is opened so
// that the open cannot block, and only a regular file is read. A file that cannot be
// opened or read throws RunError naming `name`.
std::optional<std::vector<std::uint8_t>> read_voice_file(const std::filesystem::path& path, const std::string& name,
                                                         std::size_t limit);

// Writes the clip as the file at path through the safe rewrite (a temporary file in the
// same folder, renamed over it once written whole), so that a full disk or a kill leaves
// the old file or the new one, never part of either; under a lock, so that another window
// cannot erase it meanwhile. A path that names something other than a regular file (a
// directory, a device, a pipe) is refused. Failures throw RunError naming `name`.
void write_voice_file(const std::filesystem::path& path, const std::string& name, std::span<const std::uint8_t> clip);

}  // namespace voice
