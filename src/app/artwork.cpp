#include "app/artwork.h"

#include <array>
#include <string_view>

#include "screen/draw.h"

namespace app {

namespace {

constexpr std::uint8_t full_block = 219;
constexpr std::uint8_t light_shade = 176;

// Block letters, 8 columns by 7 rows; '#' is a solid cell.
constexpr int letter_width = 8;
constexpr int letter_height = 7;
constexpr int letter_gap = 2;
using Letter = std::array<std::string_view, letter_height>;

constexpr Letter letter_o{" ###### ", "##    ##", "##    ##", "##    ##", "##    ##", "##    ##", " ###### "};
constexpr Letter letter_v{"##    ##", "##    ##", "##    ##", "##    ##", " ##  ## ", "  ####  ", "   ##   "};
constexpr Letter letter_a{"  ####  ", " ##  ## ", "##    ##", "########", "##    ##", "##    ##", "##    ##"};
constexpr Letter letter_n{"##    ##", "###   ##", "####  ##", "## ## ##", "##  ####", "##   ###", "##    ##"};
constexpr Letter letter_t{"########", "   ##   ", "   ##   ", "   ##   ", "   ##   ", "   ##   ", "   ##   "};
constexpr Letter letter_e{"########", "##      ", "##      ", "######  ", "##      ", "##      ", "########"};
constexpr Letter letter_r{"####### ", "##    ##", "##    ##", "####### ", "##  ##  ", "##   ## ", "##    ##"};
constexpr std::array<const Letter*, 7> product_name{&letter_o, &letter_v, &letter_a, &letter_n,
                                                   &letter_t, &letter_e, &letter_r};

bool solid(int column, int row) {
    const int pitch = letter_width + letter_gap;
    if (column < 0 || row < 0 || row >= letter_height) return false;
    const auto index = static_cast<std::size_t>(column / pitch);
    const int within = column % pitch;
    if (index >= product_name.size() || within >= letter_width) return false;
    return (*product_name[index])[static_cast<std::size_t>(row)][static_cast<std::size_t>(within)] == '#';
}

// Draws the block letters with a light shade falling to their lower right.
void draw_block_letters(screen::Console& con, int left, int top, std::uint8_t attr) {
    const int width = static_cast<int>(product_name.size()) * (letter_width + letter_gap) - letter_gap;
    for (int row = 0; row <= letter_height; ++row)
        for (int column = 0; column <= width; ++column) {
            if (solid(column, row))
                con.put(left + column, top + row, full_block, attr);
            else if (solid(column - 1, row - 1))
                con.put(left + column, top + row, light_shade, attr);
        }
}

}  // namespace

void write_centred_lines(screen::Console& con, int x1, int x2, int bg, std::span<const CentredLine> lines) {
    for (const CentredLine& line : lines) screen::write_centred(con, x1, x2, line.row, line.fg, bg, line.text);
}

void draw_first_title(screen::Console& con) {
    static constexpr CentredLine lines[] = {
        {9, 14, "Version 3.1"},
        {11, 15, "Write quizzes, typed-answer tests and"},
        {12, 15, "multiple-choice tests, then take them,"},
        {13, 15, "with tunes and spoken words of your own."},
        {16, 11, "Free software for the text screen"},
        {19, 7, "Press a key or a mouse button to go on"},
    };
    screen::fill_area(con, 1, 1, 80, 25, 1, 0, 177);
    screen::draw_box(con, 12, 4, 68, 21, 14, 1, 7);
    screen::draw_box(con, 14, 5, 66, 7, 15, 4, 2);
    screen::write_centred(con, 15, 65, 6, 15, 4, "O V A N T E R");
    write_centred_lines(con, 13, 67, 1, lines);
}

void draw_second_title_artwork(screen::Console& con) {
    static constexpr CentredLine lines[] = {
        {15, 15, "Q U E S T I O N   S E T S"},
        {17, 15, "for authors who ask and players who answer"},
        {19, 15, "Version 3.1"},
        {21, 15, "Press a key or a mouse button to go on"},
    };
    draw_block_letters(con, 7, 5, screen::colour(15, 1));
    write_centred_lines(con, 1, 80, 1, lines);
}

}  // namespace app
