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

// Owns a fresh directory under the system temporary directory, which is deleted with its contents
// on destruction. Copying is disabled so that only one owner removes it.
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

// Members are built in declaration order, and the brace initialisers rely on it: dir before files,
// clock before keys and speaker, every device before machine, and machine before session.
// Reordering them would pass unbuilt objects.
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
    // A reference to the session's console, valid for the machine's lifetime.
    screen::Console& con = session.console;
};

}  // namespace testing_support
