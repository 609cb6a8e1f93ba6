// A C stream that closes itself.
#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// fopen; an empty handle (errno set) when the file cannot be opened.
inline FileHandle open_file(const std::filesystem::path& path, const char* mode) {
    return FileHandle(std::fopen(path.c_str(), mode));
}

}  // namespace platform
