/*
 * Reads, writes and erases one music file, each call resolving the name through platform::Files
 * first. A read keeps only the first line. A write goes through ReplacingFile, with commit coming
 * after the whole line is written. An erase reports a missing file as an error.
 */
#include "music/music_file.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "music/music_notation.h"
#include "platform/files/replacing_file.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"

namespace music {

std::string read_music_file(const platform::Files& files, std::string_view name) {
    // Only the first line counts, and of it only the first 255 characters.
    const std::vector<std::uint8_t> bytes =
        platform::read_whole_file(files.resolve(name), std::string(name), max_music_length);
    const std::string_view read(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // find_first_of gives npos when the read holds no CR or LF, and substr then keeps the whole
    // read: "T120\r\n" gives "T120", and "T120" gives "T120".
    return std::string(read.substr(0, read.find_first_of("\r\n")));
}

void write_music_file(const platform::Files& files, std::string_view name, std::string_view text) {
    const std::string file_name(name);
    const auto target = files.resolve(name);
    const std::string line = std::string(text.substr(0, max_music_length)) + "\r\n";
    platform::ReplacingFile out(target, file_name);
    out.write(std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
    out.commit();
}

void erase_music_file(const platform::Files& files, std::string_view name) {
    std::error_code error;
    // remove returns false with no error code when nothing was there, so that case is given the
    // no-such-file code and thrown like any other failure.
    if (!std::filesystem::remove(files.resolve(name), error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error) throw platform::RunError(error.value(), "erase", std::string(name));
}

}  // namespace music
