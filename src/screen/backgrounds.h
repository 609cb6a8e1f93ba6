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

// Clears the screen and frames it in white on blue with the title centred in the top
// edge (cut to 79 characters); the inside is yellow on blue. bottom_flag 1: the frame
// covers rows 1-23, otherwise rows 1-24. shading_flag 2: the inside is shaded. Ends with
// the whole screen as the text window and the attribute yellow on blue.
void draw_title_frame(Console& con, std::string_view title, int bottom_flag, int shading_flag);
// Shades the whole screen and draws the banner, centred, in a box on rows 1-3.
void draw_banner_screen(Console& con, std::string_view banner);
// The 77 characters of the program's notice.
std::string notice_text();
// Writes the notice on row 25 in light grey on black: a blank, the notice, two blanks.
void show_notice_line(Console& con);

}  // namespace screen
