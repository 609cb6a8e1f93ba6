#include "app/program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/ovanter.h"
#include "platform/audio/audio_factory.h"
#include "platform/run_error.h"
#include "platform/terminal/terminal.h"
#include "platform/visible_text.h"
#include "play/command_consent.h"
#include "voice/program_file.h"

namespace app {

namespace {

// What a shell reports for a program ended by Ctrl-C.
constexpr int interrupted_status = 128 + SIGINT;

std::uint32_t time_of_day_seed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// A file name in the message can hold any bytes: it is printed made visible, so that it
// cannot act on the terminal that was just given back.
void report(const std::string& message) { platform::print_error_line(message); }

}  // namespace

int run_program(int argc, char** argv) {
    const TakenCommandLine taken = take_command_line(argc, argv);
    if (taken.exit_status) return *taken.exit_status;
    // What cannot be followed of the sound setting is told once the screen is up.
    platform::SteadyClock clock;
    std::string speaker_notice;
    const std::unique_ptr<platform::Speaker> speaker = platform::make_speaker(clock, speaker_notice);
    std::unique_ptr<platform::Terminal> terminal;
    try {
        terminal = std::make_unique<platform::Terminal>(taken.linear ? platform::DisplayMode::linear
                                                                     : platform::DisplayMode::painted);
    } catch (const std::exception& e) {
        report(std::string("ovanedit: ") + e.what());
        return 1;
    }
    try {
        platform::Files files(std::filesystem::current_path());
        platform::Machine machine{terminal->display(), terminal->input(), clock, *speaker, terminal->shell(), files};
        machine.commands = play::command_policy_from(std::getenv("OVANTER_COMMANDS"));
        machine.interrupts = &terminal->interrupts();
        const platform::SleepWatch repaint_during_sleeps(clock, terminal->repaint_fd(),
                                                         [&terminal] { terminal->repaint_if_asked(); });
        machine.environment = platform::environment_of_this_process();
        screen::Session session(machine);
        const int status = run_ovanter(session, {.farewell_section = voice::running_farewell_section(),
                                                 .seed = time_of_day_seed(),
                                                 .speaker_notice = std::move(speaker_notice)});
        terminal->restore();
        return status;
    } catch (const platform::RunError& e) {
        terminal->restore();
        report(e.report());
    } catch (const platform::TerminalTooSmall& e) {
        terminal->restore();
        report(std::string("ovanedit: ") + e.what());
    } catch (const platform::TerminalClosed&) {
        terminal->restore();
    } catch (const platform::Interrupted&) {
        // Ctrl-C, after the editor it came to was left in good order.
        terminal->restore();
        return interrupted_status;
    } catch (const std::exception& e) {
        terminal->restore();
        report(std::string("ovanedit: ") + e.what());
    }
    return 1;
}

}  // namespace app
