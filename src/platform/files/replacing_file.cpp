#include "platform/files/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/files/descriptor.h"
#include "platform/run_error.h"

namespace platform {

ReplacingFile::ReplacingFile(std::filesystem::path temp_path, std::filesystem::path target_path,
                             std::string target_name)
    : temp_path_(std::move(temp_path)), target_path_(std::move(target_path)), target_name_(std::move(target_name)),
      temp_(RecordFile::create(temp_path_, temp_path_.filename().string())) {
    // A replaced file keeps its permissions.
    std::error_code ignored;
    const auto old = std::filesystem::status(target_path_, ignored);
    if (std::filesystem::is_regular_file(old)) {
        std::filesystem::permissions(temp_path_, old.permissions(), std::filesystem::perm_options::replace, ignored);
    }
}

ReplacingFile::~ReplacingFile() {
    if (committed_) return;
    std::error_code ignored;
    std::filesystem::remove(temp_path_, ignored);
}

void ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    temp_.write_at(written_, bytes);
    written_ += bytes.size();
}

void ReplacingFile::commit() {
    temp_.sync();
    temp_.close();
    if (std::rename(temp_path_.c_str(), target_path_.c_str()) != 0) {
        fail_file_operation("rename", target_name_);
    }
    committed_ = true;
    sync_directory(target_path_.parent_path(), target_name_);
}

void sync_directory(const std::filesystem::path& directory, const std::string& name_for_errors) {
    const std::filesystem::path dir = directory.empty() ? std::filesystem::path(".") : directory;
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.is_open()) fail_file_operation("flush", name_for_errors);
    // Some file systems cannot flush a directory; the rename has happened all the same.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) fail_file_operation("flush", name_for_errors);
}

}  // namespace platform
