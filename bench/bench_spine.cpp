// The main menu on a real terminal writer: bytes sent for one highlight move, and the
// time from start to the first drawn main menu when every timed screen is cut short.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/main_menu.h"
#include "app/ovanter.h"
#include "platform/terminal_writer.h"
#include "support/program_file_fixture.h"
#include "support/test_machine.h"

namespace {

// Renders every present as the terminal would receive it and remembers the sizes.
class MeasuringDisplay final : public platform::Display {
public:
    void present(const platform::CellGrid& cells, const platform::CursorState& cursor) override {
        byte_counts.push_back(writer.render(cells, cursor).size());
    }
    platform::TerminalWriter writer;
    std::vector<std::size_t> byte_counts;
};

void BM_MainMenuHighlightMoveBytes(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        testing_support::TestMachine m;
        MeasuringDisplay display;
        platform::Machine machine{display, m.keys, m.clock, m.speaker, m.shell, m.files};
        screen::Session session(machine);
        m.keys.type({keys::right});
        try {
            app::run_main_menu(session);
        } catch (const platform::ScriptExhausted&) {
        }
        // The first present draws the whole screen; the second shows the move.
        bytes = display.byte_counts.at(1);
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MainMenuHighlightMoveBytes)->Iterations(20);

// Input for a user who presses a key on every timed screen: a key is always waiting.
class ImpatientInput final : public platform::Input {
public:
    std::uint8_t wait_key() override { throw MenuReached(); }
    bool key_waiting() override { return true; }
    int mouse_buttons() override { return 0; }
    void mouse_reset() override {}
    void flush() override {}
    bool mouse_present() const override { return true; }
    struct MenuReached {};
};

void BM_StartUpToFirstMainMenu(benchmark::State& state) {
    platform::SteadyClock clock;
    for (auto _ : state) {
        testing_support::TestMachine m;
        MeasuringDisplay display;
        ImpatientInput input;
        const auto program = testing_support::make_program_file(m.dir);
        platform::Machine machine{display, input, clock, m.speaker, m.shell, m.files};
        screen::Session session(machine);
        try {
            app::run_ovanter(session, {program, 1});
        } catch (const ImpatientInput::MenuReached&) {
        }
    }
}
BENCHMARK(BM_StartUpToFirstMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
