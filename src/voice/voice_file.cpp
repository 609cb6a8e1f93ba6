#include "voice/voice_file.h"

#include <algorithm>
#include <system_error>

#include "platform/files/file_lock.h"
#include "platform/files/record_file.h"
#include "platform/files/replacing_file.h"

namespace voice {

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
    // Another window erasing the same file meanwhile is refused; so is anything of that
    // name that is no regular file, which the rename would put the clip in place of.
    const platform::FileLock lock = platform::FileLock::take_file(path, name);
    platform::ReplacingFile out(path, name);
    out.write(clip);
    out.commit();
}

}  // namespace voice
