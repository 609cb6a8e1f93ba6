#include "music/music_help.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "screen/draw.h"
#include "screen/pick_list.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace music {

using screen::BoxStyle;
using screen::Colour;
namespace {

using screen::TextLine;
using screen::TextWindow;

constexpr std::uint32_t short_help_ms = 30000;
constexpr screen::Colours help_colours{Colour::black, Colour::cyan};

// A help window in black on cyan with a double frame, over the box.
TextWindow help_window(const screen::Rect& box, std::span<const TextLine> lines) {
    return screen::text_window_over(box, help_colours, BoxStyle::double_line, lines);
}

void show_short_help(screen::Console& con, const screen::Rect& box, std::span<const TextLine> lines) {
    screen::show_text_window(con, help_window(box, lines), short_help_ms);
}

// A drawing row: ASCII stand-ins for code page 437 line and block characters, so that the
// pictures read as pictures here. Every other character is itself.
struct ArtRow {
    int column;
    int row;
    std::string_view picture;
};

std::string line_art(std::string_view picture) {
    std::string out(picture);
    for (char& c : out) {
        switch (c) {
            case '-': c = '\xC4'; break;  // horizontal line
            case '|': c = '\xB3'; break;  // vertical line
            case '7': c = '\xBF'; break;  // corner, down and left
            case 'J': c = '\xD9'; break;  // corner, up and left
            case 'L': c = '\xC0'; break;  // corner, up and right
            case 'r': c = '\xDA'; break;  // corner, down and right
            case '>': c = '\xC3'; break;  // tee to the right
            case '<': c = '\xB4'; break;  // tee to the left
            case '#': c = '\xDB'; break;  // full block
            case '_': c = '\xDC'; break;  // lower half block
            case 'o': c = '\x07'; break;  // the note head of a flagged rest
            default: break;
        }
    }
    return out;
}

// A help screen: a framed window in black on cyan with its lines and drawing, until a key.
void show_help_screen(screen::Console& con, const screen::Rect& box, std::span<const TextLine> lines,
                      std::span<const ArtRow> art) {
    if (!screen::open_text_window(con, help_window(box, lines))) return;
    for (const ArtRow& row : art) screen::write_at(con, row.column, row.row, help_colours, line_art(row.picture));
    screen::read_key_or_button(con);
    screen::close_window(con);
}

constexpr TextLine tempo_help[] = {
    {21, 9, "Tempo takes a value between 40 and 240."},
    {21, 10, "The higher the value, the faster the"},
    {21, 11, "music is played. The program default is"},
    {21, 12, "120 but you may have to experiment to"},
    {21, 13, "get the right tempo."},
};

constexpr TextLine style_help[] = {
    {25, 11, "  Style is N for Normal or"},
    {25, 12, "S for Stacatto. Default is N."},
};

constexpr TextLine octave_help[] = {
    {21, 11, "Octave has a value between 1 and 8."},
    {21, 12, "The default is 4 which is Middle C."},
};

constexpr TextLine translating_lines[] = {
    {6, 7, "This program was designed to make it easy to convert sheet music"},
    {6, 8, "to computer music. The notation follows, as closely as possible,"},
    {6, 9, "the notation of a series of simplified scores for organ, piano and"},
    {6, 10, "guitar sold in music stores."},
    {6, 12, "To convert a score, first define the Tempo, the Style and the"},
    {6, 13, "starting Octave. Then enter the notes, each with any modifier (sharp"},
    {6, 14, "or flat) and its duration, and the pauses with their durations."},
    {6, 16, "The other topics of this menu explain each step of the translation:"},
    {6, 17, "notes and octaves, the duration of notes and the musical pauses."},
    {6, 18, "Together they take you, step by step, from standard"},
    {6, 19, "sheet music notation to computer music."},
};

constexpr TextLine notes_lines[] = {
    {3, 2, "In standard sheet music notation, musical notes are A through G."},
    {3, 18, "Octave 4 {O4} is the default. The Octave is raised by one by using O+. and"},
    {3, 19, "lowered by one by using O-. Once changed, it stays at its new level until"},
    {3, 20, "changed again. (Note it is O+  NOT 0+)"},
    {3, 22, "Musical notes can be normal, flat or sharp. In sheet music sharp is # and"},
    {3, 23, "flat looks like a b. In this program sharp is +   flat is -."},
    {3, 24, " C sharp is C+       C flat is C-       C normal is C"},
    {4, 6, "s"},
    {4, 7, "t"},
    {4, 8, "a"},
    {4, 9, "n"},
    {4, 10, "d"},
    {4, 11, "a"},
    {4, 12, "r"},
    {4, 13, "d"},
    {26, 3, "G"},
    {26, 4, "F"},
    {26, 5, "E"},
    {26, 6, "D"},
    {26, 7, "C"},
    {26, 8, "B"},
    {26, 9, "A"},
    {26, 10, "G"},
    {26, 11, "F"},
    {26, 12, "E"},
    {26, 13, "D"},
    {26, 14, "C"},
    {26, 15, "B"},
    {26, 16, "A"},
    {26, 17, "G"},
    {31, 14, "Middle C"},
    {31, 15, "(extra lines if needed)"},
    {60, 5, "Octave 5 {O5}"},
    {60, 11, "Octave 4 {O4}"},
    {60, 16, "Octave 3 {O3}"},
};

// The five lines of the treble staff and middle C's ledger line, each broken where a note
// name stands, and the bracket that marks the octaves the notes belong to.
constexpr ArtRow notes_art[] = {
    {7, 4, "-------------------"},
    {27, 4, "------------------"},
    {7, 6, "-------------------"},
    {27, 6, "------------------"},
    {7, 8, "-------------------"},
    {27, 8, "------------------"},
    {7, 10, "-------------------"},
    {27, 10, "------------------"},
    {7, 12, "-------------------"},
    {27, 12, "------------------"},
    {23, 14, "---"},
    {27, 14, "---"},
    {56, 3, "7"},
    {56, 4, "|"},
    {56, 5, ">--"},
    {56, 6, "|"},
    {56, 7, "J"},
    {56, 8, "7"},
    {56, 9, "|"},
    {56, 10, "|"},
    {56, 11, ">--"},
    {56, 12, "|"},
    {56, 13, "|"},
    {56, 14, "J"},
    {56, 15, "7"},
    {56, 16, ">--"},
    {56, 17, "J"},
};

constexpr TextLine duration_lines[] = {
    {3, 5, "The default duration of a note is 1 beat: in sheet music a black note with"},
    {3, 6, "a stalk. A white note with a stalk is 2 beats and a white note without a"},
    {3, 7, "stalk is 4 beats. One flag on the stalk halves the beat (1/2 beat), two"},
    {3, 8, "flags make a quarter beat (1/4 beat). Such notes are often joined by a"},
    {3, 9, "single bar (half beats) or a double bar (quarter beats)."},
    {3, 11, "A dot after a note makes it half as long again: a dotted white note is"},
    {3, 12, "3 beats, a dotted black note 1 and a half beats."},
    {3, 17, "Integers 1 .. 9 represent beat duration.  C2 means play C for 2 beats."},
    {3, 18, "The letter by itself means 1 beat."},
    {3, 20, "* is half a beat and @ is a quarter beat.  C* is C for half a beat."},
    {3, 21, "C1* is C for 1 and a half beats."},
    {3, 23, "Duration signs are added after any flat or sharp and can be accumulated"},
    {3, 24, "i.e.  C-2*@ means C flat for a duration of 2 and 3/4 beats."},
};

constexpr TextLine pauses_lines[] = {
    {4, 5, "In sheet music there are 5 pause signs."},
    {22, 8, "means silence for four beats.     { P4 }"},
    {22, 10, "means silence for two beats.      { P2 }"},
    {22, 14, "means silence for one beat.       { P1 }"},
    {22, 18, "means silence for 1/2 beat.       { * }"},
    {22, 20, "means silence for 1/4 beat.       { @ }"},
    {4, 23, "P1 .. P9 are full beats.   * is 1/2 and @ is 1/4.  These can be added"},
    {4, 24, "together.  P1*@ means a 1 3/4 beat pause.  P*@ means 3/4 of a beat."},
};

// The five rests: a bar hanging from a line, a bar resting on a line, the zigzag of the
// one-beat rest, and the one- and two-flag rests.
constexpr ArtRow pauses_art[] = {
    {8, 7, "----------"}, {8, 8, "   ###"},  {8, 10, "   ___"}, {8, 11, "----------"}, {8, 13, "    -7"},
    {8, 14, "    rJ"},    {8, 15, "    L7"}, {8, 16, "     L"}, {8, 18, "   o-7"},     {8, 19, "     |"},
    {8, 20, "   o-<"},    {8, 21, "   o-<"}, {8, 22, "     |"},
};

}  // namespace

