#include "app/ovanter.h"

#include "app/main_menu.h"
#include "app/startup.h"

namespace app {

int run_ovanter(screen::Session& session, const StartOptions& options) {
    if (!start_up(session, options.program_file)) return 1;
    session.random.seed(options.seed);
    show_title_screens(session.console);
    run_main_menu(session);
    run_exit_sequence(session, options.program_file);
    return 0;
}

}  // namespace app
