#include "voice/program_file.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/files/record_file.h"
#include "platform/run_error.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "voice/checksum.h"
#include "voice/voice_playback.h"

namespace voice {

namespace {

constexpr std::uint8_t trailer_tag[4] = {'O', 'V', 'F', 'W'};

using platform::RecordFile;

RecordFile open_program(const std::filesystem::path& program, RecordFile::Access access) {
    return RecordFile::open(program, access, program.filename().string());
}

// The last program_tail_bytes of the file, or nothing when it is shorter.
std::optional<std::vector<std::uint8_t>> read_tail(const RecordFile& file) {
    const std::uint64_t size = file.size();
    if (size < program_tail_bytes) return std::nullopt;
    std::vector<std::uint8_t> tail(program_tail_bytes);
    file.read_at(size - program_tail_bytes, tail);
    return tail;
}

// True when the tail is a clip followed by its trailer (and, given a clip, that clip).
bool tail_holds(const std::optional<std::vector<std::uint8_t>>& tail, std::span<const std::uint8_t> wanted = {}) {
    if (!tail) return false;
    const auto clip = std::span(*tail).first(exit_clip_bytes);
    if (!std::ranges::equal(std::span(*tail).subspan(exit_clip_bytes), program_trailer(clip))) return false;
    return wanted.empty() || std::ranges::equal(clip, wanted);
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
    try {
        return tail_holds(read_tail(open_program(program, RecordFile::Access::read_only)));
    } catch (const platform::RunError&) {
        return false;  // a file that cannot be read is no sound program file
    }
}

bool attach_exit_clip(const std::filesystem::path& program, std::span<const std::uint8_t> clip) {
    if (clip.size() != exit_clip_bytes) return false;
    try {
        // A program that already carries the clip is left alone, even where it may not be written.
        if (tail_holds(read_tail(open_program(program, RecordFile::Access::read_only)), clip)) return true;
        RecordFile file = open_program(program, RecordFile::Access::read_write);
        const std::uint64_t end = file.size();
        file.write_at(end, clip);
        file.write_at(end + clip.size(), program_trailer(clip));
        file.close();
        return true;
    } catch (const platform::RunError& e) {
        errno = e.error_number();
        return false;
    }
}

void play_exit_clip(screen::Console& con, const std::filesystem::path& program) {
    if (windows_enhanced_running(con.machine())) return;
    const RecordFile file = open_program(program, RecordFile::Access::read_only);
    const std::uint64_t size = file.size();
    if (size < program_tail_bytes) return;  // no clip there to play
    std::vector<std::uint8_t> clip(exit_clip_bytes);
    clip.resize(file.read_up_to(size - program_tail_bytes, clip));
    play_voice_clip(con, clip);
}

void show_damaged_program_warning(screen::Console& con) {
    // The warning stays on the screen until the program ends.
    screen::open_text_window(con, {.left = 17, .top = 8, .right = 63, .bottom = 16, .frame_fg = 15, .bg = 4, .box = 7,
                                   .text_fg = 14, .lines = warning_lines});
    screen::read_key(con);
}

}  // namespace voice
