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

void draw_first_title(screen::Console& con) {
    using screen::write_centred;
    screen::fill_area(con, 1, 1, 80, 25, 1, 0, 177);
    screen::draw_box(con, 12, 4, 68, 21, 14, 1, 7);
    screen::draw_box(con, 14, 5, 66, 7, 15, 4, 2);
    write_centred(con, 15, 65, 6, 15, 4, "O V A N T E R");
    write_centred(con, 13, 67, 9, 14, 1, "Version 3.1");
    write_centred(con, 13, 67, 11, 15, 1, "Write quizzes, typed-answer tests and");
    write_centred(con, 13, 67, 12, 15, 1, "multiple-choice tests, then take them,");
    write_centred(con, 13, 67, 13, 15, 1, "with tunes and spoken words of your own.");
    write_centred(con, 13, 67, 16, 11, 1, "Free software for the text screen");
    write_centred(con, 13, 67, 19, 7, 1, "Press a key or a mouse button to go on");
}

void draw_second_title_artwork(screen::Console& con) {
    const std::uint8_t attr = screen::colour(15, 1);
    draw_block_letters(con, 7, 5, attr);
    using screen::write_centred;
    write_centred(con, 1, 80, 15, 15, 1, "Q U E S T I O N   S E T S");
    write_centred(con, 1, 80, 17, 15, 1, "for authors who ask and players who answer");
    write_centred(con, 1, 80, 19, 15, 1, "Version 3.1");
    write_centred(con, 1, 80, 21, 15, 1, "Press a key or a mouse button to go on");
}

}  // namespace app
