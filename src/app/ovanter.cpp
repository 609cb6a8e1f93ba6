/*
 * Runs the program in a fixed order: the self-check, any speaker notice, seeding, the title
 * screens, the main menu and the exit sequence; a failed self-check returns 1 at once.
 */
#include "app/ovanter.h"

#include "app/main_menu.h"
#include "app/startup.h"

namespace app {

int run_ovanter(screen::Session& session, const StartOptions& options) {
    if (!start_up(session, options.farewell_section)) return 1;
    if (!options.speaker_notice.empty()) tell_speaker_notice(session.console, options.speaker_notice);
    session.random.seed(options.seed);
    show_title_screens(session.console);
    run_main_menu(session);
    run_exit_sequence(session, options.farewell_section);
    return 0;
}

}  // namespace app
