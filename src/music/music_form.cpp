#include "music/music_form.h"

#include <string>

#include "music/music_editor.h"
#include "music/music_help.h"
#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/fields.h"

namespace music {

using screen::Colour;
namespace {

constexpr int field_count = 10;
constexpr int first_line_id = 4;

struct Label {
    int x;
    int y;
    const char* text;
};

constexpr Label labels[] = {
    {2, 6, "Tempo (40 - 240) :     "},
    {30, 6, "Style (N or S) :  "},
    {55, 6, "Octave (1 - 8) :  "},
    {11, 8, "Music :"},
};

void draw_form_screen(screen::Console& con) {
    screen::set_colours(con, {Colour::yellow, Colour::black});
    con.clear_window();
    screen::draw_title_bar(con, music_banner);
    screen::show_form_hint(con);
    for (const Label& label : labels)
        screen::write_at(con, label.x, label.y, {Colour::white, Colour::black}, label.text);
}

// F1 opens the help of the field being edited; the form then goes on where it was.
screen::KeyHookAction help_hook(screen::Console& con, const screen::WidgetInput& input, int id) {
    if (!input.is(keys::f1)) return {.input = input};
    switch (id) {
        case 1: show_tempo_help(con); break;
        case 2: show_style_help(con); break;
        case 3: show_octave_help(con); break;
        default: run_music_help_menu(con); break;
    }
    return {};  // F1 is spent: the form takes no input from it
}

}  // namespace

void edit_music_form(screen::Console& con, MusicFormData& form) {
    draw_form_screen(con);
    screen::FieldForm fields(con);
    fields.make_room(field_count);
    const std::string line_picture(music_line_capacity, '!');
    for (int id = 1; id <= field_count; ++id) {
        // Each field's neighbours are the one before and the one after, round the form.
        const int previous = id == 1 ? field_count : id - 1;
        const int next = id == field_count ? 1 : id + 1;
        const bool is_line = id >= first_line_id;
        const int x = id == 1 ? 22 : id == 2 ? 47 : id == 3 ? 72 : 20;
        const int y = is_line ? 8 + 2 * (id - first_line_id) : 6;
        fields.add_field(id, {.x = x, .y = y, .up = previous, .down = next, .left = previous, .right = next});
        fields.add_message(id, 2, 25, "F1-HELP. ");
    }
    fields.bind_text_field(1, form.tempo, "###");
    fields.bind_text_field(2, form.style, "!");
    fields.bind_text_field(3, form.octave, "#");
    for (std::size_t line = 0; line < music_line_count; ++line)
        fields.bind_text_field(first_line_id + static_cast<int>(line), form.lines[line], line_picture);
    // As in the question forms, a field is typed over from its first key: 90 typed into
    // a tempo of 120 gives 90. Home or End first edits inside it.
    fields.set_first_key_replaces(true);
    fields.set_key_hook([&con](const screen::WidgetInput& input, int id) { return help_hook(con, input, id); });
    fields.run_fields(1);
    fields.clear();
}

}  // namespace music
