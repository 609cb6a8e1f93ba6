/*
 * Checks the terminal helpers each on its own: the centred request to enlarge, asking a terminal
 * to grow and the screen that asks once, the linear display's text on a repaint, the rule for a
 * screen that fits, raw mode, whole writes, the enter and leave sequences, CJK locales, waiting
 * for a key, and running a command line through a shell whose PATH ends with an extra directory.
 * PseudoTerminal plays the terminal: a test sets the size on its end and reads back what the
 * program wrote through written(), which drains without blocking. The Interpreter tests build the
 * environment with command_environment from this process's environ and hand it to run_interpreter.
 */
#include "platform/terminal/terminal_io.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_shell.h"
#include "platform/terminal/terminal_signals.h"
#include "support/case_name.h"
#include "support/test_machine.h"

// Declared for Interpreter::run, which builds the command environment from this process's own.
extern char** environ;

namespace {

using platform::TerminalSize;

// The request and how to leave, each line centred, in its short form where the terminal
// is too narrow for the whole.
struct EnlargeCase {
    const char* name;
    TerminalSize size;
    std::string shown;  // after the reset and clearing
};
class EnlargeRequest : public testing::TestWithParam<EnlargeCase> {};
TEST_P(EnlargeRequest, IsCentredAndSaysHowToLeave) {
    // Every request begins with the same prefix: attribute reset, hidden cursor, cursor home and a
    // cleared screen.
    EXPECT_EQ(platform::enlarge_request(GetParam().size), "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + GetParam().shown);
}
// Each line starts at column (width - length) / 2 + 1: the 52-character request in 80 columns
// starts at column 15 and the 30-character line at 26, while at 10 columns the short form is cut
// to "80 x 25 pl" from column 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, EnlargeRequest,
    testing::Values(
        EnlargeCase{
            "usual_80x24",
            {80, 24},
            "\x1b[12;15HPlease enlarge the terminal to 80 x 25 (now 80 x 24)\x1b[13;26Hor leave with q, Esc or Ctrl-C"},
        EnlargeCase{
            "small",
            {60, 20},
            "\x1b[10;5HPlease enlarge the terminal to 80 x 25 (now 60 x 20)\x1b[11;16Hor leave with q, Esc or Ctrl-C"},
        EnlargeCase{"narrow", {10, 3}, "\x1b[2;1H80 x 25 pl\x1b[3;2Hq: leave"},
        EnlargeCase{"one_row", {40, 1}, "\x1b[1;14H80 x 25 please"}),
    testing_support::case_name);

// A terminal on the other side of a pseudo-terminal, which the test plays.
class PseudoTerminal : public testing::Test {
protected:
    // openpty gives the terminal end first: the test sets sizes on terminal_fd and reads output
    // from it, while the code under test gets program_fd.
    void SetUp() override { ASSERT_EQ(openpty(&terminal_fd, &program_fd, nullptr, nullptr, nullptr), 0); }
    void TearDown() override {
        close(terminal_fd);
        close(program_fd);
    }
    void set_size(TerminalSize size) const {
        winsize window{};
        window.ws_col = static_cast<unsigned short>(size.columns);
        window.ws_row = static_cast<unsigned short>(size.rows);
        ioctl(terminal_fd, TIOCSWINSZ, &window);
    }
    // What the program has written so far.
    std::string written() const {
        std::string bytes;
        char buffer[4096];
        // A zero timeout makes poll report only what is already pending, so written() returns as
        // soon as the program's output is drained.
        for (pollfd ready{terminal_fd, POLLIN, 0}; poll(&ready, 1, 0) > 0;) {
            const ssize_t n = read(terminal_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }
    int terminal_fd = -1;
    int program_fd = -1;
};

TEST_F(PseudoTerminal, AskingToGrowSeesTheTerminalThatGrew) {
    set_size({80, 24});
    std::thread terminal([this] {
        // Grows once it has read the request, as xterm does.
        std::string request;
        char c = 0;
        while (!request.ends_with("t") && read(terminal_fd, &c, 1) == 1) request += c;
        EXPECT_EQ(request, "\x1b[8;25;80t");
        set_size({80, 25});
    });
    // ask_to_grow returns 80 by 25, so it reads the size again after sending the request.
    EXPECT_EQ(platform::ask_to_grow(program_fd, {80, 24}), (TerminalSize{80, 25}));
    terminal.join();
}

TEST_F(PseudoTerminal, AskingToGrowATerminalThatDoesNotKeepsItsSize) {
    set_size({60, 30});
    EXPECT_EQ(platform::ask_to_grow(program_fd, {60, 30}), (TerminalSize{60, 30}));
    // The request keeps the 30 rows, already more than 25, and asks only for 80 columns; the size
    // stays 60 by 30 because nothing grows it.
    EXPECT_EQ(written(), "\x1b[8;30;80t");
}

// The screen asks once, then shows the request; a terminal made smaller later is not
// asked again.
TEST_F(PseudoTerminal, TheScreenAsksOnceThenShowsTheRequest) {
    set_size({80, 24});
    termios no_modes{};
    platform::SignalGuard signals(-1, no_modes, no_modes, "", "");
    signals.take_screen();  // the program's screen is shown, so the request is drawn
    platform::TerminalScreen screen(program_fd, {}, signals);
    screen.set_enabled(true);
    EXPECT_TRUE(screen.too_small());
    const std::string first = written();
    // The first output starts with the grow request and then draws the request to enlarge, with
    // its way out.
    EXPECT_TRUE(first.starts_with("\x1b[8;25;80t")) << first;
    EXPECT_NE(first.find("or leave with q, Esc or Ctrl-C"), std::string::npos) << first;
    set_size({80, 25});
    screen.refresh_size();
    EXPECT_FALSE(screen.too_small());
    set_size({70, 25});
    screen.refresh_size();
    // Narrowing to 70 columns after the terminal once fitted sends no second grow request.
    EXPECT_EQ(written().find("\x1b[8;25;80t"), std::string::npos);
}

// Back from a stop, or in a terminal of a new size, the linear display says the whole
// screen and the focus again, from a line of its own, as a repaint shows it again; the
// same screen at the next wait says nothing more.
TEST_F(PseudoTerminal, TheLinearDisplaySaysTheWholeScreenAgainOnARepaint) {
    termios no_modes{};
    platform::SignalGuard signals(-1, no_modes, no_modes, "", "");
    signals.take_screen();
    platform::TerminalProfile linear;
    linear.display = platform::DisplayMode::linear;
    platform::TerminalScreen screen(program_fd, linear, signals);
    screen.set_enabled(true);
    platform::CellGrid cells{};
    for (std::size_t i = 0; i < 4; ++i) cells[80 * 9 + 21 + i] = {static_cast<std::uint8_t>("Play"[i]), 7};
    for (std::size_t i = 0; i < 4; ++i) cells[80 * 10 + 21 + i] = {static_cast<std::uint8_t>("Quit"[i]), 7};
    // Rows are 80 cells long, so row 9 column 21 holds Play and row 10 holds Quit; the focus names
    // the item at row 10, column 21, four cells wide.
    const platform::Cues cues{{platform::Focus::Kind::item, 10, 21, 4, {}, {}}, {}, {}};
    const auto lines = [this] {
        std::string text = written();
        // Carriage returns are dropped, so the expectations separate lines by newline only.
        std::erase(text, '\r');
        return text;
    };
    screen.present_to_user(cells, {}, cues);
    // Each non-empty row becomes a line, and the focused item follows after >.
    EXPECT_EQ(lines(), "Play\nQuit\n> Quit\n");
    screen.present_to_user(cells, {}, cues);
    EXPECT_EQ(lines(), "");
    screen.refresh_size();  // continued after a stop, or resized
    EXPECT_EQ(lines(), "\nPlay\nQuit\n> Quit\n");
    screen.present_to_user(cells, {}, cues);
    EXPECT_EQ(lines(), "");
    screen.set_enabled(false);
    screen.refresh_size();
    EXPECT_EQ(lines(), "") << "nothing said while the terminal is another's";
}

TEST(TerminalIo, ScreenFitsFrom80By25AndWhenUnknown) {
    EXPECT_TRUE(platform::fits_screen({80, 25}));
    EXPECT_TRUE(platform::fits_screen({200, 60}));
    // A size of 0 by 0, an unknown size, counts as fitting; one column or one row short of 80 by
    // 25 does not.
    EXPECT_TRUE(platform::fits_screen({0, 0}));
    EXPECT_FALSE(platform::fits_screen({79, 25}));
    EXPECT_FALSE(platform::fits_screen({80, 24}));
}

TEST(TerminalIo, RawModeKeepsInterruptsAndSuspendAndPassesEveryOtherKey) {
    termios saved{};
    saved.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
    saved.c_iflag = ICRNL | IXON;
    saved.c_cc[VSUSP] = 26;
    const termios raw = platform::raw_mode(saved);
    // Raw mode clears canonical input, echo, extended processing, CR-to-NL mapping and flow
    // control, but keeps ISIG so the interrupt and suspend keys still raise signals; VMIN 1 makes
    // a read wait for at least one byte.
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
    EXPECT_NE(raw.c_lflag & ISIG, 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_cc[VSUSP], 26) << "Ctrl-Z suspends the program";
    EXPECT_EQ(raw.c_cc[VMIN], 1);
}

TEST(TerminalIo, WriteAllWritesEverything) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string bytes(3000, 'q');
    // 3000 bytes are written with no reader yet; reading with a 4000-byte buffer shows exactly
    // 3000 arrived, and an invalid descriptor makes write_all return false.
    EXPECT_TRUE(platform::write_all(fds[1], bytes));
    close(fds[1]);
    std::string read_back(4000, '\0');
    const ssize_t n = read(fds[0], read_back.data(), read_back.size());
    close(fds[0]);
    EXPECT_EQ(n, 3000);
    EXPECT_FALSE(platform::write_all(-1, "x"));
}

TEST(TerminalProfile, LeaveUndoesEnterInReverseOrder) {
    platform::TerminalProfile profile;
    profile.keypad_on = "\x1b[?1h\x1b=";
    profile.keypad_off = "\x1b[?1l\x1b>";
    const std::string enter = platform::enter_sequence(profile);
    const std::string leave = platform::leave_sequence(profile);
    EXPECT_EQ(enter, "\x1b[?1049h\x1b[?1h\x1b=\x1b[?25l\x1b[?1003h\x1b[?1006h");
    // Enter and leave mirror each other: leave turns off the two mouse modes in reverse, adds an
    // attribute reset and a cursor-style reset, shows the cursor, sends keypad_off and leaves the
    // alternate screen last.
    EXPECT_EQ(leave, "\x1b[?1006l\x1b[?1003l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1l\x1b>\x1b[?1049l");
}

TEST(TerminalProfile, CjkLocales) {
    EXPECT_TRUE(platform::locale_is_cjk("ja_JP.UTF-8"));
    EXPECT_TRUE(platform::locale_is_cjk("zh_CN.UTF-8"));
    EXPECT_TRUE(platform::locale_is_cjk("ko_KR.UTF-8"));
    EXPECT_FALSE(platform::locale_is_cjk("C.UTF-8"));
    EXPECT_FALSE(platform::locale_is_cjk(""));
}

TEST(TerminalIo, WaitingForAKeyTakesItsWholeSequence) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "\x1b[A", 3), 3);
    platform::wait_for_any_key(fds[0], 25);
    pollfd left{fds[0], POLLIN, 0};
    // wait_for_any_key takes all three bytes of the up-arrow sequence, so poll finds nothing left.
    EXPECT_EQ(poll(&left, 1, 0), 0) << "bytes of the key were left behind";
    // A terminal that has gone away ends the wait at once.
    close(fds[1]);
    platform::wait_for_any_key(fds[0], 25);
    close(fds[0]);
}

