// What the music and voice editors share around their own screens: the file-name prompt
// with its directory picker, the title bar every editor screen begins with, and the hint
// line under the music editor's form.
#pragma once
#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/console.h"
#include "screen/session.h"

namespace screen {

// Asks "Enter name of <kind> file: " in a window and returns the base name typed: its
// first 8 characters without directory or extension, or the empty text when none was
// given; the caller adds the extension. Esc clears the line, and on an empty line
// leaves with no name. With offer_directory, an empty answer opens the directory picker
// on mask. A picked file becomes session.current_file_name and the
// answer, without the extension the mask matched and uncut, so that it names the very
// file listed; Esc in the picker empties both; a picker that lists nothing answers with
// the base name of current_file_name as it was.
std::string ask_file_name(Session& session, std::string_view kind, std::string_view mask, bool offer_directory);

// The title of an editor's screens and its colours; a bright background shows without
// its brightness.
struct TitleBar {
    std::string_view text;
    Colours colours{.fg = Colour::white, .bg = Colour::red};
};

// Frames rows 1 to 3 in white on black and writes the title centred across them (the odd
// blank in front), cut to 78 characters. Leaves the cursor at column 1, row 4.
void draw_title_bar(Console& con, const TitleBar& title);

// The music editor form's hint line on row 25, from column 9, in yellow on red.
void show_form_hint(Console& con);

}  // namespace screen
