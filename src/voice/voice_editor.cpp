/*
 * Runs the voice editor's menu and the three file actions behind it. Each pass of run_voice_editor
 * clears the screen, redraws the title, shows the menu in a framed window and dispatches the
 * chosen item. Play and delete first ask for a name through ask_voice_file, which yields an empty
 * string for a missing file, so both then return without doing anything. File actions run inside
 * run_file_action, so a RunError they throw comes back to this menu rather than ending the
 * program.
 */
#include "voice/voice_editor.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/file_lock.h"
#include "platform/files/file_tests.h"
#include "platform/run_error.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/file_problem.h"
#include "screen/pick_list.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "screen/widget_input.h"
#include "screen/windows.h"
#include "voice/library_browser.h"
#include "voice/phrase_library.h"
#include "voice/voice_file.h"
#include "voice/voice_playback.h"

namespace voice {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Numbered from 1 so that a pick-list result maps straight onto an item; 0 is never a member,
// since that result means the list was left.
enum class MenuItem { create = 1, play, erase, new_files, leave };

// In the same order as MenuItem: the second entry is item 2, play.
const std::vector<std::string> menu_items{"Create a Voice File", "Play a Voice File", "Delete a Voice File",
                                          "New Voice Files", "Return"};

constexpr std::uint32_t new_files_wait_ms = 60'000;

constexpr screen::TextLine new_files_lines[] = {
    {5, 3, "NEW VOICE FILES"},
    {5, 5, "The voice files of OVANTER are one-bit clips that play through the"},
    {5, 6, "computer's own sound output, so the people who take your quizzes need"},
    {5, 7, "nothing more than the speakers or headphones they already have."},
    {5, 9, "You can make a voice file from any recording of your own. Save it as a"},
    {5, 10, ".WAV file (PCM, 1,000 to 384,000 Hz) and convert it with ovanvoice:"},
    {5, 12, "      ovanvoice IN.wav OUT.voi"},
    {5, 14, "A voice file that a quiz plays with #V may hold up to 10,000 bytes,"},
    {5, 15, "about 4.8 seconds of speech; a longer one is cut off there, and"},
    {5, 16, "ovanvoice warns when it makes one. Keep such recordings short."},
    {5, 18, "The phrase library, xmplvoi.lib with its index xmplvoi.ndx, holds the"},
    {5, 19, "spoken clips that \"Create a Voice File\" joins into phrases. It is"},
    {5, 20, "looked for in the current directory first, then in the installed data"},
    {5, 21, "folder (share/ovanter), so a library kept beside your sets comes first."},
    {5, 23, "Press any key to continue."},
};

constexpr screen::TextWindow new_files_window{.left = 3,
                                              .top = 2,
                                              .right = 77,
                                              .bottom = 25,
                                              .frame_fg = Colour::black,
                                              .bg = Colour::cyan,
                                              .box = BoxStyle::double_line,
                                              .text_fg = Colour::black,
                                              .lines = new_files_lines};

// The window is reset to the whole screen first, so the clear also wipes whatever a smaller window
// left behind.
void clear_with_title(screen::Console& con) {
    con.set_window(screen::whole_screen);
    screen::set_colours(con, {Colour::light_grey, Colour::black});
    con.clear_window();
    screen::draw_title_bar(con, voice_editor_title);
}

// The voice file the author names at the prompt, with ".VOI" added; "" when none is
// named or there is no such file.
std::string ask_voice_file(screen::Session& session) {
    const std::string name = screen::ask_file_name(session, "VOICE", "*.VOI", true);
    if (name.empty()) return {};
    const std::string file_name = name + ".VOI";
    return platform::file_exists(session.console.machine().files, file_name) ? file_name : std::string{};
}

void play_voice_file_of_editor(screen::Session& session) {
    const std::string file_name = ask_voice_file(session);
    if (file_name.empty()) return;
    screen::Console& con = session.console;
    // The editor saves phrases of up to the phrase buffer; a longer file plays its beginning.
    const auto clip = read_voice_file(con.machine().files.resolve(file_name), file_name, phrase_buffer_bytes);
    // read_voice_file gives nothing for a path that is not a regular file, such as a directory;
    // then nothing is played.
    if (clip) play_voice_clip(con, *clip);
}

void delete_voice_file(screen::Session& session) {
    const std::string file_name = ask_voice_file(session);
    if (file_name.empty()) return;
    screen::Console& con = session.console;
    // Another window saving or erasing the same file meanwhile is refused.
    const platform::FileLock lock = platform::FileLock::take_file(con.machine().files.resolve(file_name), file_name);
    const bool opened =
        screen::open_window(con, {10, 10, 70, 12}, {Colour::yellow, Colour::red}, BoxStyle::double_line);
    screen::write_at(con, 12, 11, {Colour::yellow, Colour::red},
                     "Are you sure you want to erase " + file_name + " (y/n) ?");
    // Only y or Y erases; any other key, Enter included, keeps the file and just closes the
    // window.
    const std::uint8_t answer = screen::read_input(con).character();
    if (answer == 'y' || answer == 'Y') {
        std::error_code error;
        // remove reports through error instead of throwing; a file already gone leaves error empty
        // and is not treated as an error here.
        std::filesystem::remove(con.machine().files.resolve(file_name), error);
        // Rethrown as RunError with the system error's value, so run_file_action reports it as a
        // file problem.
        if (error) throw platform::RunError(error.value(), "erase", file_name);
    }
    if (opened) screen::close_window(con);
}

}  // namespace

void run_voice_editor(screen::Session& session) {
    screen::Console& con = session.console;
    clear_with_title(con);
    // The cursor stays hidden while the menu runs and is restored only when the loop ends.
    screen::cursor_hidden(con);
    const screen::PickListSettings settings{.x = 27,
                                            .y = 10,
                                            .box = BoxStyle::blank,
                                            .item = {.fg = Colour::yellow, .bg = Colour::blue},
                                            .hot = Colour::cyan};
    for (;;) {
        // Redrawn on every pass, since the action just run may have painted over the screen.
        clear_with_title(con);
        const bool opened =
            screen::open_window(con, {26, 9, 54, 17}, {Colour::yellow, Colour::blue}, BoxStyle::double_line);
        const screen::PickResult picked =
            screen::show_pick_list(con, settings, menu_items, static_cast<int>(menu_items.size()));
        if (opened) screen::close_window(con);
        // An item of 0 means no choice was made, which ends the editor just as Return does.
        if (picked.item == 0) break;
        const auto item = static_cast<MenuItem>(picked.item);
        // Return is handled before the switch, so the switch's own leave case is never reached.
        if (item == MenuItem::leave) break;
        // A file that cannot be read or written is told, and this menu comes back.
        switch (item) {
            case MenuItem::create: screen::run_file_action(con, [&] { run_library_browser(session); }); break;
            case MenuItem::play: screen::run_file_action(con, [&] { play_voice_file_of_editor(session); }); break;
            case MenuItem::erase: screen::run_file_action(con, [&] { delete_voice_file(session); }); break;
            // Shown outside run_file_action, since it touches no file.
            case MenuItem::new_files: screen::show_text_window(con, new_files_window, new_files_wait_ms); break;
            case MenuItem::leave: break;
        }
    }
    screen::cursor_normal(con);
}

}  // namespace voice
