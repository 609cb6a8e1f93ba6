#include "platform/terminal/terminal_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_shell.h"
#include "support/test_machine.h"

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

TEST(TerminalIo, RawModeKeepsInterruptsAndPassesEveryKey) {
    termios saved{};
    saved.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
    saved.c_iflag = ICRNL | IXON;
    saved.c_cc[VSUSP] = 26;
    const termios raw = platform::raw_mode(saved);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
    EXPECT_NE(raw.c_lflag & ISIG, 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(raw.c_cc[VSUSP], _POSIX_VDISABLE);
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

class Interpreter : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::filesystem::path file(const char* name) const { return dir.path() / name; }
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
    EXPECT_EQ(platform::run_interpreter("/bin/sh", line), 3);
    std::ifstream written(out);
    std::string text;
    std::getline(written, text);
    EXPECT_EQ(text, "a  b|c;d|");
}

TEST_F(Interpreter, KilledCommandAndMissingInterpreter) {
    EXPECT_EQ(platform::run_interpreter("/bin/sh", "kill -TERM $$"), 128 + SIGTERM);
    EXPECT_EQ(platform::run_interpreter(file("missing").string(), "true"), -1);
}

}  // namespace
