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

// Asks "Enter name of <kind> file: " in a window and returns the base name typed: blanks
// around it dropped, its first 8 characters without directory or extension, in UTF-8, or
// the empty text when none was given; the caller adds the extension. An answer with a
// wildcard, a control character or only blanks is refused with a one-line message in the
// window and asked again. Esc clears the line, and on an empty line leaves with no name.
// With offer_directory, an empty answer opens the directory picker on mask. A picked
// file becomes session.current_file_name and the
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

// A row inside a prompt's window, from column left to right, in the window's colours.
struct MessageRow {
    int left = 1, right = columns, row = 1;
    Colours colours;
};

// Tells why a typed name was refused: the row cleared in the window's colours and the
// message centred on it in yellow on red. An empty fault only clears the row.
void show_name_fault(Console& con, const MessageRow& place, std::string_view fault);

// Frames rows 1 to 3 in white on black and writes the title centred across them (the odd
// blank in front), cut to 78 characters. Leaves the cursor at column 1, row 4.
void draw_title_bar(Console& con, const TitleBar& title);

// The music editor form's hint line on row 25, from column 9, in yellow on red.
void show_form_hint(Console& con);

}  // namespace screen
