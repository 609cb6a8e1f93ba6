/*
 * Draws the two title screens from fixed text and block-letter data. The first title covers the
 * page with a shaded pattern and stacks two framed text windows, the name box over the larger one.
 * The second spells the product name in block letters read from character grids: solid() maps each
 * cell to a letter and a row of it, and draw_block_letters paints the solid cells and a shade
 * beside them.
 */
#include "app/artwork.h"

#include <array>
#include <string_view>

#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/text_window.h"

namespace app {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Character codes written to the console for a letter's solid cell and for its shade.
constexpr std::uint8_t full_block = 219;
constexpr std::uint8_t light_shade = 176;

// Block letters, 8 columns by 7 rows; '#' is a solid cell.
constexpr int letter_width = 8;
constexpr int letter_height = 7;
// Blank columns between letters; a letter and its gap together make a pitch of 10 columns.
constexpr int letter_gap = 2;
using Letter = std::array<std::string_view, letter_height>;

constexpr Letter letter_o{" ###### ", "##    ##", "##    ##", "##    ##", "##    ##", "##    ##", " ###### "};
constexpr Letter letter_v{"##    ##", "##    ##", "##    ##", "##    ##", " ##  ## ", "  ####  ", "   ##   "};
constexpr Letter letter_a{"  ####  ", " ##  ## ", "##    ##", "########", "##    ##", "##    ##", "##    ##"};
constexpr Letter letter_n{"##    ##", "###   ##", "####  ##", "## ## ##", "##  ####", "##   ###", "##    ##"};
constexpr Letter letter_t{"########", "   ##   ", "   ##   ", "   ##   ", "   ##   ", "   ##   ", "   ##   "};
constexpr Letter letter_e{"########", "##      ", "##      ", "######  ", "##      ", "##      ", "########"};
constexpr Letter letter_r{"####### ", "##    ##", "##    ##", "####### ", "##  ##  ", "##   ## ", "##    ##"};
// The letters in screen order; there are 7 of them, so the whole name is 7 * 10 - 2 = 68 columns
// wide.
constexpr std::array<const Letter*, 7> product_name{&letter_o, &letter_v, &letter_a, &letter_n,
                                                    &letter_t, &letter_e, &letter_r};

// Whether a cell, counted from the top left of the first letter, is solid. For example, column 23
// falls in letter 2 (A) at column 3 within it, and A's top row "  ####  " has '#' there, so that
// cell is solid. Columns 8 and 9 of each pitch are gap. Anything outside the letters, including
// the negative coordinates that the shade test passes in, is not solid.
bool solid(int column, int row) {
    const int pitch = letter_width + letter_gap;
    if (column < 0 || row < 0 || row >= letter_height) return false;
    const auto index = static_cast<std::size_t>(column / pitch);
    const int within = column % pitch;
    if (index >= product_name.size() || within >= letter_width) return false;
    return (*product_name[index])[static_cast<std::size_t>(row)][static_cast<std::size_t>(within)] == '#';
}

// Draws the block letters with a light shade falling to their lower right.
void draw_block_letters(screen::Console& con, int left, int top, screen::Colours colours) {
    const std::uint8_t attr = screen::attribute(colours);
    const int width = static_cast<int>(product_name.size()) * (letter_width + letter_gap) - letter_gap;
    // The loops run one row and one column past the letters so that the shade of the bottom row
    // and of the last column still lands. Cells that are neither solid nor shaded are left as they
    // were.
    for (int row = 0; row <= letter_height; ++row)
        for (int column = 0; column <= width; ++column) {
            if (solid(column, row)) con.put(left + column, top + row, full_block, attr);
            else if (solid(column - 1, row - 1)) con.put(left + column, top + row, light_shade, attr);
        }
}

}  // namespace

void draw_first_title(screen::Console& con) {
    static constexpr screen::TextLine name_line[] = {{0, 6, "O V A N T E R"}};
    static constexpr screen::TextLine lines[] = {
        {0, 9, screen::version_line, Colour::yellow},
        {0, 11, "Write quizzes, typed-answer tests and"},
        {0, 12, "multiple-choice tests, then take them,"},
        {0, 13, "with tunes and spoken words of your own."},
        {0, 16, "Free software for the text screen", Colour::light_cyan},
        {0, 19, "Press a key or a mouse button to go on", Colour::light_grey},
    };
    // Covers all 80 x 25 cells with character 177 before the windows, so the page needs no
    // clearing first.
    screen::fill_area(con, {1, 1, 80, 25}, {Colour::blue, Colour::black}, 177);
    screen::draw_text_window(con, {.left = 12,
                                   .top = 4,
                                   .right = 68,
                                   .bottom = 21,
                                   .frame_fg = Colour::yellow,
                                   .bg = Colour::blue,
                                   .box = BoxStyle::shadowed_double,
                                   .text_fg = Colour::white,
                                   .lines = lines});
    // Drawn after the larger window so that the name box sits on top of its upper rows.
    screen::draw_text_window(con, {.left = 14,
                                   .top = 5,
                                   .right = 66,
                                   .bottom = 7,
                                   .frame_fg = Colour::white,
                                   .bg = Colour::red,
                                   .box = BoxStyle::double_line,
                                   .text_fg = Colour::white,
                                   .lines = name_line});
}

void draw_second_title_artwork(screen::Console& con) {
    static constexpr screen::TextLine lines[] = {
        {0, 15, "Q U E S T I O N   S E T S"},
        {0, 17, "for authors who ask and players who answer"},
        {0, 19, screen::version_line},
        {0, 21, "Press a key or a mouse button to go on"},
    };
    // The letters and their shade take columns 7 to 75 and rows 5 to 12, above the text lines that
    // start at row 15.
    draw_block_letters(con, 7, 5, {Colour::white, Colour::blue});
    screen::write_text_lines(con, lines, 1, 80, {Colour::white, Colour::blue});
}

}  // namespace app
