#include "music/music_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "music/music_notation.h"
#include "platform/run_error.h"

namespace music {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes all of bytes to fd; false (errno set) on failure.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string read_music_file(const platform::Files& files, std::string_view name) {
    const std::string file_name(name);
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(files.resolve(name).c_str(), "rb"));
    if (!file) platform::fail_file_operation("open", file_name);
    // Only the first line counts, and of it only the first 255 characters.
    char buffer[max_music_length];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    if (std::ferror(file.get())) platform::fail_file_operation("read", file_name);
    const std::string_view read(buffer, got);
    return std::string(read.substr(0, read.find_first_of("\r\n")));
}

void write_music_file(const platform::Files& files, std::string_view name, std::string_view text) {
    const std::string file_name(name);
    const auto target = files.resolve(name);
    const auto partial = target.parent_path() / ("." + target.filename().string() + ".partial");
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) platform::fail_file_operation("create", file_name);
    const std::string line = std::string(text.substr(0, max_music_length)) + "\r\n";
    const bool written = write_all(fd, line) && ::fsync(fd) == 0;
    const int saved_errno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(partial.c_str());
        errno = saved_errno;
        platform::fail_file_operation("write", file_name);
    }
    if (std::rename(partial.c_str(), target.c_str()) != 0) {
        const int rename_errno = errno;
        ::unlink(partial.c_str());
        errno = rename_errno;
        platform::fail_file_operation("rename", file_name);
    }
}

}  // namespace music
