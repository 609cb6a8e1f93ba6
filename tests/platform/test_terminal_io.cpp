#include "platform/terminal/terminal_io.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_shell.h"
#include "support/case_name.h"
#include "support/test_machine.h"

extern char** environ;

namespace {

using platform::TerminalSize;

TEST(TerminalIo, EnlargeRequestIsCentredAndFits) {
    EXPECT_EQ(platform::enlarge_request({60, 20}),
              "\x1b[0m\x1b[?25l\x1b[H\x1b[2J\x1b[10;5HPlease enlarge the terminal to 80 x 25 (now 60 x 20)");
    const std::string narrow = platform::enlarge_request({10, 3});
    EXPECT_TRUE(narrow.ends_with("\x1b[2;1H80 x 25 pl"));
}

TEST(TerminalIo, ScreenFitsFrom80By25AndWhenUnknown) {
    EXPECT_TRUE(platform::fits_screen({80, 25}));
    EXPECT_TRUE(platform::fits_screen({200, 60}));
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
    std::string path(confstr(_CS_PATH, nullptr, 0), '\0');
    confstr(_CS_PATH, path.data(), path.size());
    path.pop_back();
    return path;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandEnvironment,
    ::testing::Values(
        EnvironmentCase{"after_the_system_path", {"HOME=/h", "PATH=/usr/bin:/bin", "X=1"}, "/sets",
                        {"HOME=/h", "PATH=/usr/bin:/bin:/sets", "X=1"}},
        EnvironmentCase{"no_path_gets_the_system_default", {"HOME=/h"}, "/sets",
                        {"HOME=/h", "PATH=" + system_path + ":/sets"}},
        EnvironmentCase{"empty_path_gets_the_system_default", {"PATH="}, "/sets", {"PATH=" + system_path + ":/sets"}},
        EnvironmentCase{"only_the_first_path_entry", {"PATH=/a", "PATH=/b"}, "/sets", {"PATH=/a:/sets", "PATH=/b"}},
        EnvironmentCase{"a_similar_name_is_not_the_path", {"PATHS=/a", "MYPATH=/b"}, "/sets",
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
    const std::string line = "printf '%s|' \"a  b\" 'c;d' > '" + out + "'; exit 3";
    EXPECT_EQ(run(line), 3);
    std::ifstream written(out);
    std::string text;
    std::getline(written, text);
    EXPECT_EQ(text, "a  b|c;d|");
}

TEST_F(Interpreter, KilledCommandAndMissingInterpreter) {
    EXPECT_EQ(run("kill -TERM $$"), 128 + SIGTERM);
    EXPECT_EQ(run("true", file("missing").string()), -1);
}

TEST_F(Interpreter, AProgramBesideTheSetsIsFoundAfterTheSystemsCommands) {
    write_script("beside-sets", "echo \"$1\" > left-behind");
    write_script("ls", "exit 42");
    EXPECT_EQ(run("cd '" + dir.path().string() + "' && beside-sets hello"), 0);
    EXPECT_EQ(dir.read("left-behind"), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}));
    EXPECT_EQ(run("ls / > /dev/null"), 0);
}

TEST_F(Interpreter, AMissingCommandIsTheInterpretersToReport) {
    EXPECT_EQ(run("no-such-command-anywhere 2> '" + file("err").string() + "'"), 127);
    const std::vector<std::uint8_t> message = dir.read("err");
    EXPECT_NE(std::string(message.begin(), message.end()).find("not found"), std::string::npos);
}

TEST_F(Interpreter, CtrlCEndsTheCommandAndNotTheProgram) {
    // An interrupt meant for the program while it waits is ignored...
    EXPECT_EQ(run("kill -INT $PPID; exit 7"), 7);
    // ...and the command is interrupted as usual.
    EXPECT_EQ(run("kill -INT $$; exit 0"), 128 + SIGINT);
}

}  // namespace
