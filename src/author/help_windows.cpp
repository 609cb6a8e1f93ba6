/*
 * Turns a list of entry ranges into a form's F1 action: the first range that holds the entry shows
 * its window, and no match shows nothing.
 */
#include "author/help_windows.h"

namespace author {

FieldHelp help_of_entries(screen::Console& con, std::span<const EntryHelp> helps) {
    return [&con, helps](std::size_t entry) {
        for (const EntryHelp& help : helps) {
            if (entry >= help.first && entry <= help.last && help.window != nullptr) {
                screen::show_text_window(con, *help.window, help_wait_ms);
                return;
            }
        }
    };
}

}  // namespace author
