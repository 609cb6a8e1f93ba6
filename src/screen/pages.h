// Off-screen pages: a screen is drawn out of sight, then slid onto the visible one.
#pragma once
#include "screen/console.h"

namespace screen {

// A new blank page of `rows` rows (1..25) from the top of the screen; returns its
// handle, or 0 when no more pages can be made.
int create_screen(Console& con, int rows);
// Drawing goes to the page until activate_visible.
void activate_screen(Console& con, int handle);
void activate_visible(Console& con);
// Shows the page on the visible screen. Effect 1 slides it in from the bottom a few
// rows at a time; any other effect shows it at once. Rows below the page keep what
// the visible screen had.
void slide_screen_in(Console& con, int handle, int effect);
// Frees the page; drawing returns to the visible screen if it was going to the page.
void dispose_screen(Console& con, int handle);

// Every operation ignores a handle that names no page.

}  // namespace screen