struct EnvironmentCase {
    std::string name;
    std::vector<const char*> environment;
    std::string directory;
    std::vector<std::string> expected;
};

class CommandEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(CommandEnvironment, AppendsTheDirectoryToThePath) {
    std::vector<const char*> environment = GetParam().environment;
    environment.push_back(nullptr);
    EXPECT_EQ(platform::command_environment(environment.data(), GetParam().directory), GetParam().expected);
}

const std::string system_path = [] {
    // confstr called with no buffer returns the size needed, including the terminating null; the
    // string is filled and then that null is popped off.
    std::string path(confstr(_CS_PATH, nullptr, 0), '\0');
    confstr(_CS_PATH, path.data(), path.size());
    path.pop_back();
    return path;
}();

// The directory goes at the end of PATH, after the system's entries: PATH=/usr/bin:/bin with /sets
// gives PATH=/usr/bin:/bin:/sets. A missing or empty PATH starts from the system default, and only
// the first PATH entry changes. A directory holding the separator colon, or an empty one, leaves
// the environment as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandEnvironment,
    ::testing::Values(
        EnvironmentCase{"after_the_system_path",
                        {"HOME=/h", "PATH=/usr/bin:/bin", "X=1"},
                        "/sets",
                        {"HOME=/h", "PATH=/usr/bin:/bin:/sets", "X=1"}},
        EnvironmentCase{
            "no_path_gets_the_system_default", {"HOME=/h"}, "/sets", {"HOME=/h", "PATH=" + system_path + ":/sets"}},
        EnvironmentCase{"empty_path_gets_the_system_default", {"PATH="}, "/sets", {"PATH=" + system_path + ":/sets"}},
        EnvironmentCase{"only_the_first_path_entry", {"PATH=/a", "PATH=/b"}, "/sets", {"PATH=/a:/sets", "PATH=/b"}},
        EnvironmentCase{"a_similar_name_is_not_the_path",
                        {"PATHS=/a", "MYPATH=/b"},
                        "/sets",
                        {"PATHS=/a", "MYPATH=/b", "PATH=" + system_path + ":/sets"}},
        EnvironmentCase{"a_directory_with_a_colon_is_left_out", {"PATH=/bin"}, "/my:sets", {"PATH=/bin"}},
        EnvironmentCase{"no_directory", {"PATH=/bin"}, "", {"PATH=/bin"}}),
    testing_support::case_name);

