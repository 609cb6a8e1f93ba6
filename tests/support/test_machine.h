// A whole machine for tests: virtual clock, scripted keys, recording speaker and shell,
// and a temporary working directory.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine.h"
#include "screen/session.h"
#include "support/null_display.h"
#include "support/recording_shell.h"
#include "support/recording_speaker.h"
#include "support/scripted_input.h"
#include "support/virtual_clock.h"

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void write(const std::string& name, const std::string& text) const;
    std::vector<std::uint8_t> read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

struct TestMachine {
    // The session's random generator starts from seed.
    explicit TestMachine(std::uint32_t seed = 12345);
    TempDir dir;
    platform::VirtualClock clock;
    platform::ScriptedInput keys{clock};
    platform::NullDisplay display;
    platform::RecordingSpeaker speaker{clock};
    platform::RecordingShell shell;
    platform::Files files{dir.path()};
    platform::Machine machine{display, keys, clock, speaker, shell, files};
    screen::Session session;
    screen::Console& con = session.console;
};

// True when the text appears somewhere on row y.
bool row_contains(const screen::Console& con, int y, const std::string& text);
// Where the text first stands on the screen (column, row), or {0, 0}.
std::pair<int, int> find_text(const screen::Console& con, const std::string& text);
// The attribute of a menu topic's first character; a failure when it is not on the screen.
std::uint8_t topic_colour(const screen::Console& con, const std::string& topic);

}  // namespace testing_support
