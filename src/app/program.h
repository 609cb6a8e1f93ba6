// The program as a whole: brings up the real machine, runs the session, and leaves the
// terminal as it found it on every way out.
#pragma once

namespace app {

int run_program(int argc, char** argv);

}  // namespace app