class Interpreter : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::filesystem::path file(const char* name) const { return dir.path() / name; }
    // Runs the line in this process's environment with the temp directory on the path.
    int run(const std::string& line, const std::string& interpreter = "/bin/sh") const {
        const auto environment = platform::command_environment(environ, dir.path().string());
        return platform::run_interpreter(interpreter, line, environment);
    }
    void write_script(const char* name, const std::string& body) const {
        dir.write(name, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(file(name), std::filesystem::perms::owner_all);
    }
};

// Null, empty, missing, a plain non-executable file and a directory all fall back to /bin/sh;
// /bin/bash, expected on the test machine, is used as given.
TEST_F(Interpreter, ComspecIsUsedOnlyWhenItIsAnExecutableFile) {
    dir.write("plain", "x");
    EXPECT_EQ(platform::choose_interpreter(nullptr), "/bin/sh");
    EXPECT_EQ(platform::choose_interpreter(""), "/bin/sh");
    EXPECT_EQ(platform::choose_interpreter("/no/such/shell"), "/bin/sh");
    EXPECT_EQ(platform::choose_interpreter(file("plain").c_str()), "/bin/sh");
    EXPECT_EQ(platform::choose_interpreter(dir.path().c_str()), "/bin/sh");
    EXPECT_EQ(platform::choose_interpreter("/bin/bash"), "/bin/bash");
}

