/*
 * Checks the writer that turns an 80×25 grid of character-and-attribute cells plus a cursor state
 * into terminal text. The first render, or the first after invalidate or a new origin, clears and
 * draws every row; later renders compare with the screen last shown and send only changed runs,
 * colour changes and cursor steps, so the writer keeps the shown cells, the current colour and the
 * cursor between calls. Tables cover the attribute-to-SGR mapping per colour mode, choosing a mode
 * from NO_COLOR and the terminal description, glyph sets and cursor shapes.
 */
#include "platform/terminal/terminal_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include "support/case_name.h"

namespace {

using platform::Cell;
using platform::CellGrid;
using platform::ColourMode;
using platform::CursorShape;
using platform::CursorState;
using platform::TerminalWriter;
using platform::WriterOptions;
using testing_support::PrintTo;

constexpr CursorState hidden{0, 0, CursorShape::off};

// Row-major index into the 80-column grid; column 10 of row 4 is cell 330.
Cell& at(CellGrid& cells, int column, int row) { return cells[static_cast<std::size_t>(row * 80 + column)]; }

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// Counts only full positions with a row and a column; the bare home of a clear and relative steps
// are not counted.
int cursor_moves(const std::string& out) {
    static const std::regex cup("\x1b\\[[0-9]+;[0-9]+H");
    return static_cast<int>(std::distance(std::sregex_iterator(out.begin(), out.end(), cup), std::sregex_iterator()));
}

// A writer that has already shown a blank screen with the cursor hidden.
struct Shown {
    // Renders the blank grid once, so a test's next render shows only its own changes.
    explicit Shown(WriterOptions options = {}) : writer(options) { writer.render(cells, hidden); }
    TerminalWriter writer;
    CellGrid cells{};
};

TEST(TerminalWriter, FirstRenderClearsAndDrawsEveryRow) {
    TerminalWriter writer;
    const CellGrid cells{};
    const std::string out = writer.render(cells, hidden);
    // Reset, home and clear come first, so nothing of the terminal's old contents or colour
    // survives.
    EXPECT_TRUE(out.starts_with("\x1b[0m\x1b[H\x1b[2J"));
    EXPECT_EQ(cursor_moves(out), 25);  // one per row, none for a hidden cursor
    EXPECT_EQ(count(out, "\x1b[0;37;40m"), 1);
    EXPECT_EQ(count(out, " "), 2000);
    EXPECT_NE(out.find("\x1b[?25l"), std::string::npos);
}

TEST(TerminalWriter, NothingChangedWritesNothing) {
    Shown shown;
    EXPECT_EQ(shown.writer.render(shown.cells, hidden), "");
}

TEST(TerminalWriter, OnlyChangedCellsWithOneMovePerRun) {
    Shown shown;
    CellGrid cells = shown.cells;
    for (int c = 10; c < 13; ++c) at(cells, c, 4) = {'A', 7};
    // Row 4, column 10 goes out as 5;11, counted from one; after AAA the terminal cursor is at
    // column 13, so B at 20 is seven steps right.
    at(cells, 20, 4) = {'B', 7};
    at(cells, 0, 24) = {'C', 7};
    // Along the row the next run is a step right; another row is a move of its own.
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[5;11HAAA\x1b[7CB\x1b[25;1HC");
}

TEST(TerminalWriter, ShowsTheScreenCentredInALargerTerminal) {
    Shown shown;
    shown.writer.set_origin(platform::centred_origin({120, 40}));  // 20 columns, 7 rows in
    const std::string redrawn = shown.writer.render(shown.cells, hidden);
    EXPECT_TRUE(redrawn.starts_with("\x1b[0m\x1b[H\x1b[2J")) << "a new origin draws everything anew";
    // The top-left cell lands at row 7+1 = 8, column 20+1 = 21.
    EXPECT_NE(redrawn.find("\x1b[8;21H"), std::string::npos);
    CellGrid cells = shown.cells;
    at(cells, 0, 24) = {'C', 7};
    // Row 24 maps to 24+7+1 = 32; the origin is unchanged, so only this cell is sent.
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[32;21HC");
}

TEST(TerminalWriter, CentringOriginOfEachTerminalSize) {
    EXPECT_EQ(platform::centred_origin({80, 25}), (platform::ScreenOrigin{0, 0}));
    // Half the spare columns and rows, rounded down: 81×26 leaves one of each, halving to 0, while
    // 200×60 gives 120/2 = 60 and 35/2 = 17.
    EXPECT_EQ(platform::centred_origin({81, 26}), (platform::ScreenOrigin{0, 0}));
    EXPECT_EQ(platform::centred_origin({200, 60}), (platform::ScreenOrigin{60, 17}));
    EXPECT_EQ(platform::centred_origin({0, 0}), (platform::ScreenOrigin{0, 0}));  // size unknown
}

TEST(TerminalWriter, ColourChangesOnlyWhereTheAttributeChanges) {
    Shown shown;
    CellGrid cells = shown.cells;
    // Attributes are DOS text attributes: foreground in the low four bits, background in the next
    // three, blink in the top bit.
    at(cells, 0, 0) = {'a', 0x1e};
    at(cells, 1, 0) = {'b', 0x1e};
    at(cells, 2, 0) = {'c', 0x4f};
    at(cells, 3, 0) = {'d', 0x4f};
    at(cells, 5, 0) = {'e', 0x4f};  // a new run keeps the colour already set
    // Runs of equal attribute share one colour sequence: 0x1e for ab, 0x4f for cd, and e keeps
    // 0x4f after a one-column step.
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[1;1H\x1b[0;93;44mab\x1b[0;97;41mcd\x1b[Ce");
}

struct ColourCase {
    ColourMode mode;
    std::uint8_t attr;
    const char* sgr;
};

const char* mode_name(ColourMode mode) {
    switch (mode) {
        case ColourMode::bright16: return "Bright16";
        case ColourMode::bold8: return "Bold8";
        case ColourMode::mono: return "Mono";
    }
    return "Unknown";
}

// "Bright16Attr1E"
std::string case_name_of(const ColourCase& c) {
    char attr[8];
    std::snprintf(attr, sizeof attr, "%02X", c.attr);
    return std::string(mode_name(c.mode)) + "Attr" + attr;
}

class ColourModes : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourModes, MapDosColours) { EXPECT_EQ(platform::sgr_for(GetParam().attr, GetParam().mode), GetParam().sgr); }

// In bright16 a foreground with bit 3 set uses 90 plus the base, so 0x58 gives 90 on 45; DOS
// colour order differs from SGR order, so DOS 1 is 34 and DOS 6 is 33. Bold8 writes a bright
// foreground as 1 plus the base; blink adds 5. In these mono rows a bright foreground gives 1,
// backgrounds 3 and 7 give reverse.
INSTANTIATE_TEST_SUITE_P(
    Table, ColourModes,
    ::testing::Values(ColourCase{ColourMode::bright16, 0x07, "\x1b[0;37;40m"},
                      ColourCase{ColourMode::bright16, 0x1e, "\x1b[0;93;44m"},    // yellow on blue
                      ColourCase{ColourMode::bright16, 0x4f, "\x1b[0;97;41m"},    // white on red
                      ColourCase{ColourMode::bright16, 0x36, "\x1b[0;33;46m"},    // brown on cyan
                      ColourCase{ColourMode::bright16, 0x58, "\x1b[0;90;45m"},    // dark grey on magenta
                      ColourCase{ColourMode::bright16, 0x21, "\x1b[0;34;42m"},    // blue on green
                      ColourCase{ColourMode::bright16, 0x9c, "\x1b[0;91;44;5m"},  // blinking light red on blue
                      ColourCase{ColourMode::bold8, 0x1e, "\x1b[0;1;33;44m"},
                      ColourCase{ColourMode::bold8, 0x07, "\x1b[0;37;40m"},
                      ColourCase{ColourMode::bold8, 0xf0, "\x1b[0;30;47;5m"},
                      ColourCase{ColourMode::mono, 0x07, "\x1b[0m"}, ColourCase{ColourMode::mono, 0x0f, "\x1b[0;1m"},
                      ColourCase{ColourMode::mono, 0x1e, "\x1b[0;1m"},  // dark background: bold only
                      ColourCase{ColourMode::mono, 0x70, "\x1b[0;7m"},  // grey background: reverse
                      ColourCase{ColourMode::mono, 0x3f, "\x1b[0;1;7m"},
                      ColourCase{ColourMode::mono, 0xb1, "\x1b[0;7;5m"},
                      ColourCase{ColourMode::mono, 0xa1, "\x1b[0;5m"}),
    testing_support::case_name);

TEST(TerminalWriter, MonoSkipsChangesThatLookTheSame) {
    Shown shown({ColourMode::mono});
    CellGrid cells = shown.cells;
    at(cells, 0, 0) = {'a', 0x07};
    at(cells, 1, 0) = {'b', 0x01};  // blue on black looks like grey on black
    // 0x12 is green on blue, neither bright nor on a reversed background, so like 0x07 and 0x01 it
    // maps to plain text and no colour sequence is sent.
    at(cells, 2, 0) = {'c', 0x12};
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[1;1Habc");
}

// no_color is the NO_COLOR value, null when unset; colours is the description's colour count,
// absent when it gives none.
struct ModeChoice {
    const char* no_color;
    const char* term;
    std::optional<int> colours;
    ColourMode mode;
};

// The terminal's name, "NoColor" or "EmptyNoColor" behind it when NO_COLOR is set.
std::string case_name_of(const ModeChoice& c) {
    std::string name = c.term;
    // Parameter names in gtest may hold only letters, digits and underscores, so xterm-256color
    // becomes xterm_256color.
    std::replace(name.begin(), name.end(), '-', '_');
    if (c.no_color) name += *c.no_color ? "_NoColor" : "_EmptyNoColor";
    return name;
}

class ChooseColourMode : public ::testing::TestWithParam<ModeChoice> {};

TEST_P(ChooseColourMode, FromEnvironmentAndDescription) {
    const ModeChoice& c = GetParam();
    EXPECT_EQ(platform::choose_colour_mode(c.no_color, c.term, c.colours), c.mode);
}

// A non-empty NO_COLOR forces mono; an empty one is ignored. With 8 colours linux gets bold8 but
// screen gets bright16, and with no count xterm keeps bright16 while dumb drops to mono, so the
// name counts as well.
INSTANTIATE_TEST_SUITE_P(Table, ChooseColourMode,
                         ::testing::Values(ModeChoice{nullptr, "xterm-256color", 256, ColourMode::bright16},
                                           ModeChoice{nullptr, "screen", 8, ColourMode::bright16},
                                           ModeChoice{nullptr, "tmux-256color", 256, ColourMode::bright16},
                                           ModeChoice{nullptr, "rxvt-unicode", 88, ColourMode::bright16},
                                           ModeChoice{nullptr, "xterm", std::nullopt, ColourMode::bright16},
                                           ModeChoice{nullptr, "linux", 8, ColourMode::bold8},
                                           ModeChoice{nullptr, "vt220", 0, ColourMode::mono},
                                           ModeChoice{nullptr, "dumb", std::nullopt, ColourMode::mono},
                                           ModeChoice{"1", "xterm-256color", 256, ColourMode::mono},
                                           ModeChoice{"", "xterm-256color", 256, ColourMode::bright16}),
                         testing_support::case_name);

TEST(TerminalWriter, NoCellValueReachesTheTerminalAsAControlByte) {
    for (const auto glyphs : {platform::GlyphSet::utf8, platform::GlyphSet::ascii}) {
        TerminalWriter writer({ColourMode::bright16, glyphs});
        CellGrid cells{};
        // The first 256 cells, rows 0 to 2 and 16 cells of row 3, get every byte as both character
        // and attribute.
        for (int i = 0; i < 256; ++i)
            cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
        const std::string out = writer.render(cells, hidden);
        // Take out the escape sequences the writer itself makes; no control byte remains.
        const std::string text = std::regex_replace(out, std::regex("\x1b\\[[0-9;?]*[A-Za-z]"), "");
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << int(byte);
            if (glyphs == platform::GlyphSet::ascii) {
                EXPECT_LT(byte, 0x80);
            }
        }
    }
}

TEST(TerminalWriter, CursorMoveShapeAndVisibility) {
    Shown shown;
    // Column 4, row 2 is sent as 3;5, then the shape and the show sequence; the identical second
    // render is empty because position, shape and visibility are remembered.
    EXPECT_EQ(shown.writer.render(shown.cells, {4, 2, CursorShape::normal}), "\x1b[3;5H\x1b[3 q\x1b[?25h");
    EXPECT_EQ(shown.writer.render(shown.cells, {4, 2, CursorShape::normal}), "");
    EXPECT_EQ(shown.writer.render(shown.cells, {5, 2, CursorShape::normal}), "\x1b[C");
    EXPECT_EQ(shown.writer.render(shown.cells, {5, 2, CursorShape::full}), "\x1b[1 q");
    EXPECT_EQ(shown.writer.render(shown.cells, {5, 2, CursorShape::half}), "\x1b[5 q");
    EXPECT_EQ(shown.writer.render(shown.cells, {5, 2, CursorShape::off}), "\x1b[?25l");
    EXPECT_EQ(shown.writer.render(shown.cells, {5, 2, CursorShape::off}), "");
}

TEST(TerminalWriter, CursorReturnsAfterCellsAreDrawn) {
    Shown shown;
    shown.writer.render(shown.cells, {0, 0, CursorShape::normal});
    CellGrid cells = shown.cells;
    at(cells, 40, 10) = {'x', 7};
    // After x at column 40 of row 10 the terminal cursor sits at column 41, so a full move takes
    // it back to 1;1.
    EXPECT_EQ(shown.writer.render(cells, {0, 0, CursorShape::normal}), "\x1b[11;41Hx\x1b[1;1H");
}

// What typing in a field costs: the cell under the cursor changes and the cursor moves
// one to the right, so the character goes out alone; cursor moves along the row are
// steps, not positions.
struct StepCase {
    const char* name;
    int from_column;  // the cursor on row 5, in a field of 'f' cells in 0x70
    int to_column;
    const char* typed;  // written at column `at`, in the field's colour; "" for none
    int at;
    std::string bytes;
};

class CursorSteps : public ::testing::TestWithParam<StepCase> {};

// The field's colour is the last one drawn, so no case needs a colour sequence.
TEST_P(CursorSteps, SendOnlyWhatChanged) {
    const StepCase& c = GetParam();
    Shown shown;
    CellGrid cells = shown.cells;
    for (int column = 10; column < 70; ++column) at(cells, column, 4) = {'f', 0x70};
    shown.writer.render(cells, {c.from_column, 4, CursorShape::normal});
    if (*c.typed != '\0') at(cells, c.at, 4).ch = static_cast<std::uint8_t>(*c.typed);
    EXPECT_EQ(shown.writer.render(cells, {c.to_column, 4, CursorShape::normal}), c.bytes);
}

// Writing x at 20 moves the terminal cursor to 21 by itself, so nothing else is sent; if the
// cursor stays, a backspace steps back. Erasing at 20 from 21 is backspace, blank, backspace. For
// x at 40 from 20: twenty steps right, x leaves the cursor at 41, twenty steps left reach 21.
INSTANTIATE_TEST_SUITE_P(Cases, CursorSteps,
                         ::testing::Values(StepCase{"TypedCharacterGoesAlone", 20, 21, "x", 20, "x"},
                                           StepCase{"TypedCharacterAtTheFieldsEndGoesAlone", 69, 70, "x", 69, "x"},
                                           StepCase{"CharacterWithoutAMoveStepsBack", 20, 20, "x", 20, "x\b"},
                                           StepCase{"OneLeftIsABackspace", 20, 19, "", 0, "\b"},
                                           StepCase{"OneRightIsCuf", 20, 21, "", 0, "\x1b[C"},
                                           StepCase{"FurtherRightCountsTheColumns", 20, 27, "", 0, "\x1b[7C"},
                                           StepCase{"FurtherLeftCountsTheColumns", 20, 11, "", 0, "\x1b[9D"},
                                           StepCase{"BackspaceOverTheLastCharacter", 21, 20, " ", 20, "\b \b"},
                                           StepCase{"AChangeElsewhereOnTheRow", 20, 21, "x", 40, "\x1b[20Cx\x1b[20D"}),
                         testing_support::case_name);

TEST(TerminalWriter, AnotherColourIsSetBeforeTheTypedCharacter) {
    Shown shown;
    CellGrid cells = shown.cells;
    at(cells, 3, 3) = {'f', 0x70};
    at(cells, 40, 3) = {'g', 0x1e};
    shown.writer.render(cells, {3, 3, CursorShape::normal});
    at(cells, 3, 3) = {'x', 0x70};
    // The last drawn cell, g in 0x1e, left that colour current, so x in 0x70 first needs black on
    // grey, 30 and 47.
    EXPECT_EQ(shown.writer.render(cells, {4, 3, CursorShape::normal}), "\x1b[0;30;47mx");
}

TEST(TerminalWriter, PastTheLastColumnTheCursorIsPlacedAnew) {
    Shown shown;
    CellGrid cells = shown.cells;
    shown.writer.render(cells, {79, 2, CursorShape::normal});
    at(cells, 79, 2) = {'z', 7};
    // The terminal may hold the cursor on the last column or wrap: a full move follows.
    EXPECT_EQ(shown.writer.render(cells, {79, 2, CursorShape::normal}), "z\x1b[3;80H");
}

TEST(TerminalWriter, AfterARepaintTheCursorIsPlacedAnew) {
    Shown shown;
    shown.writer.render(shown.cells, {4, 2, CursorShape::normal});
    // invalidate also forgets the cursor, so the repaint sends its position, shape and visibility
    // again.
    shown.writer.invalidate();
    const std::string out = shown.writer.render(shown.cells, {4, 2, CursorShape::normal});
    EXPECT_TRUE(out.ends_with("\x1b[3;5H\x1b[3 q\x1b[?25h")) << out;
}

TEST(TerminalWriter, LinuxConsoleCursorShapes) {
    Shown shown({ColourMode::bold8, platform::GlyphSet::utf8, platform::CursorStyle::linux_console});
    EXPECT_EQ(shown.writer.render(shown.cells, {0, 0, CursorShape::half}), "\x1b[1;1H\x1b[?4c\x1b[?25h");
}

TEST(TerminalWriter, InvalidateRepaintsEverything) {
    Shown shown;
    shown.writer.invalidate();
    const std::string out = shown.writer.render(shown.cells, hidden);
    EXPECT_TRUE(out.starts_with("\x1b[0m\x1b[H\x1b[2J"));
    EXPECT_EQ(cursor_moves(out), 25);
}

TEST(TerminalWriter, WideAmbiguousGlyphsArePositionedOneByOne) {
    Shown shown({ColourMode::bright16, platform::GlyphSet::utf8, platform::CursorStyle::decscusr, true});
    CellGrid cells = shown.cells;
    at(cells, 0, 0) = {205, 7};
    at(cells, 1, 0) = {205, 7};
    at(cells, 2, 0) = {'a', 7};
    at(cells, 3, 0) = {'b', 7};
    // With the last option true, each cell after a 205 gets its own full position, so a is placed
    // at column 3 whatever width the terminal gave the glyph; b then follows a with no move.
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[1;1H\xe2\x95\x90\x1b[1;2H\xe2\x95\x90\x1b[1;3Hab");
}

TEST(TerminalWriter, AsciiFallbackGlyphs) {
    Shown shown({ColourMode::bright16, platform::GlyphSet::ascii});
    CellGrid cells = shown.cells;
    const std::uint8_t box[] = {201, 205, 187, 186, 178, 130, 0};
    for (int i = 0; i < 7; ++i) at(cells, i, 0) = {box[i], 7};
    at(cells, 7, 0) = {'z', 7};
    // Each of the seven values comes out as one ASCII byte, the final 0 as a space, so the eight
    // cells need no moves between them.
    EXPECT_EQ(shown.writer.render(cells, hidden), "\x1b[1;1H+=+|#e z");
}

}  // namespace
