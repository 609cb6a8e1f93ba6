// The services that stand in for DOS, the BIOS and the PC's hardware.
#pragma once
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/environment.h"
#include "platform/files/lookup.h"
#include "platform/input.h"
#include "platform/interrupts.h"
#include "platform/shell.h"
#include "platform/speaker.h"

namespace platform {

struct Machine {
    Display& display;
    Input& input;
    Clock& clock;
    Speaker& speaker;
    Shell& shell;
    Files& files;
    // Whether Windows' enhanced mode is said to be running; never on this platform, but
    // a test can set it to reach the paths that depend on it.
    bool windows_enhanced = false;
    // Whether a score comment may start a program: a set from elsewhere can carry any
    // command, so by default the player is asked first.
    CommandPolicy commands = CommandPolicy::ask;
    // Ctrl-C held while work must be left in good order; none without a terminal.
    Interrupts* interrupts = nullptr;
    // The environment's variables and the user running the program.
    Environment environment{};
};

}  // namespace platform
