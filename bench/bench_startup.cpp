// Start-up to the first frame, in one run: ovanedit with sound on (ALSA's default device,
// opened beside the first screen; where the machine has no card, ALSA's null device stands
// in for it), ovanedit with OVANTER_AUDIO=none, and dialog's menu as a yardstick. Each is
// started on a pseudo-terminal of 80 x 25 and timed until its first screen has arrived;
// the shared libraries it has mapped by then are counted.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/alsa_device.h"
#include "support/test_machine.h"

namespace {

const std::filesystem::path program = OVANTER_PROGRAM;
const std::filesystem::path demo = std::filesystem::path(OVANTER_SOURCE_DIR) / "data" / "demo";

struct Launch {
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::string first_screen;  // text of the first screen, blanks left out
};

// The text a terminal shows from a stream, blanks and escape sequences left out.
std::string visible_text(const std::string& stream) {
    static const std::regex escape("\x1b(\\[[0-9;?]*[ -/]*[@-~]|\\][^\x07]*\x07|[()][0-9A-Za-z]|.)");
    std::string text = std::regex_replace(stream, escape, "");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return text;
}

std::size_t mapped_libraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    return libraries.size();
}

struct FirstFrame {
    double seconds = 0.0;
    std::size_t libraries = 0;
};

FirstFrame first_frame(const Launch& launch) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int terminal = -1;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    if (pid == 0) {
        std::vector<char*> argv, env;
        for (const auto& a : launch.argv) argv.push_back(const_cast<char*>(a.c_str()));
        for (const auto& e : launch.env) env.push_back(const_cast<char*>(e.c_str()));
        argv.push_back(nullptr);
        env.push_back(nullptr);
        execve(argv[0], argv.data(), env.data());
        _exit(127);
    }
    FirstFrame result;
    std::string stream;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;
        stream.append(buffer, static_cast<std::size_t>(n));
        if (visible_text(stream).find(launch.first_screen) != std::string::npos) {
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            result.libraries = mapped_libraries(pid);
            break;
        }
    }
    kill(pid, SIGTERM);
    // The program gives the terminal back on its way out: read it away until it has gone.
    while (read(terminal, buffer, sizeof buffer) > 0) {}
    waitpid(pid, nullptr, 0);
    close(terminal);
    return result;
}

std::vector<std::string> base_env(const std::filesystem::path& home) {
    return {"HOME=" + home.string(), "PATH=/usr/bin:/bin", "TERM=xterm-256color", "LANG=C.UTF-8"};
}

void run(benchmark::State& state, const Launch& launch) {
    FirstFrame frame;
    for (auto _ : state) {
        frame = first_frame(launch);
        if (frame.seconds == 0.0) {
            state.SkipWithError("the first screen never came");
            return;
        }
        state.SetIterationTime(frame.seconds);
    }
    state.counters["libraries_mapped"] = double(frame.libraries);
}

const std::string ovanedit_first_screen = "Freesoftwareforthetextscreen";

void BM_FirstFrameSoundOn(benchmark::State& state) {
    testing_support::TempDir home;
    // A card where there is one; ALSA's null device where there is none.
    if (!platform::AlsaDevice::open("default")) home.write(".asoundrc", std::string("pcm.!default \"null\"\n"));
    auto env = base_env(home.path());
    env.push_back("OVANTER_AUDIO=auto");
    run(state, {{program.string(), demo.string()}, env, ovanedit_first_screen});
}
BENCHMARK(BM_FirstFrameSoundOn)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFrameSoundNone(benchmark::State& state) {
    testing_support::TempDir home;
    auto env = base_env(home.path());
    env.push_back("OVANTER_AUDIO=none");
    run(state, {{program.string(), demo.string()}, env, ovanedit_first_screen});
}
BENCHMARK(BM_FirstFrameSoundNone)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFrameDialogMenu(benchmark::State& state) {
    if (access("/usr/bin/dialog", X_OK) != 0) {
        state.SkipWithError("dialog is not installed");
        return;
    }
    testing_support::TempDir home;
    run(state, {{"/usr/bin/dialog", "--menu", "Ovanter", "20", "60", "9", "1", "View a Quiz", "2", "Quit"},
                base_env(home.path()),
                "ViewaQuiz"});
}
BENCHMARK(BM_FirstFrameDialogMenu)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
