#include "voice/program_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/file_handle.h"
#include "platform/run_error.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "voice/checksum.h"
#include "voice/voice_playback.h"

namespace voice {

namespace {

constexpr std::uint8_t trailer_tag[4] = {'O', 'V', 'F', 'W'};

using platform::open_file;

// The last program_tail_bytes of the file, or nothing when it is shorter or unreadable.
std::optional<std::vector<std::uint8_t>> read_tail(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file);
    if (size < static_cast<long>(program_tail_bytes)) return std::nullopt;
    if (std::fseek(file, size - static_cast<long>(program_tail_bytes), SEEK_SET) != 0) return std::nullopt;
    std::vector<std::uint8_t> tail(program_tail_bytes);
    if (std::fread(tail.data(), 1, tail.size(), file) != tail.size()) return std::nullopt;
    return tail;
}

bool tail_is_sound(std::span<const std::uint8_t> tail) {
    const auto clip = tail.first(exit_clip_bytes);
    return std::ranges::equal(tail.subspan(exit_clip_bytes), program_trailer(clip));
}

void put_le(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

constexpr screen::TextLine warning_lines[] = {
    {0, 9, "WARNING"},
    {0, 11, "The program file OVANEDIT has been damaged"},
    {0, 12, "or changed since it was built, and cannot"},
    {0, 13, "be run safely.  Please install it again."},
    {0, 15, "Press any key to end."},
};

}  // namespace

std::vector<std::uint8_t> program_trailer(std::span<const std::uint8_t> clip) {
    std::vector<std::uint8_t> trailer(std::begin(trailer_tag), std::end(trailer_tag));
    put_le(trailer, crc32(clip), 4);
    put_le(trailer, static_cast<std::uint32_t>(clip.size() & 0xFFFFu), 2);
    return trailer;
}

bool verify_program_file(const std::filesystem::path& program) {
    const platform::FileHandle file = open_file(program, "rb");
    if (!file) return false;
    const auto tail = read_tail(file.get());
    return tail && tail_is_sound(*tail);
}

bool attach_exit_clip(const std::filesystem::path& program, std::span<const std::uint8_t> clip) {
    if (clip.size() != exit_clip_bytes) return false;
    {
        const platform::FileHandle existing = open_file(program, "rb");
        if (!existing) return false;
        const auto tail = read_tail(existing.get());
        if (tail && tail_is_sound(*tail) && std::ranges::equal(std::span(*tail).first(exit_clip_bytes), clip)) return true;
    }
    const platform::FileHandle file = open_file(program, "ab");
    if (!file) return false;
    const auto trailer = program_trailer(clip);
    if (std::fwrite(clip.data(), 1, clip.size(), file.get()) != clip.size()) return false;
    if (std::fwrite(trailer.data(), 1, trailer.size(), file.get()) != trailer.size()) return false;
    return std::fflush(file.get()) == 0;
}

void play_exit_clip(screen::Console& con, const std::filesystem::path& program) {
    if (windows_enhanced_running(con.machine())) return;
    const std::string name = program.filename().string();
    const platform::FileHandle file = open_file(program, "rb");
    if (!file) platform::fail_file_operation("open", name);
    if (std::fseek(file.get(), 0, SEEK_END) != 0) platform::fail_file_operation("seek", name);
    const long size = std::ftell(file.get());
    if (size < 0) platform::fail_file_operation("seek", name);
    if (size < static_cast<long>(program_tail_bytes)) return;  // no clip there to play
    if (std::fseek(file.get(), size - static_cast<long>(program_tail_bytes), SEEK_SET) != 0) {
        platform::fail_file_operation("seek", name);
    }
    std::vector<std::uint8_t> clip(exit_clip_bytes);
    const std::size_t got = std::fread(clip.data(), 1, clip.size(), file.get());
    if (std::ferror(file.get())) platform::fail_file_operation("read", name);
    play_voice_clip(con, std::span(clip).first(got));
}

void show_damaged_program_warning(screen::Console& con) {
    // The warning stays on the screen until the program ends.
    screen::open_text_window(con, {.left = 17, .top = 8, .right = 63, .bottom = 16, .frame_fg = 15, .bg = 4, .box = 7,
                                   .text_fg = 14, .lines = warning_lines});
    screen::read_key(con);
}

}  // namespace voice
