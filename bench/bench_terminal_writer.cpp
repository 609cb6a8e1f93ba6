// The terminal writer: bytes sent for a typical highlight move in a menu, for a
// character typed into a form's field and for a cursor move in it, and the time to
// render a whole screen.
#include <benchmark/benchmark.h>

#include "platform/terminal/terminal_writer.h"

namespace {

using platform::CellGrid;
using platform::CursorShape;
using platform::CursorState;
using platform::TerminalWriter;

constexpr CursorState hidden{0, 0, CursorShape::off};

// A menu screen: shaded background, a framed box with topics in yellow on blue.
CellGrid menu_screen() {
    CellGrid cells{};
    for (auto& cell : cells) cell = {178, 0x01};
    for (int row = 6; row < 18; ++row) {
        for (int column = 25; column < 55; ++column) {
            const bool edge = row == 6 || row == 17 || column == 25 || column == 54;
            cells[static_cast<std::size_t>(row * 80 + column)] = {static_cast<std::uint8_t>(edge ? 205 : 'a' + row),
                                                                  0x1e};
        }
    }
    return cells;
}

// Row `row` of the box, columns 27..51, in the highlight colour or not.
void set_highlight(CellGrid& cells, int row, bool on) {
    for (int column = 27; column < 52; ++column)
        cells[static_cast<std::size_t>(row * 80 + column)].attr = on ? 0x70 : 0x1e;
}

void HighlightMove(benchmark::State& state) {
    CellGrid a = menu_screen();
    set_highlight(a, 8, true);
    CellGrid b = menu_screen();
    set_highlight(b, 9, true);
    TerminalWriter writer;
    writer.render(a, hidden);
    std::size_t bytes = 0;
    bool to_b = true;
    for (auto _ : state) {
        const std::string out = writer.render(to_b ? b : a, hidden);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
        to_b = !to_b;
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes);
}
BENCHMARK(HighlightMove);

// A form: the menu screen with a 40-cell field on row 11 in black on grey.
constexpr int field_row = 10, field_left = 20, field_width = 40;

CellGrid form_screen() {
    CellGrid cells = menu_screen();
    for (int column = field_left; column < field_left + field_width; ++column)
        cells[static_cast<std::size_t>(field_row * 80 + column)] = {' ', 0x70};
    return cells;
}

CursorState in_field(int position) { return {field_left + position, field_row, CursorShape::normal}; }

// The form with the first `count` characters of "typed" in the field.
CellGrid typed_in_field(int count) {
    CellGrid cells = form_screen();
    for (int i = 0; i < count; ++i) cells[static_cast<std::size_t>(field_row * 80 + field_left + i)].ch = "typed"[i];
    return cells;
}

// The bytes of each flush while "typed" is typed into the field one character at a
// time, the cursor after the text; the last one is the one of a typing author.
std::string typing_flushes(TerminalWriter& writer, int count) {
    std::string last;
    for (int i = 0; i <= count; ++i) last = writer.render(typed_in_field(i), in_field(i));
    return last;
}

// Typing into the field and taking the character back with Backspace, one flush each:
// the character alone, then Backspace, a blank and Backspace.
void TypedCharacterInAForm(benchmark::State& state) {
    const CellGrid before = typed_in_field(3);
    const CellGrid after = typed_in_field(4);
    TerminalWriter writer;
    const std::size_t typed_bytes = typing_flushes(writer, 4).size();
    const std::size_t backspace_bytes = writer.render(before, in_field(3)).size();
    bool type = true;
    for (auto _ : state) {
        const std::string out = type ? writer.render(after, in_field(4)) : writer.render(before, in_field(3));
        benchmark::DoNotOptimize(out.data());
        type = !type;
    }
    state.counters["bytes_per_typed_character"] = static_cast<double>(typed_bytes);
    state.counters["bytes_per_backspace"] = static_cast<double>(backspace_bytes);
}
BENCHMARK(TypedCharacterInAForm);

// The cursor moved one cell right and one cell left in the field, nothing else changing.
void CursorMoveInAForm(benchmark::State& state) {
    const CellGrid cells = typed_in_field(5);
    TerminalWriter writer;
    typing_flushes(writer, 5);
    const std::size_t left_bytes = writer.render(cells, in_field(4)).size();
    const std::size_t right_bytes = writer.render(cells, in_field(5)).size();
    bool left = true;
    for (auto _ : state) {
        const std::string out = writer.render(cells, in_field(left ? 4 : 5));
        benchmark::DoNotOptimize(out.data());
        left = !left;
    }
    state.counters["bytes_per_cursor_left"] = static_cast<double>(left_bytes);
    state.counters["bytes_per_cursor_right"] = static_cast<double>(right_bytes);
}
BENCHMARK(CursorMoveInAForm);

void FullScreenRender(benchmark::State& state) {
    const CellGrid cells = menu_screen();
    TerminalWriter writer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        writer.invalidate();
        const std::string out = writer.render(cells, {10, 10, CursorShape::normal});
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_screen"] = static_cast<double>(bytes);
}
BENCHMARK(FullScreenRender);

void UnchangedScreen(benchmark::State& state) {
    const CellGrid cells = menu_screen();
    TerminalWriter writer;
    writer.render(cells, hidden);
    for (auto _ : state) benchmark::DoNotOptimize(writer.render(cells, hidden));
}
BENCHMARK(UnchangedScreen);

}  // namespace
