/*
 * Draws the two full-screen backgrounds, a framed title screen and a shaded screen with a banner
 * box, and builds the notice line from two constant tables. Both drawing functions clear the whole
 * screen first, so either can be drawn over whatever was shown.
 */
#include "screen/backgrounds.h"

#include <array>
#include <cstdint>

#include "screen/draw.h"
#include "text/text.h"

namespace screen {

namespace {

constexpr Colours title_inside{Colour::yellow, Colour::blue};
constexpr Colours title_frame{Colour::white, Colour::blue};
constexpr std::uint8_t shade_char = 178;

// The notice is kept as two tables whose sums' low bytes are its characters
// (tools/make_notice_tables.py makes them).
constexpr std::array<std::uint16_t, 77> notice_table_a{
    0xD7DE, 0xB9DE, 0x8AEC, 0x6DCE, 0xB895, 0x9450, 0xBAEE, 0x09EB, 0xF867, 0x9112, 0xDBED, 0xFABF, 0x79B7,
    0xB872, 0x50C5, 0xA5BB, 0x01B5, 0x712C, 0x4DB8, 0x6489, 0x5A13, 0x26C4, 0x7F8F, 0x9708, 0x0CED, 0x1FB5,
    0x4433, 0x11A1, 0x3AF5, 0x4F10, 0xCA3A, 0xFE5C, 0xA19C, 0x0CA8, 0x2A28, 0x8E19, 0xED82, 0xA58C, 0x045C,
    0xA7F0, 0x2A41, 0x3D04, 0x0365, 0x129F, 0xB6DB, 0x60E9, 0x858D, 0x06BC, 0xAEA7, 0x72FA, 0x274E, 0x9423,
    0x8F5A, 0xE5AD, 0xB028, 0xE144, 0xE1E0, 0xBABB, 0x1DF9, 0x5A62, 0xF7C5, 0x2280, 0xE1A3, 0x72D4, 0x413C,
    0x6795, 0x797B, 0xE657, 0x561B, 0xF68E, 0xEEDC, 0x23DE, 0x21A4, 0x7420, 0x94EC, 0x518D, 0x84F7};
constexpr std::array<std::uint16_t, 77> notice_table_b{
    0x3B71, 0x9398, 0x3075, 0xF8A0, 0x59DF, 0x5115, 0x2784, 0xB335, 0xC2CC, 0x921C, 0xEB44, 0xD861, 0x8669,
    0x35BB, 0x735B, 0xA665, 0xD9B1, 0x4646, 0x5CAD, 0x2EDC, 0xAE0D, 0x4CAF, 0x7AE0, 0x5E5E, 0x9387, 0x61C2,
    0xD12E, 0x33D1, 0xA770, 0x3C10, 0xDAE6, 0x31D1, 0x2684, 0x7478, 0xDD1E, 0x3518, 0x599E, 0x11DD, 0xB712,
    0x2030, 0x0D20, 0x1B6A, 0x22BB, 0x92C6, 0xF289, 0x4580, 0x30E7, 0xA1B3, 0xCFCB, 0x3A26, 0x4718, 0xD74C,
    0x9718, 0x3573, 0xC840, 0x5F21, 0x1D8C, 0x74B5, 0x9827, 0xA8BE, 0xBB68, 0xD0A0, 0x897D, 0x7B71, 0x2237,
    0x42CE, 0x5BA5, 0x041D, 0x5354, 0xAC92, 0xE48B, 0x1A91, 0x077C, 0x9042, 0x4775, 0xD9D6, 0xE674};

}  // namespace

void draw_title_frame(Console& con, std::string_view title, TitleFrameStyle style) {
    const int bottom = style.bottom;
    // The clear below fills the screen in these colours.
    set_colours(con, {Colour::yellow, Colour::black});
    con.set_window(whole_screen);
    con.clear_window();
    // The title is cut to 79 characters so that it fits in the top edge.
    framed_window(con, {.box = {1, 1, columns, bottom},
                        .title = title.substr(0, columns - 1),
                        .inside = title_inside,
                        .frame = title_frame});
    // The shading covers only the inside, so the frame's edges stay drawn.
    if (style.shaded) fill_area(con, {2, 2, columns - 1, bottom - 1}, {Colour::blue, Colour::black}, shade_char);
    // Setting the whole screen again leaves callers the full window, whatever framed_window set.
    con.set_window(whole_screen);
}

void draw_banner_screen(Console& con, std::string_view banner) {
    // Only the background changes; the foreground and blink stay the caller's.
    Colours colours = colours_of(con.attribute());
    colours.bg = Colour::blue;
    set_colours(con, colours);
    con.set_window(whole_screen);
    con.clear_window();
    fill_area(con, {1, 1, columns, rows}, {Colour::blue, Colour::black}, shade_char);
    draw_box(con, {1, 1, columns, 3}, {Colour::white, Colour::black}, BoxStyle::double_line);
    // Row 2, columns 2 to 79, lies inside the three-row box; centring to 78 characters fills it
    // from side to side.
    write_at(con, 2, 2, {Colour::white, Colour::red}, text::centre_text(banner, columns - 2, ' '));
}

std::string notice_text() {
    std::string text;
    // Both tables must stay the same length, because the loop reads notice_table_b at each index
    // of notice_table_a.
    text.reserve(notice_table_a.size());
    for (std::size_t i = 0; i < notice_table_a.size(); ++i)
        text.push_back(static_cast<char>((notice_table_a[i] + notice_table_b[i]) & 0xFF));
    return text;
}

void show_notice_line(Console& con) {
    // One blank, the 77 characters and two blanks make 80, so the row is filled.
    write_at(con, 1, rows, {Colour::light_grey, Colour::black}, " " + notice_text() + "  ");
}

}  // namespace screen
