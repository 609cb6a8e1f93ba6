/*
 * Interprets a stream of ANSI art bytes into an 80 x 25 grid of cells without sending anything to
 * the terminal. A small state machine in AnsiArtInterpreter reads each byte as text, as the byte
 * after ESC, as part of a dropped intermediate run, or as part of a CSI sequence whose numbers
 * collect in Parameters. SGR codes go to a Pen, which turns the current colours into a cell
 * attribute. The cursor, a pending wrap and the saved cursor live in the interpreter.
 * render_ansi_art runs one interpreter over the bytes, and draw_ansi_art copies its grid onto a
 * Console.
 */
#include "screen/ansi_art.h"

#include <algorithm>
#include <array>

#include "screen/colours.h"

namespace screen {

namespace {

constexpr std::uint8_t esc = 27;
constexpr std::uint8_t bell = 7;
constexpr std::uint8_t end_of_text = 26;  // Ctrl-Z
constexpr int tab_width = 8;
constexpr int most_parameters = 16;
constexpr int largest_parameter = 9999;
constexpr Colour default_foreground = Colour::light_grey;
constexpr Colour default_background = Colour::black;
// A colour's bright twin is eight further on.
constexpr int bright_step = 8;

// ANSI colour numbers (black, red, green, yellow, blue, magenta, cyan, white) as the
// screen's colours that show them.
constexpr std::array<Colour, 8> ansi_colour{Colour::black, Colour::red,     Colour::green, Colour::brown,
                                            Colour::blue,  Colour::magenta, Colour::cyan,  Colour::light_grey};

// The colours that SGR sequences set.
struct Pen {
    Colour foreground = default_foreground;
    Colour background = default_background;
    bool bright = false;
    bool blink = false;
    bool reverse = false;

    // Reverse swaps the pair before brightness is added, and only the foreground is brightened, by
    // moving eight colours on: ANSI 33 maps to brown (6), and with code 1 to 6 + 8 = 14, yellow.
    std::uint8_t attribute() const {
        const Colour fg = reverse ? background : foreground;
        const Colour bg = reverse ? foreground : background;
        return screen::attribute(
            {.fg = colour_number(static_cast<int>(fg) + (bright ? bright_step : 0)), .bg = bg, .blinking = blink});
    }

    void apply(int code) {
        if (code == 0) *this = Pen{};
        else if (code == 1) bright = true;
        else if (code == 5 || code == 6) blink = true;
        else if (code == 7) reverse = true;
        else if (code == 22) bright = false;
        else if (code == 25) blink = false;
        else if (code == 27) reverse = false;
        else if (code >= 30 && code <= 37) foreground = ansi_colour[static_cast<std::size_t>(code - 30)];
        else if (code == 39) foreground = default_foreground;
        else if (code >= 40 && code <= 47) background = ansi_colour[static_cast<std::size_t>(code - 40)];
        else if (code == 49) background = default_background;
    }
};

// The parameters of one control sequence: numbers separated by ";", an empty one 0.
struct Parameters {
    std::array<int, most_parameters> values{};
    // A sequence has one parameter even before any ";", so ESC[m reads as the single parameter 0,
    // a reset.
    int count = 1;
    // Parameters after the last one kept are passed over.
    bool full = false;
    // A private marker or an intermediate byte: a sequence this screen does not know.
    bool unknown = false;

    int operator[](int k) const { return k < count ? values[static_cast<std::size_t>(k)] : 0; }
    // A count or a position: missing or 0 mean 1.
    int at_least_one(int k) const { return std::max((*this)[k], 1); }

    void add(std::uint8_t byte) {
        if (byte >= '0' && byte <= '9') {
            if (full) return;
            int& value = values[static_cast<std::size_t>(count - 1)];
            // Saturating at largest_parameter keeps value * 10 within int range however many
            // digits come.
            value = std::min(value * 10 + (byte - '0'), largest_parameter);
        } else if (byte == ';') {
            // Past the sixteenth parameter, full is set and further digits are ignored.
            if (count < most_parameters) ++count;
            else full = true;
        } else {
            // A byte such as '?' or ' ' marks the sequence unknown; it is still read to its final
            // byte and then dropped.
            unknown = true;
        }
    }
};

class AnsiArtInterpreter {
public:
    AnsiArtInterpreter() { art_.cells.fill(Cell{' ', pen_.attribute()}); }

    AnsiArtScreen run(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            if (byte == end_of_text) break;
            take(byte);
        }
        art_.cursor_x = x_ + 1;
        art_.cursor_y = y_ + 1;
        return art_;
    }

private:
    enum class State { text, escape, escape_intermediate, sequence };

    void take(std::uint8_t byte) {
        // Leaving the sequence state first lets the same byte fall into the text case below, so a
        // CR or an ESC inside a broken sequence still acts.
        if (state_ != State::text && (byte < 0x20 || byte >= 0x7F)) state_ = State::text;  // a broken sequence
        switch (state_) {
            case State::text: text(byte); break;
            case State::escape: escape(byte); break;
            case State::escape_intermediate:
                // Bytes from 0x20 to 0x2F extend the sequence; the first byte at 0x30 or above
                // ends it and is dropped.
                if (byte >= 0x30) state_ = State::text;
                break;
            case State::sequence:
                // Bytes from 0x40 up are final bytes; bytes from 0x20 to 0x3F go to add as
                // parameters or intermediates.
                if (byte >= 0x40) {
                    state_ = State::text;
                    if (!parameters_.unknown) sequence(byte);
                } else {
                    parameters_.add(byte);
                }
                break;
        }
    }

