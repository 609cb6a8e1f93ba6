// Accuracy of the millisecond delay on the machine's steady clock: how late one
// delay_ms(437) ends, and how far 100 consecutive delays drift from 100 x 437 ms.
// The CPU time column shows that waiting does not spin.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/audio/silent_speaker.h"
#include "platform/machine.h"
#include "screen/console.h"
#include "screen/timing.h"
#include "support/null_display.h"
#include "support/recording_shell.h"

namespace {

// Input whose every key is there at once.
class NoInput final : public platform::Input {
public:
    platform::InputEvent wait_event() override { return {}; }
    bool event_waiting() override { return false; }
    int mouse_buttons() override { return 0; }
    void mouse_reset() override {}
    void drop_pointer_motion() override {}
    void flush() override {}
    bool mouse_present() const override { return false; }
};

struct RealTimeMachine {
    platform::SteadyClock clock;
    platform::NullDisplay display;
    NoInput input;
    platform::SilentSpeaker speaker{clock};
    platform::RecordingShell shell;
    platform::Files files{std::filesystem::temp_directory_path()};
    platform::Machine machine{display, input, clock, speaker, shell, files};
    screen::Console con{machine};
};

using steady = std::chrono::steady_clock;

double ms_since(steady::time_point start) {
    return std::chrono::duration<double, std::milli>(steady::now() - start).count();
}

constexpr unsigned delay_length = 437;

// One delay at a time, each after a pause and a key (as after the user's answer), so that
// no delay goes on from the last one's deadline.
void BM_DelayError(benchmark::State& state) {
    RealTimeMachine m;
    double total_error = 0;
    double worst_error = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m.con.read_event();
        state.ResumeTiming();
        const auto start = steady::now();
        screen::delay_ms(m.con, delay_length);
        const double error = ms_since(start) - delay_length;
        total_error += error;
        worst_error = std::max(worst_error, std::abs(error));
    }
    state.counters["mean_error_ms"] = total_error / static_cast<double>(state.iterations());
    state.counters["worst_error_ms"] = worst_error;
}
BENCHMARK(BM_DelayError)->Iterations(10)->Unit(benchmark::kMillisecond);

// 100 delays back to back, as a tune plays them.
void BM_DelayDrift(benchmark::State& state) {
    RealTimeMachine m;
    const int calls = static_cast<int>(state.range(0));
    const auto length = static_cast<unsigned>(state.range(1));
    double drift = 0;
    for (auto _ : state) {
        const auto start = steady::now();
        for (int i = 0; i < calls; ++i) screen::delay_ms(m.con, length);
        drift = ms_since(start) - static_cast<double>(calls) * length;
    }
    state.counters["drift_ms"] = drift;
    state.counters["drift_per_call_ms"] = drift / calls;
}
BENCHMARK(BM_DelayDrift)->Args({100, 20})->Args({100, delay_length})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
