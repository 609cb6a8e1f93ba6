// The two full-screen backgrounds that menus, editors and players draw on, and the
// notice line under the menus.
#pragma once
#include <string>
#include <string_view>

#include "build_info.h"
#include "screen/console.h"

namespace screen {

// The version as the build names it, as the menus and title screens show it.
constexpr std::string_view version_line = "Version " OVANTER_VERSION;
// The program's name and version, as it stands in the top edge of the title frame.
constexpr std::string_view program_title = " O V A N T E R  Version " OVANTER_VERSION " ";

// How far down a title frame reaches and what fills it.
struct TitleFrameStyle {
    int bottom = 23;      // its last row: 23 leaves rows 24 and 25 to an option bar, 24 leaves row 25
    bool shaded = false;  // the inside shaded in blue rather than left blank
};

// Clears the screen and frames it from row 1 in white on blue with the title centred in
// the top edge (cut to 79 characters); the inside is yellow on blue. Ends with the whole
// screen as the text window and the colours yellow on blue.
void draw_title_frame(Console& con, std::string_view title, TitleFrameStyle style = {});
// Shades the whole screen and draws the banner, centred, in a box on rows 1-3.
void draw_banner_screen(Console& con, std::string_view banner);
// The 77 characters of the program's notice.
std::string notice_text();
// Writes the notice on row 25 in light grey on black: a blank, the notice, two blanks.
void show_notice_line(Console& con);

}  // namespace screen