TEST_F(Interpreter, CommandLineIsPassedWholeAndStatusReturned) {
    const std::string out = file("out").string();
    // The line holds a double space, quotes and a semicolon; the printf output shows the shell got
    // it whole, and exit 3 comes back as the status.
    const std::string line = "printf '%s|' \"a  b\" 'c;d' > '" + out + "'; exit 3";
    EXPECT_EQ(run(line), 3);
    std::ifstream written(out);
    std::string text;
    std::getline(written, text);
    EXPECT_EQ(text, "a  b|c;d|");
}

TEST_F(Interpreter, KilledCommandAndMissingInterpreter) {
    // A command killed by a signal returns 128 plus the signal number, as shells report it; an
    // interpreter that cannot start returns -1.
    EXPECT_EQ(run("kill -TERM $$"), 128 + SIGTERM);
    EXPECT_EQ(run("true", file("missing").string()), -1);
}

TEST_F(Interpreter, AProgramBesideTheSetsIsFoundAfterTheSystemsCommands) {
    write_script("beside-sets", "echo \"$1\" > left-behind");
    write_script("ls", "exit 42");
    // The script is found by name only through the directory that command_environment appended to
    // PATH.
    EXPECT_EQ(run("cd '" + dir.path().string() + "' && beside-sets hello"), 0);
    EXPECT_EQ(dir.read("left-behind"), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}));
    // The fake ls in the same directory exits 42, so a status of 0 shows the system's ls was found
    // first.
    EXPECT_EQ(run("ls / > /dev/null"), 0);
}

TEST_F(Interpreter, AMissingCommandIsTheInterpretersToReport) {
    // 127 and the "not found" message both come from the shell, not from run_interpreter.
    EXPECT_EQ(run("no-such-command-anywhere 2> '" + file("err").string() + "'"), 127);
    const std::vector<std::uint8_t> message = dir.read("err");
    EXPECT_NE(std::string(message.begin(), message.end()).find("not found"), std::string::npos);
}

// Inside the shell $PPID is this test process, so the first command interrupts it while
// run_interpreter waits.
TEST_F(Interpreter, CtrlCEndsTheCommandAndNotTheProgram) {
    // An interrupt meant for the program while it waits is ignored...
    EXPECT_EQ(run("kill -INT $PPID; exit 7"), 7);
    // ...and the command is interrupted as usual.
    EXPECT_EQ(run("kill -INT $$; exit 0"), 128 + SIGINT);
}

}  // namespace
