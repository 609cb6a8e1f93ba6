/*
 * Tests the interpreter that turns bytes of ANSI art into a fixed grid of 80 × 25 cells plus a
 * final cursor, and the routine that copies such a render onto a console. Parameterised tables
 * cover cursor placement, colour selection and erasing. Single tests cover the blank start, glyphs
 * for control and high bytes, Ctrl-Z, sequences cut off at the end of the input, scrolling, and
 * the fuzz corpus. The helpers address cells with 1-based x and y, like the cursor the interpreter
 * reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/ansi_art.h"
#include "support/case_name.h"
#include "support/fuzz_corpus.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::attribute;
using screen::Colour;

using testing_support::screen_shows;

using screen::AnsiArtScreen;

// Copies the string into the byte vector the interpreter takes; bytes above 0x7F keep their bit
// pattern.
AnsiArtScreen render(const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return screen::render_ansi_art(bytes);
}

// Converts 1-based x and y to a row-major index, (y-1) × columns + (x-1). For example, (80, 25)
// gives 24 × 80 + 79 = 1999, the last of 2000 cells.
screen::Cell cell(const AnsiArtScreen& art, int x, int y) {
    return art.cells[static_cast<std::size_t>((y - 1) * screen::columns + (x - 1))];
}

// Reads columns x1 to x2 of row y, both ends inclusive.
std::string row_text(const AnsiArtScreen& art, int y, int x1, int x2) {
    std::string text;
    for (int x = x1; x <= x2; ++x) text.push_back(static_cast<char>(cell(art, x, y).ch));
    return text;
}

// 2000 characters fill all 80 × 25 cells exactly once.
const std::string every_cell_x(2000, 'x');
// The attribute of a fresh screen, which is also what a reset, empty SGR or 39;49 returns to, per
// the cases below.
constexpr std::uint8_t grey_on_black = 7;

// Where a character lands after the moves before it.
struct PlaceCase {
    std::string name;
    std::string text;  // ends by writing X
    int x;
    // x and y are the 1-based cell where the final X must appear; only that cell is checked.
    int y;
};

class AnsiArtPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(AnsiArtPlacement, PutsTheCharacterThere) {
    const AnsiArtScreen art = render(GetParam().text);
    EXPECT_EQ(cell(art, GetParam().x, GetParam().y).ch, 'X');
}

// Some expected cells, worked out. 10;10H then 3A gives row 7. 5;20H then 4D gives column 16. A
// tab after one character moves from column 2 to column 9, and after eight characters from 9 to
// 17. The huge row clamps to 25 instead of overflowing. After 80 characters the cursor is held on
// the row, so CR LF moves to row 2, not row 3. ESC before 7, 8 or c is closed off as its own
// literal because those are hex digits that would otherwise extend the \x1b escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiArtPlacement,
    testing::Values(
        PlaceCase{"first_cell", "X", 1, 1}, PlaceCase{"cursor_position", "\x1b[5;10HX", 10, 5},
        PlaceCase{"cursor_position_f", "\x1b[12;40fX", 40, 12},
        PlaceCase{"home_without_parameters", "abc\x1b[HX", 1, 1}, PlaceCase{"row_only", "abc\x1b[3HX", 1, 3},
        PlaceCase{"zero_counts_as_one", "\x1b[0;0HX", 1, 1},
        PlaceCase{"position_clamped_to_the_screen", "\x1b[99;99HX", 80, 25},
        PlaceCase{"huge_parameter_clamped", "\x1b[99999999999999999999;5HX", 5, 25},
        PlaceCase{"up", "\x1b[10;10H\x1b[3AX", 10, 7}, PlaceCase{"up_stops_at_the_top", "\x1b[2;10H\x1b[9AX", 10, 1},
        PlaceCase{"down_by_default_one", "\x1b[BX", 1, 2}, PlaceCase{"down_stops_at_the_bottom", "\x1b[40BX", 1, 25},
        PlaceCase{"right", "\x1b[10CX", 11, 1}, PlaceCase{"right_stops_at_column_80", "\x1b[200CX", 80, 1},
        PlaceCase{"left", "\x1b[5;20H\x1b[4DX", 16, 5}, PlaceCase{"left_stops_at_column_1", "\x1b[5;5H\x1b[9DX", 1, 5},
        PlaceCase{"save_and_restore", "\x1b[5;5H\x1b[s\x1b[20;1Habc\x1b[uX", 5, 5},
        PlaceCase{"dec_save_and_restore",
                  "\x1b[7;3H\x1b"
                  "7\x1b[1;1Habc\x1b"
                  "8X",
                  3, 7},
        PlaceCase{"restore_without_save_homes", "\x1b[9;9H\x1b[uX", 1, 1}, PlaceCase{"carriage_return", "abc\rX", 1, 1},
        PlaceCase{"line_feed_starts_a_new_line", "abc\nX", 1, 2}, PlaceCase{"crlf", "abc\r\nX", 1, 2},
        PlaceCase{"tab", "a\tX", 9, 1}, PlaceCase{"tab_from_a_tab_stop", "abcdefgh\tX", 17, 1},
        PlaceCase{"tab_stops_at_column_80", "\x1b[1;78H\tX", 80, 1}, PlaceCase{"backspace", "ab\bX", 2, 1},
        PlaceCase{"backspace_at_column_1", "\bX", 1, 1}, PlaceCase{"bell_ignored", "a\aX", 2, 1},
        PlaceCase{"wrap_after_column_80", std::string(80, 'a') + "X", 1, 2},
        PlaceCase{"crlf_after_a_full_row_adds_no_blank_row", std::string(80, 'a') + "\r\nX", 1, 2},
        PlaceCase{"private_sequence_dropped", "\x1b[?7hX", 1, 1},
        PlaceCase{"unknown_final_dropped", "\x1b[2;3zX", 1, 1},
        PlaceCase{"charset_designation_dropped", "\x1b(BX", 1, 1},
        PlaceCase{"other_escape_dropped",
                  "\x1b"
                  "cX",
                  1, 1},
        PlaceCase{"control_byte_breaks_a_sequence", "\x1b[3\r\nX", 1, 2},
        PlaceCase{"escape_restarts_a_sequence", "\x1b[3\x1b[4;4HX", 4, 4}),
    testing_support::case_name);

struct ColourCase {
    std::string name;
    std::string sgr;
    // The attribute expected in cell 1,1 after sgr and then X.
    std::uint8_t attr;
};

class AnsiArtColours : public testing::TestWithParam<ColourCase> {};

TEST_P(AnsiArtColours, GiveTheAttribute) { EXPECT_EQ(cell(render(GetParam().sgr + "X"), 1, 1).attr, GetParam().attr); }

// Code 33 gives brown unless bold is also set, and bold brightens the foreground. Code 5 sets the
// 0x80 bit, and 7 swaps foreground and background; for example, 34;47;7 gives grey on blue. The
// arguments after 38;5 and 48;2 are skipped, so their 1 and 5 do not act as bold or blink. With
// twenty zeros first, the 31 in 21st place has no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiArtColours,
    testing::Values(
        ColourCase{"default", "", grey_on_black},
        ColourCase{"red", "\x1b[31m", screen::attribute({Colour::red, Colour::black})},
        ColourCase{"yellow_is_brown", "\x1b[33m", screen::attribute({Colour::brown, Colour::black})},
        ColourCase{"bold_is_bright", "\x1b[1;33m", screen::attribute({Colour::yellow, Colour::black})},
        ColourCase{"background_blue", "\x1b[44m", screen::attribute({Colour::light_grey, Colour::blue})},
        ColourCase{"all_in_one", "\x1b[0;1;36;41m", screen::attribute({Colour::light_cyan, Colour::red})},
        ColourCase{"separate_sequences_add_up", "\x1b[32m\x1b[43m", screen::attribute({Colour::green, Colour::brown})},
        ColourCase{"blink_bit", "\x1b[5;35m",
                   static_cast<std::uint8_t>(0x80 | screen::attribute({Colour::magenta, Colour::black}))},
        ColourCase{"reverse", "\x1b[7m", screen::attribute({Colour::black, Colour::light_grey})},
        ColourCase{"reverse_of_colours", "\x1b[34;47;7m", screen::attribute({Colour::light_grey, Colour::blue})},
        ColourCase{"reset", "\x1b[1;5;31;42m\x1b[0m", grey_on_black},
        ColourCase{"empty_reset", "\x1b[1;31m\x1b[m", grey_on_black},
        ColourCase{"undo_bright_blink_reverse", "\x1b[1;5;7;31m\x1b[22;25;27m",
                   screen::attribute({Colour::red, Colour::black})},
        ColourCase{"default_colours", "\x1b[31;42m\x1b[39;49m", grey_on_black},
        ColourCase{"unknown_codes_ignored", "\x1b[32;4;38;100m", screen::attribute({Colour::green, Colour::black})},
        ColourCase{"extended_colours_passed_over", "\x1b[32;38;5;1;48;2;5;5;5m",
                   screen::attribute({Colour::green, Colour::black})},
        ColourCase{"many_parameters", "\x1b[0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;31m", grey_on_black}),
    testing_support::case_name);

// Erasing, after every cell has been written and the pen turned to red on a white
// ground; cells from (first_x, first_y) to (last_x, last_y) are blanked in those colours.
struct EraseCase {
    std::string name;
    std::string sequence;
    int first_x, first_y, last_x, last_y;
    // The cursor position expected after the erase; the erased span runs in reading order from
    // first to last, both ends inclusive.
    int cursor_x, cursor_y;
};

class AnsiArtErase : public testing::TestWithParam<EraseCase> {};

// Fills the screen with x in the default colours, moves to column 5 of row 3, and sets red on
// grey. It then checks all 2000 cells: those inside the span must be blanks in the pen's colours,
// and all others must be untouched.
TEST_P(AnsiArtErase, BlanksTheRangeInTheCurrentColours) {
    const EraseCase& c = GetParam();
    const AnsiArtScreen art = render(every_cell_x + "\x1b[3;5H\x1b[31;47m" + c.sequence);
    // Row-major indices make each span a single contiguous range. For example, (5, 3) is 2 × 80 +
    // 4 = 164, so J erases 164 to 1999: the rest of row 3 and every row below.
    const int first = (c.first_y - 1) * 80 + c.first_x - 1;
    const int last = (c.last_y - 1) * 80 + c.last_x - 1;
    for (int k = 0; k < 2000; ++k) {
        const bool erased = k >= first && k <= last;
        const screen::Cell expected = erased ? screen::Cell{' ', screen::attribute({Colour::red, Colour::light_grey})}
                                             : screen::Cell{'x', grey_on_black};
        // Stops at the first wrong cell and reports it as 1-based x,y.
        ASSERT_EQ(art.cells[static_cast<std::size_t>(k)], expected) << "cell " << k % 80 + 1 << "," << k / 80 + 1;
    }
    EXPECT_EQ(art.cursor_x, c.cursor_x);
    EXPECT_EQ(art.cursor_y, c.cursor_y);
}

// Only the whole-screen erase moves the cursor (home to 1,1); every other case leaves it at 5,3.
INSTANTIATE_TEST_SUITE_P(Cases, AnsiArtErase,
                         testing::Values(EraseCase{"screen_from_cursor", "\x1b[J", 5, 3, 80, 25, 5, 3},
                                         EraseCase{"screen_up_to_cursor", "\x1b[1J", 1, 1, 5, 3, 5, 3},
                                         EraseCase{"whole_screen_and_home", "\x1b[2J", 1, 1, 80, 25, 1, 1},
                                         EraseCase{"line_from_cursor", "\x1b[K", 5, 3, 80, 3, 5, 3},
                                         EraseCase{"line_up_to_cursor", "\x1b[1K", 1, 3, 5, 3, 5, 3},
                                         EraseCase{"whole_line", "\x1b[2K", 1, 3, 80, 3, 5, 3}),
                         testing_support::case_name);

TEST(AnsiArt, StartsBlankWithTheCursorAtTheTopLeft) {
    const AnsiArtScreen art = render("");
    for (const screen::Cell& c : art.cells) ASSERT_EQ(c, (screen::Cell{' ', grey_on_black}));
    EXPECT_EQ(art.cursor_x, 1);
    EXPECT_EQ(art.cursor_y, 1);
}

// Bytes the interpreter does not act on, both low controls and high bytes, are drawn as their own
// glyphs, one cell each, so eight bytes leave the cursor at column 9.
TEST(AnsiArt, DrawsControlAndHighBytesAsTheirGlyphs) {
    const AnsiArtScreen art = render("\x01\x10\x1f\x7f\xb0\xdb\xc9\xff");
    EXPECT_EQ(row_text(art, 1, 1, 8), "\x01\x10\x1f\x7f\xb0\xdb\xc9\xff");
    EXPECT_EQ(art.cursor_x, 9);
}

// Interpretation stops at byte 0x1A, so neither the erase nor CD takes effect, and the cursor
// stays just after B.
TEST(AnsiArt, CtrlZEndsTheText) {
    const AnsiArtScreen art = render("AB\x1a\x1b[2JCD");
    EXPECT_EQ(row_text(art, 1, 1, 4), "AB  ");
    EXPECT_EQ(art.cursor_x, 3);
}

// An escape cut off by the end of the input neither draws its bytes nor moves the cursor; the
// trace drops the ESC byte to keep the case name readable.
TEST(AnsiArt, ASequenceCutOffByTheEndOfTheFileDrawsNothing) {
    for (const std::string tail : {"\x1b", "\x1b[", "\x1b[1;3", "\x1b[?25", "\x1b("}) {
        SCOPED_TRACE(tail.substr(1));
        const AnsiArtScreen art = render("AB" + tail);
        EXPECT_EQ(row_text(art, 1, 1, 80), "AB" + std::string(78, ' '));
        EXPECT_EQ(art.cursor_x, 3);
        EXPECT_EQ(art.cursor_y, 1);
    }
}

// Writing the very last cell does not scroll: the first cell keeps F, and the cursor stays on
// 80,25.
TEST(AnsiArt, AFullScreenDoesNotScroll) {
    std::string text(every_cell_x);
    text.front() = 'F';
    text.back() = 'L';
    const AnsiArtScreen art = render(text);
    EXPECT_EQ(cell(art, 1, 1).ch, 'F');
    EXPECT_EQ(cell(art, 80, 25).ch, 'L');
    EXPECT_EQ(art.cursor_x, 80);
    EXPECT_EQ(art.cursor_y, 25);
}

TEST(AnsiArt, ANewLineBelowTheLastRowScrollsUp) {
    std::string text;
    for (int line = 1; line <= 26; ++line) text += "line " + std::to_string(line) + (line < 26 ? "\r\n" : "");
    const AnsiArtScreen art = render(text + "\x1b[44m\r\n");
    EXPECT_EQ(row_text(art, 1, 1, 6), "line 3");
    EXPECT_EQ(row_text(art, 24, 1, 7), "line 26");
    EXPECT_EQ(cell(art, 1, 25), (screen::Cell{' ', screen::attribute({Colour::light_grey, Colour::blue})}));
    EXPECT_EQ(art.cursor_y, 25);
}

// The 2001st character scrolls one row and lands at 1,25, with the former row 25 now showing as
// row 24.
TEST(AnsiArt, WritingPastTheLastCellScrolls) {
    const AnsiArtScreen art = render(every_cell_x + "Z");
    EXPECT_EQ(cell(art, 1, 25).ch, 'Z');
    EXPECT_EQ(row_text(art, 24, 1, 80), std::string(80, 'x'));
    EXPECT_EQ(art.cursor_x, 2);
}

// The console starts full of # in white on red. Every cell is replaced, including 80,25, which the
// art never wrote, and the console cursor ends where the art's cursor ended: after Hi at 3,2, that
// is 5,2.
TEST(AnsiArt, DrawsOverTheWholeConsoleAndPlacesTheCursor) {
    testing_support::TestMachine m;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) m.con.put(x, y, '#', screen::attribute({Colour::white, Colour::red}));
    const std::string text = "\x1b[2;3H\x1b[1;32mHi";
    screen::draw_ansi_art(m.con, std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 2, .text = {"  Hi  "}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 3, .top = 2, .colours = {"G"}, .legend = {{'G', {Colour::light_green, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 80, .top = 25, .text = {" "}, .colours = {"g"}, .legend = {{'g', grey_on_black}}}));
    EXPECT_EQ(m.con.cursor_x(), 5);
    EXPECT_EQ(m.con.cursor_y(), 2);
}

// Every input kept in the fuzz corpus goes through the interpreter as the fuzzer sends it.
TEST(AnsiArt, EveryInputOfTheFuzzCorpusRendersWithTheCursorOnTheScreen) {
    const auto corpus = testing_support::fuzz_corpus("corpus_ansi_art");
    // Requiring at least three inputs makes an empty or missing corpus fail instead of passing
    // with nothing checked.
    EXPECT_GE(corpus.size(), 3u);
    for (const auto& input : corpus) {
        SCOPED_TRACE(input.name);
        // Only the cursor bounds are checked, so any input is acceptable here as long as the
        // cursor ends on the screen.
        const AnsiArtScreen art = screen::render_ansi_art(input.bytes);
        EXPECT_GE(art.cursor_x, 1);
        EXPECT_LE(art.cursor_x, screen::columns);
        EXPECT_GE(art.cursor_y, 1);
        EXPECT_LE(art.cursor_y, screen::rows);
    }
}

}  // namespace
