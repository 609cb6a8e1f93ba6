#include "play/letter_labels.h"

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/timing.h"

namespace play {

namespace {

constexpr std::uint8_t highlighted = screen::colour(14, 4);

}  // namespace

std::string letter_label(int position) { return std::string{' ', static_cast<char>('A' + position - 1), '.'}; }

int letter_above(int position, int count) { return position <= 1 ? count : position - 1; }
int letter_below(int position, int count) { return position >= count ? 1 : position + 1; }

int letter_at(const LetterColumn& letters, int x, int y) {
    const int position = y - letters.first_row + 1;
    if (position < 1 || position > letters.count || !screen::within(x, letters.column, letters.width)) return 0;
    return position;
}

screen::PointedItem pointed_letter(const screen::Console& con, std::uint8_t key, const LetterColumn& letters) {
    return screen::pointed_item(con, key, [&letters](int x, int y) { return letter_at(letters, x, y); });
}

void draw_letter_label(screen::Console& con, const LetterColumn& letters, int position, std::uint8_t attr) {
    const std::string label = letter_label(position);
    for (std::size_t i = 0; i < label.size(); ++i)
        con.put(letters.column + static_cast<int>(i), letters.first_row + position - 1,
                static_cast<std::uint8_t>(label[i]), attr);
}

void draw_letter_labels(screen::Console& con, const LetterColumn& letters, int cursor) {
    for (int i = 1; i <= letters.count; ++i)
        draw_letter_label(con, letters, i, i == cursor ? highlighted : letters.normal);
}

int choose_letter(screen::Console& con, const LetterColumn& letters, int cursor) {
    for (;;) {
        draw_letter_labels(con, letters, cursor);
        const std::uint8_t key = screen::read_key(con);
        const screen::PointedItem pointed = pointed_letter(con, key, letters);
        if (pointed.item != 0) {
            cursor = pointed.item;
            if (pointed.chosen) return cursor;
        } else if (key == keys::up || key == keys::mouse_up) cursor = letter_above(cursor, letters.count);
        else if (key == keys::down || key == keys::mouse_down) cursor = letter_below(cursor, letters.count);
        else if (key == keys::enter || key == keys::left_button) return cursor;
    }
}

}  // namespace play
