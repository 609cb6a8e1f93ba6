#include "voice/voice_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/files/record_file.h"
#include "platform/files/replacing_file.h"
#include "platform/run_error.h"

namespace voice {

namespace {

// The longest name a file system entry can have, in bytes.
constexpr std::size_t longest_entry_name = 255;

// The temporary file beside path: its name hidden and marked, shortened where the name
// itself leaves no room for the marks.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
    const std::string prefix = ".", suffix = ".partial";
    std::string name = path.filename().string();
    name.resize(std::min(name.size(), longest_entry_name - prefix.size() - suffix.size()));
    return path.parent_path() / (prefix + name + suffix);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_voice_file(const std::filesystem::path& path, const std::string& name,
                                                         std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Opened without blocking, and refused unless it is a regular file: what was checked
    // above may have been replaced since.
    const auto file = platform::RecordFile::open(path, platform::RecordFile::Access::read_only, name);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), limit)));
    bytes.resize(file.read_up_to(0, bytes));
    return bytes;
}

void write_voice_file(const std::filesystem::path& path, const std::string& name, std::span<const std::uint8_t> clip) {
    // The rename would put the clip in place of whatever has the name: a device or a pipe
    // is left alone, and a directory cannot be replaced.
    std::error_code error;
    const auto there = std::filesystem::status(path, error);
    if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
        const bool directory = std::filesystem::is_directory(there);
        throw platform::RunError(directory ? EISDIR : EEXIST, "create", name, directory ? "" : "it is not a regular file");
    }
    platform::ReplacingFile out(temporary_beside(path), path, name);
    out.write(clip);
    out.commit();
}

}  // namespace voice
