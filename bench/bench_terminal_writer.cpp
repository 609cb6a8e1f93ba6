// The terminal writer: bytes sent for a typical highlight move in a menu, and the
// time to render a whole screen.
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
            cells[static_cast<std::size_t>(row * 80 + column)] = {static_cast<std::uint8_t>(edge ? 205 : 'a' + row), 0x1e};
        }
    }
    return cells;
}

// Row `row` of the box, columns 27..51, in the highlight colour or not.
void set_highlight(CellGrid& cells, int row, bool on) {
    for (int column = 27; column < 52; ++column) cells[static_cast<std::size_t>(row * 80 + column)].attr = on ? 0x70 : 0x1e;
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
