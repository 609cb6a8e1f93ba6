// The main menu and the actions it hands its entries to.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "screen/menu.h"
#include "screen/session.h"
#include "sets/records.h"

namespace app {

// The main menu as a pop-up menu.
screen::Menu main_menu();
// A menu in the program's own look: "OVANTER" over heading_2, the topics in that many
// columns, centred from row 10, a double frame with shadow, white on red for the chosen
// topic and black on cyan for the others, three blanks between columns; Esc and the right
// button move to the last topic instead of leaving.
screen::Menu program_menu(std::string_view heading_2, std::span<const char* const> topics, int columns);
// The banner screen with the notice line under it.
void draw_main_screen(screen::Console& con);
// Shows the menu over the main screen and performs the topic chosen, until perform answers
// false. The menu opens on its first topic, afterwards on the topic taken last; keys typed
// during an action are dropped, and the main screen is drawn anew after each one.
void run_menu_over_main_screen(screen::Session& session, const screen::Menu& menu,
                               const std::function<bool(int topic)>& perform);
// Shows the main menu until "Quit" is chosen.
void run_main_menu(screen::Session& session);
// Choose a play file of the kind and play it.
void view_set(screen::Session& session, sets::SetKind kind);
// Ask for a source file of the kind and edit it.
void edit_set(screen::Session& session, sets::SetKind kind);
// The information screen about other programs; returns after a key.
void show_other_programs(screen::Console& con);

}  // namespace app
