// Forms: a fixed table of labelled one-line fields on a framed screen, edited one field
// at a time by a single-line editor that always inserts.
#pragma once
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "screen/console.h"

namespace author {

// One labelled field of a form.
struct FieldSpec {
    int column = 1;          // screen column of the field's first character
    int row = 1;             // screen row
    int width = 1;           // characters the field shows and accepts
    std::string_view label;  // written to the left of the field (at most 40 characters)
};

// `Count` entries one under another from (column, row), all `width` wide: the first
// labelled `label`, the others `continued` (blanks, so the lines read as one text).
template <std::size_t Count>
constexpr std::array<FieldSpec, Count> stacked_entries(int column, int row, int width, std::string_view label,
                                                       std::string_view continued) {
    std::array<FieldSpec, Count> entries{};
    for (std::size_t i = 0; i < Count; ++i)
        entries[i] = {column, row + static_cast<int>(i), width, i == 0 ? label : continued};
    return entries;
}

// The entries of the parts, in order, as one form.
template <std::size_t... Counts>
constexpr std::array<FieldSpec, (Counts + ...)> joined_entries(const std::array<FieldSpec, Counts>&... parts) {
    std::array<FieldSpec, (Counts + ...)> form{};
    auto next = form.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return form;
}

// A set of characters by their code page 437 bytes.
using CharSet = std::bitset<256>;
// Keys that end editing a field.
using EndKeys = std::span<const platform::Key>;

// The characters the editors accept: codes 32 to 175.
CharSet editor_characters();
// The keys that end editing a field in the editors: Enter, Esc, F1, F10, Up and Down.
EndKeys editor_end_keys();

// The texts a form edits, one per field, in the form's order (none of them null).
using FormValues = std::span<std::string* const>;

// Every label (14 on 1) and a blank field area (0 on 15, one cell wider on each side).
void draw_form_labels(screen::Console& con, std::span<const FieldSpec> fields);
// Blanks every field area and writes every text in its field.
void show_form_values(screen::Console& con, std::span<const FieldSpec> fields, FormValues values);
// Blanks every field area.
void clear_form_values(screen::Console& con, std::span<const FieldSpec> fields);
// The two help lines of form editing on rows 24 and 25.
void show_help_lines(screen::Console& con);

// Edits text in place in the field of `width` cells at (x, y), in the current colours. A
// character typed first replaces the whole field; later ones are inserted at the cursor.
// Refused characters (not allowed, past the field's end, or lacking in code page 437)
// sound the beep. A click in the field puts the cursor there. Returns the key that ended
// editing (Esc for the right button).
platform::Key edit_field(screen::Console& con, std::string& text, int width, int x, int y, const CharSet& allowed,
                         EndKeys end_keys);

// What F1 does in field `index` (0-based) of a form.
using FieldHelp = std::function<void(std::size_t index)>;

// Edits the fields in turn (Enter and Down go to the next, Up to the previous, both
// wrapping around; a click on a field goes there, with the cursor where the click was;
// F1 shows the field's help) until Esc (or the right button) or F10, which it returns.
// The edited texts stay in values either way.
platform::Key run_form(screen::Console& con, std::span<const FieldSpec> fields, FormValues values,
                       const FieldHelp& help);

// run_form as one edit that F10 keeps and Esc drops: after Esc the texts, and the fields
// on the screen, hold again what they held when the run began. Returns Esc or F10.
platform::Key run_form_undoing_esc(screen::Console& con, std::span<const FieldSpec> fields, FormValues values,
                                   const FieldHelp& help);

}  // namespace author