    void text(std::uint8_t byte) {
        switch (byte) {
            case esc: state_ = State::escape; break;
            case '\r': move_to(0, y_); break;
            case '\n': new_line(); break;
            // From x_ 3 the tab goes to 8; from 79 the target 80 is held at 79 by move_to.
            case '\t': move_to((x_ / tab_width + 1) * tab_width, y_); break;
            case '\b': move_to(x_ - 1, y_); break;
            case bell: break;
            default: put(byte);
        }
    }

    void escape(std::uint8_t byte) {
        // Any byte but these ends the escape; a byte from 0x30 up is dropped along with it.
        state_ = State::text;
        if (byte == '[') {
            parameters_ = Parameters{};
            state_ = State::sequence;
        } else if (byte == '7') {
            save();
        } else if (byte == '8') {
            restore();
        } else if (byte < 0x30) {
            state_ = State::escape_intermediate;
        }
    }

    void sequence(std::uint8_t final_byte) {
        const Parameters& p = parameters_;
        switch (final_byte) {
            case 'H':
            // Parameters come row first: ESC[5;10H puts the cursor at column 10, row 5, kept
            // 0-based as x 9, y 4.
            case 'f': move_to(p.at_least_one(1) - 1, p.at_least_one(0) - 1); break;
            case 'A': move_to(x_, y_ - p.at_least_one(0)); break;
            case 'B': move_to(x_, y_ + p.at_least_one(0)); break;
            case 'C': move_to(x_ + p.at_least_one(0), y_); break;
            case 'D': move_to(x_ - p.at_least_one(0), y_); break;
            case 'J': erase_in_screen(p[0]); break;
            case 'K': erase_in_line(p[0]); break;
            case 'm': set_colours(p); break;
            case 's': save(); break;
            case 'u': restore(); break;
            default: break;
        }
    }

    void set_colours(const Parameters& p) {
        for (int k = 0; k < p.count; ++k) {
            const int code = p[k];
            // 256-colour and true-colour choices (38/48;5;n and 38/48;2;r;g;b) are passed
            // over whole, so that their numbers are not read as codes of their own.
            if (code == 38 || code == 48) k += p[k + 1] == 5 ? 2 : p[k + 1] == 2 ? 4 : 0;
            else pen_.apply(code);
        }
    }

    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * columns + x); }

    void move_to(int x, int y) {
        x_ = std::clamp(x, 0, columns - 1);
        y_ = std::clamp(y, 0, rows - 1);
        // Any move cancels a pending wrap, so a CR LF after a full 80-character line gives one
        // line break, not two.
        wrap_pending_ = false;
    }

    void new_line() {
        // On the last row the grid scrolls, and move_to then holds y_ at that row.
        if (y_ == rows - 1) scroll_up();
        move_to(0, y_ + 1);
    }

    void put(std::uint8_t ch) {
        // A character written in the last column defers the wrap until another character comes.
        if (wrap_pending_) new_line();
        art_.cells[index(x_, y_)] = Cell{ch, pen_.attribute()};
        if (x_ == columns - 1) wrap_pending_ = true;
        else ++x_;
    }

    // Blanks cells from..to (screen indices, to excluded) in the current colours.
    void erase(std::size_t from, std::size_t to) {
        std::fill(art_.cells.begin() + static_cast<std::ptrdiff_t>(from),
                  art_.cells.begin() + static_cast<std::ptrdiff_t>(to), Cell{' ', pen_.attribute()});
    }

    void erase_in_screen(int mode) {
        if (mode == 0) erase(index(x_, y_), art_.cells.size());
        else if (mode == 1) erase(0, index(x_, y_) + 1);
        else if (mode == 2) {
            erase(0, art_.cells.size());
            move_to(0, 0);
        }
    }

    void erase_in_line(int mode) {
        // index(0, y_ + 1) is the first cell of the next row, or the grid's size on the last row.
        if (mode == 0) erase(index(x_, y_), index(0, y_ + 1));
        else if (mode == 1) erase(index(0, y_), index(x_, y_) + 1);
        else if (mode == 2) erase(index(0, y_), index(0, y_ + 1));
    }

    void scroll_up() {
        // Every row moves up by one, and the freed last row is blanked in the current pen's
        // colours.
        std::copy(art_.cells.begin() + columns, art_.cells.end(), art_.cells.begin());
        erase(index(0, rows - 1), art_.cells.size());
    }

    void save() {
        saved_x_ = x_;
        saved_y_ = y_;
    }
    void restore() { move_to(saved_x_, saved_y_); }

    AnsiArtScreen art_;
    Pen pen_;
    Parameters parameters_;
    State state_ = State::text;
    int x_ = 0;
    int y_ = 0;
    bool wrap_pending_ = false;
    int saved_x_ = 0;
    int saved_y_ = 0;
};

}  // namespace

AnsiArtScreen render_ansi_art(std::span<const std::uint8_t> bytes) { return AnsiArtInterpreter{}.run(bytes); }

void draw_ansi_art(Console& con, std::span<const std::uint8_t> bytes) {
    const AnsiArtScreen art = render_ansi_art(bytes);
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x) {
            const Cell cell = art.cells[static_cast<std::size_t>((y - 1) * columns + (x - 1))];
            con.put(x, y, cell.ch, cell.attr);
        }
    con.cursor_to(art.cursor_x, art.cursor_y);
}

}  // namespace screen
