// The main menu on a real terminal writer: bytes sent for one highlight move, and the
// time from start to the first drawn main menu when every timed screen is cut short.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/main_menu.h"
#include "app/ovanter.h"
#include "platform/terminal/terminal_writer.h"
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
        } catch (const platform::ScriptExhausted&) {}
        // The first present draws the whole screen; the second shows the move.
        bytes = display.byte_counts.at(1);
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MainMenuHighlightMoveBytes)->Iterations(20);

// Input for a user who has pressed a key for each timed screen before it appears; the
// first read after them (the main menu's) ends the run.
class ImpatientInput final : public platform::Input {
public:
    platform::InputEvent wait_event() override {
        if (keys_left == 0) throw MenuReached();
        --keys_left;
        return platform::InputEvent::of_character(U' ');
    }
    bool event_waiting() override { return keys_left > 0; }
    int mouse_buttons() override { return 0; }
    void mouse_reset() override {}
    void drop_pointer_motion() override {}
    void flush() override {}
    bool mouse_present() const override { return true; }
    struct MenuReached {};
    int keys_left = 3;
};

// Wall time from start to the first drawn main menu on the real clock. Each timed screen
// looks for a key after its first 100 ms step, so three of those steps are the floor.
void BM_StartUpToFirstMainMenu(benchmark::State& state) {
    platform::SteadyClock clock;
    for (auto _ : state) {
        testing_support::TestMachine m;
        MeasuringDisplay display;
        ImpatientInput input;
        const auto section = testing_support::sealed_farewell();
        platform::Machine machine{display, input, clock, m.speaker, m.shell, m.files};
        screen::Session session(machine);
        try {
            app::run_ovanter(session, {section, 1});
        } catch (const ImpatientInput::MenuReached&) {}
    }
}
BENCHMARK(BM_StartUpToFirstMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

// Wall time from start to the first title screen on the terminal: the self-check and
// the first frame, before any wait.
class FirstFrameDisplay final : public platform::Display {
public:
    void present(const platform::CellGrid& cells, const platform::CursorState& cursor) override {
        benchmark::DoNotOptimize(writer.render(cells, cursor));
        throw Shown();
    }
    struct Shown {};
    platform::TerminalWriter writer;
};

void BM_StartUpToFirstTitleScreen(benchmark::State& state) {
    platform::SteadyClock clock;
    for (auto _ : state) {
        testing_support::TestMachine m;
        FirstFrameDisplay display;
        const auto section = testing_support::sealed_farewell();
        platform::Machine machine{display, m.keys, clock, m.speaker, m.shell, m.files};
        screen::Session session(machine);
        try {
            app::run_ovanter(session, {section, 1});
        } catch (const FirstFrameDisplay::Shown&) {}
    }
}
BENCHMARK(BM_StartUpToFirstTitleScreen)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
