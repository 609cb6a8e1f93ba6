#include "voice/voice_playback.h"

#include <string>
#include <vector>

#include "screen/text_window.h"
#include "screen/timing.h"
#include "text/text.h"
#include "voice/voice_file.h"

namespace voice {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr std::uint32_t caution_wait_ms = 30'000;

constexpr screen::TextLine caution_lines[] = {
    {35, 8, "CAUTION!!!"},
    {14, 10, "The VOICE routines in this program do not function"},
    {14, 11, "correctly in WINDOWS Enhanced Mode."},
    {14, 13, "To use the Voice features, please exit from WINDOWS"},
    {14, 14, "and run the program in DOS.  Or you may reload "},
    {14, 15, "WINDOWS in Standard Mode using the command WIN /S"},
    {14, 17, "            Press any key to continue."},
};

constexpr screen::TextWindow caution_window{.left = 10,
                                            .top = 7,
                                            .right = 70,
                                            .bottom = 18,
                                            .frame_fg = Colour::white,
                                            .bg = Colour::red,
                                            .box = BoxStyle::double_line,
                                            .text_fg = Colour::yellow,
                                            .lines = caution_lines};

// A name from a score comment that could reach beyond the working directory, or match
// more than one file, names no voice file.
bool is_plain_file_name(std::string_view name) { return name.find_first_of("*?/\\") == std::string_view::npos; }

}  // namespace

int play_voice_clip(screen::Console& con, std::span<const std::uint8_t> clip) {
    if (clip.empty()) return 0;
    screen::speaker_clip(con, clip);
    return 0;
}

bool windows_enhanced_running(const platform::Machine& machine) { return machine.windows_enhanced; }

void play_voice_file(screen::Console& con, std::string_view name) {
    const std::string file_name = text::strip_extension(name) + ".voi";
    if (windows_enhanced_running(con.machine())) {
        screen::show_text_window(con, caution_window, caution_wait_ms);
        return;
    }
    if (!is_plain_file_name(file_name)) return;
    // Never more than the buffer holds, however long the file; a directory, a pipe or a
    // device of that name is passed over like a missing file.
    const auto clip = read_voice_file(con.machine().files.resolve(file_name), file_name, voice_file_buffer_bytes);
    if (clip) play_voice_clip(con, *clip);
}

}  // namespace voice
