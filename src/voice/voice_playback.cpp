#include "voice/voice_playback.h"

#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "screen/draw.h"
#include "screen/file_tests.h"
#include "screen/text.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace voice {

namespace {

constexpr std::uint32_t caution_wait_ms = 30'000;

struct CautionLine {
    int x;
    int y;
    const char* text;
};

constexpr CautionLine caution_lines[] = {
    {35, 8, "CAUTION!!!"},
    {14, 10, "The VOICE routines in this program do not function"},
    {14, 11, "correctly in WINDOWS Enhanced Mode."},
    {14, 13, "To use the Voice features, please exit from WINDOWS"},
    {14, 14, "and run the program in DOS.  Or you may reload "},
    {14, 15, "WINDOWS in Standard Mode using the command WIN /S"},
    {14, 17, "            Press any key to continue."},
};

void show_caution_window(screen::Console& con) {
    screen::open_window(con, 10, 7, 70, 18, 15, 4, 2);
    for (const auto& line : caution_lines) screen::write_at(con, line.x, line.y, 14, 4, line.text);
    screen::wait_or_key(con, caution_wait_ms);
    screen::close_window(con);
}

// A name from a score comment that could reach beyond the working directory, or match
// more than one file, names no voice file.
bool is_plain_file_name(std::string_view name) { return name.find_first_of("*?/\\") == std::string_view::npos; }

}  // namespace

int play_voice_clip(screen::Console& con, std::span<const std::uint8_t> clip) {
    if (clip.empty()) return 0;
    con.present();
    con.machine().speaker.play_bits(clip);
    return 0;
}

bool windows_enhanced_running(const platform::Machine& machine) { return machine.windows_enhanced; }

void play_voice_file(screen::Console& con, std::string_view name) {
    const std::string file_name = screen::strip_extension(name) + ".voi";
    if (windows_enhanced_running(con.machine())) {
        show_caution_window(con);
        return;
    }
    if (!is_plain_file_name(file_name) || !screen::files_exist(con, file_name)) return;
    // Never more than the buffer holds, however long the file.
    const std::vector<std::uint8_t> clip =
        platform::read_whole_file(con.machine().files.resolve(file_name), file_name, voice_file_buffer_bytes);
    play_voice_clip(con, clip);
}

}  // namespace voice