void show_tempo_help(screen::Console& con) { show_short_help(con, {18, 8, 62, 14}, tempo_help); }
void show_style_help(screen::Console& con) { show_short_help(con, {22, 10, 58, 13}, style_help); }
void show_octave_help(screen::Console& con) { show_short_help(con, {18, 10, 62, 13}, octave_help); }

namespace {

// The screen one topic of the help menu opens.
struct HelpTopic {
    screen::Rect box;
    std::span<const TextLine> lines;
    std::span<const ArtRow> art;
};

constexpr std::array<HelpTopic, 4> help_topics{{
    {.box = {4, 6, 76, 20}, .lines = translating_lines, .art = {}},
    {.box = {1, 1, 80, 25}, .lines = notes_lines, .art = notes_art},
    {.box = {1, 4, 79, 25}, .lines = duration_lines, .art = {}},
    {.box = {2, 4, 78, 25}, .lines = pauses_lines, .art = pauses_art},
}};

}  // namespace

void run_music_help_menu(screen::Console& con) {
    // The list's items: the topics in the order of help_topics, then Quit.
    static const std::array<std::string, help_topics.size() + 1> titles{
        "Translating Sheet Music", "Musical Notes and Octaves", "Duration of Notes", "Musical Pauses", "Quit"};
    const screen::PickListSettings settings{.x = 46, .y = 17};
    for (;;) {
        // A blank window only keeps what lies under the list.
        screen::open_window(con, {46, 17, 78, 23}, {Colour::black, Colour::black}, BoxStyle::blank);
        const screen::PickResult picked =
            screen::show_pick_list(con, settings, titles, static_cast<int>(titles.size()));
        screen::close_window(con);
        const auto topic = static_cast<std::size_t>(picked.item - 1);
        if (picked.item < 1 || topic >= help_topics.size()) return;  // Quit, Esc or the right button
        show_help_screen(con, help_topics[topic].box, help_topics[topic].lines, help_topics[topic].art);
    }
}

}  // namespace music
