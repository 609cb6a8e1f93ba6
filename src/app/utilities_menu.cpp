/*
 * Builds the utilities menu from six topics in one column and runs it over the main screen,
 * turning each number chosen into a Topic and performing it until Quit is chosen. Two topics open
 * help windows of fixed text, two run the voice and music editors, and one opens the Results
 * screen.
 */
#include "app/utilities_menu.h"

#include <array>

#include "app/main_menu.h"
#include "app/results_screen.h"
#include "music/music_editor.h"
#include "screen/text_window.h"
#include "voice/voice_editor.h"

namespace app {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Numbered from 1 so that the menu's topic number casts straight to a Topic; the order must match
// topic_texts.
enum class Topic { instructions = 1, voice_editor, music_editor, executable_files, results, quit };

// One text per Topic in the same order; a change to either must be made to both.
constexpr std::array<const char*, 6> topic_texts{
    "Instructions", "Adding a Voice File", "Adding a Music File", "Executable Files", "Results", "Quit"};

// Help windows: black on cyan with a double frame, their lines in the same colours.
constexpr screen::Colours help_colours{Colour::black, Colour::cyan};

constexpr screen::TextLine instructions_lines[] = {
    {4, 6, "Voice and Music files are created using the Editors on this Menu."},
    {4, 7, "When you type in a filename for your Voice or Music file, the Editor"},
    {4, 8, "will automatically append the extension .VOI or .MUS"},
    {4, 10, "Executable files can be any .EXE, .COM, .BAT or DOS Command."},
    {4, 12, "To play a Voice file, use the Command #Vfilename.voi on the Comment line"},
    {4, 13, "with the # sign in the FIRST space on that line. No other Comments can be"},
    {4, 14, "placed on that line."},
    {4, 16, "To play a Music file, use the Command #Pfilename.mus on the Comment line"},
    {4, 17, "with the # sign in the FIRST space on that line. No other Comments can be"},
    {4, 18, "placed on that line."},
};

constexpr screen::TextLine executable_files_lines[] = {
    {5, 6, "Executable files can be any .EXE, .COM, .BAT or DOS Command."},
    {5, 8, "To launch an Executable file, use the command #Uprogram.ext,parameters."},
    {5, 10, "For example, to present a .PCX file using CSHOW.EXE the Command would be"},
    {5, 11, "#UCSHOW.EXE,MYPIC.PCX"},
    {5, 13, "If the executable program takes more than one parameter, separate these"},
    {5, 14, "with spaces in the parameter section of the Command. For example"},
    {5, 15, "#USHOWIT.EXE,EGA MYPIC.GIF"},
    {5, 17, "To display ANSI files, the Command is #UTYPE,myfile.ans"},
    {5, 19, "The # sign must be in the FIRST space on the Comments line and no other"},
    {5, 20, "Comments can be placed on that line."},
};

// Each help window has the same colours and double frame and waits for a key or button before it
// closes.
void show_help(screen::Console& con, const screen::Rect& box, std::span<const screen::TextLine> lines) {
    screen::show_text_window(con, screen::text_window_over(box, help_colours, BoxStyle::double_line, lines),
                             screen::until_key);
}

// Runs the topic's action; false for "Quit".
bool perform(screen::Session& session, Topic topic) {
    // Only quit returns false, which ends the menu loop; every other topic comes back to the menu
    // afterwards.
    switch (topic) {
        case Topic::instructions: show_instructions_help(session.console); break;
        case Topic::voice_editor: voice::run_voice_editor(session); break;
        case Topic::music_editor: music::run_music_editor(session); break;
        case Topic::executable_files: show_executable_files_help(session.console); break;
        case Topic::results: show_results(session); break;
        case Topic::quit: return false;
    }
    return true;
}

}  // namespace

// One column: the six topics are stacked in a single column.
screen::Menu utilities_menu() { return program_menu("Utilities", topic_texts, 1); }

void run_utilities_menu(screen::Session& session) {
    run_menu_over_main_screen(session, utilities_menu(),
                              [&session](int topic) { return perform(session, static_cast<Topic>(topic)); });
}

void show_instructions_help(screen::Console& con) { show_help(con, {2, 5, 78, 19}, instructions_lines); }

void show_executable_files_help(screen::Console& con) { show_help(con, {3, 5, 77, 21}, executable_files_lines); }

}  // namespace app
