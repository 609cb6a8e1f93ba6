#include "music/music_editor.h"

#include <array>
#include <string>

#include "music/music_file.h"
#include "music/music_form.h"
#include "music/music_form_data.h"
#include "music/music_player.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_tests.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/file_problem.h"
#include "screen/pick_list.h"
#include "screen/timing.h"
#include "screen/widget_input.h"
#include "screen/windows.h"

namespace music {

using screen::BoxStyle;
using screen::Colour;
namespace {

enum class MustExist : bool { no = false, yes = true };

constexpr std::string_view save_again_hint = "Choose Save to try again, or Abandon.";

// What the editor keeps from one action to the next: the form and the tune built from it.
struct MusicEditor {
    screen::Session& session;
    MusicFormData form{};
    std::string music_string{};

    screen::Console& con() { return session.console; }
    const platform::Files& files() { return session.machine().files; }
};

void clear_to_title(screen::Console& con) {
    screen::set_colours(con, {Colour::yellow, Colour::black});
    con.clear_window();
    screen::draw_title_bar(con, music_banner);
}

// A warning in yellow on blue with a question under it; true when the answer is y or Y.
bool confirm(screen::Console& con, int x, std::string_view warning, std::string_view question) {
    screen::open_window(con, {17, 15, 63, 19}, {Colour::yellow, Colour::blue}, BoxStyle::double_line);
    screen::write_at(con, x, 16, {Colour::yellow, Colour::blue}, warning);
    screen::write_at(con, x, 18, {Colour::yellow, Colour::blue}, question);
    screen::goto_xy(con, 57, 18);
    screen::cursor_normal(con);
    const std::uint8_t answer = screen::read_input(con).character();
    screen::cursor_hidden(con);
    screen::close_window(con);
    return answer == 'y' || answer == 'Y';
}

// Asks for the file and leaves it in current_file_name; false (and the name empty) when
// none was given, a file that must exist does not, or overwriting was not confirmed. The
// directory picker is offered only for a file that must exist.
bool choose_file(MusicEditor& editor, MustExist must_exist) {
    std::string& chosen = editor.session.current_file_name;
    chosen.clear();
    const std::string name = screen::ask_file_name(editor.session, "MUSIC", "*.MUS", must_exist == MustExist::yes);
    if (name.empty()) return false;
    chosen = name + ".MUS";
    const bool exists = platform::file_exists(editor.con().machine().files, chosen);
    if (must_exist == MustExist::yes && !exists) {
        chosen.clear();
        return false;
    }
    if (must_exist == MustExist::no && exists &&
        !confirm(editor.con(), 20, "Warning - that file already exists.", "Do you want to overwrite it ( y/n) ? ")) {
        chosen.clear();
        return false;
    }
    return true;
}

// Keeps other editors of the chosen file (in this program or another) away while this
// one works on it; a file that another editor has is refused with a message.
platform::FileLock lock_chosen_file(MusicEditor& editor) {
    const std::string& name = editor.session.current_file_name;
    return platform::FileLock::take_file(editor.files().resolve(name), name);
}

// Writes the tune; a failure is told and false returned, the form kept to try again.
bool save_tune(MusicEditor& editor) {
    try {
        write_music_file(editor.files(), editor.session.current_file_name, editor.music_string);
        return true;
    } catch (const platform::RunError& error) {
        screen::show_file_problem(editor.con(), error, save_again_hint);
        return false;
    }
}

// The items of the editing menu and of the editor's own menu, numbered as the pick list
// numbers them.
enum class EditingItem { play = 1, save, edit, abandon };
enum class MenuItem { create = 1, play, edit, erase, leave };

// Form, then "Play", "Save", "Edit" or "Abandon", until the tune is saved or abandoned.
void run_editing_loop(MusicEditor& editor) {
    static const std::array<std::string, 4> actions{"Play", "Save", "Edit", "Abandon"};
    const screen::PickListSettings settings{.x = 65, .y = 17};
    for (;;) {
        edit_music_form(editor.con(), editor.form);
        editor.music_string = build_music_string(editor.form);
        const int picked =
            screen::show_pick_list(editor.con(), settings, actions, static_cast<int>(actions.size())).item;
        switch (static_cast<EditingItem>(picked)) {
            case EditingItem::play: play_music(editor.con(), editor.music_string); break;
            case EditingItem::save:
                // A tune without a first line of notes is not written.
                if (editor.form.lines[0].empty() || save_tune(editor)) return;
                break;
            case EditingItem::edit: break;
            default: return;
        }
    }
}

void create_music_file(MusicEditor& editor) {
    if (!choose_file(editor, MustExist::no)) return;
    const platform::FileLock lock = lock_chosen_file(editor);
    editor.form = MusicFormData{};
    run_editing_loop(editor);
}

void play_music_file(MusicEditor& editor) {
    if (!choose_file(editor, MustExist::yes)) return;
    editor.music_string = read_music_file(editor.files(), editor.session.current_file_name);
    play_music(editor.con(), editor.music_string);
}

void edit_music_file(MusicEditor& editor) {
    if (!choose_file(editor, MustExist::yes)) return;
    const platform::FileLock lock = lock_chosen_file(editor);
    editor.form = load_music_form(read_music_file(editor.files(), editor.session.current_file_name));
    run_editing_loop(editor);
}

void delete_music_file(MusicEditor& editor) {
    if (!choose_file(editor, MustExist::yes)) return;
    const platform::FileLock lock = lock_chosen_file(editor);
    if (confirm(editor.con(), 22, "Warning - the file will be erased.", "Do you want to erase it ( y/n) ? "))
        erase_music_file(editor.files(), editor.session.current_file_name);
}

}  // namespace

void run_music_editor(screen::Session& session) {
    static const std::array<std::string, 5> items{"Create a Music File", "Play a Music File", "Edit a Music File",
                                                  "Delete a Music File", "Return"};
    MusicEditor editor{session};
    screen::Console& con = session.console;
    clear_to_title(con);
    for (;;) {
        screen::cursor_hidden(con);
        clear_to_title(con);
        const screen::PickListSettings settings;
        // A file that cannot be read or written is told, and this menu comes back.
        const int picked = screen::show_pick_list(con, settings, items, static_cast<int>(items.size())).item;
        switch (static_cast<MenuItem>(picked)) {
            case MenuItem::create: screen::run_file_action(con, [&] { create_music_file(editor); }); break;
            case MenuItem::play: screen::run_file_action(con, [&] { play_music_file(editor); }); break;
            case MenuItem::edit: screen::run_file_action(con, [&] { edit_music_file(editor); }); break;
            case MenuItem::erase: screen::run_file_action(con, [&] { delete_music_file(editor); }); break;
            default: return;
        }
    }
}

}  // namespace music
