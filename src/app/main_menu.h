// The main menu and the actions it hands its entries to.
#pragma once
#include "screen/menu.h"
#include "screen/session.h"
#include "sets/records.h"

namespace app {

// The main menu as a pop-up menu record.
screen::MenuRecord main_menu_record();
// The banner screen with the notice line under it.
void draw_main_screen(screen::Console& con);
// Shows the main menu until "Quit" is chosen.
void run_main_menu(screen::Session& session);
// Choose a play file of the kind and play it.
void view_set(screen::Session& session, sets::SetKind kind);
// Ask for a source file of the kind and edit it.
void edit_set(screen::Session& session, sets::SetKind kind);
// The information screen about other programs; returns after a key.
void show_other_programs(screen::Console& con);

}  // namespace app
