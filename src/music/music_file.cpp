#include "music/music_file.h"

#include <cstdio>
#include <memory>
#include <span>

#include "music/music_notation.h"
#include "platform/file_handle.h"
#include "platform/replacing_file.h"
#include "platform/run_error.h"

namespace music {

std::string read_music_file(const platform::Files& files, std::string_view name) {
    const std::string file_name(name);
    const platform::FileHandle file = platform::open_file(files.resolve(name), "rb");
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
    const std::string line = std::string(text.substr(0, max_music_length)) + "\r\n";
    platform::ReplacingFile out(target.parent_path() / ("." + target.filename().string() + ".partial"), target,
                                file_name);
    out.write(std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
    out.commit();
}

}  // namespace music
