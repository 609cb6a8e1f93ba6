#include "platform/files/whole_file.h"

#include <fcntl.h>

#include <algorithm>
#include <span>

#include "platform/files/descriptor.h"
#include "platform/run_error.h"

namespace platform {

std::vector<std::uint8_t> read_whole_file(const std::filesystem::path& path, const std::string& name,
                                          std::size_t limit) {
    constexpr std::size_t block = 64 * 1024;
    // Read in order rather than at offsets, so that a pipe (a recording made on the fly,
    // say) reads as well as a file.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.is_open()) fail_file_operation("open", name);
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < limit) {
        const std::size_t had = bytes.size();
        const std::size_t wanted = std::min(block, limit - had);
        bytes.resize(had + wanted);
        const auto got = read_fully(fd.get(), std::span(bytes).subspan(had), std::nullopt);
        if (!got) fail_file_operation("read", name);
        bytes.resize(had + *got);
        if (*got < wanted) break;  // the end of the file
    }
    return bytes;
}

}  // namespace platform
