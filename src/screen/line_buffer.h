// The text of a one-line editor with its cursor and typing mode, and the editing
// operations every one-line editor is made of. Each editor is a key policy over it: it
// decides which key does which operation, and draws. A character is a code page 437
// byte (char) in texts that go into set files, a Unicode character (char32_t) in names of
// files (field_text.h).
#pragma once
#include <string>

namespace screen {

template <class Char>
class BasicLineBuffer {
public:
    using Text = std::basic_string<Char>;

    // A field as wide as its text: the text keeps its width, deleting closes the text up
    // and puts a blank at the end, and the cursor stays on a character (0 .. width - 1).
    static BasicLineBuffer fixed(Text text);
    // A text of at most `width` characters that grows and shrinks; the cursor may also
    // stand just after its last character (0 .. length).
    static BasicLineBuffer growing(Text text, int width);

    const Text& text() const { return text_; }
    int width() const { return width_; }
    int length() const { return static_cast<int>(text_.size()); }
    // Characters before the cursor.
    int position() const { return position_; }
    bool inserting() const { return inserting_; }
    bool full() const { return length() >= width_; }
    // The furthest the cursor goes to the right.
    int last_position() const;

    void set_inserting(bool on) { inserting_ = on; }
    void toggle_insert() { inserting_ = !inserting_; }

    // Cursor moves; none goes past either end.
    void left();
    void right();
    void home() { position_ = 0; }
    // Just after the text.
    void end_of_text();
    // Just after the last character that is not a blank; the start when all are blanks.
    void end_of_words();
    void move_to(int position);

    // Puts ch at the cursor, by the mode, and moves right.
    void type(Char ch);
    // Inserts ch at the cursor; a full text drops its last character for it.
    void insert(Char ch);
    // Replaces the character under the cursor (adds ch after the text when there is room).
    void overtype(Char ch);
    // Removes the character under the cursor and closes the text up behind it.
    void delete_at_cursor();
    // The same unless the character under the cursor is a blank, which stays; either way
    // a field as wide as its text then ends with a blank.
    void delete_unless_blank();
    // Removes the character before the cursor and moves onto its place; nothing at the start.
    void backspace();
    // Removes everything from the cursor on.
    void cut_from_cursor();
    // An empty text with the cursor at the start (the width stays).
    void clear();

private:
    enum class Shape { fixed, growing };
    BasicLineBuffer(Text text, int width, Shape shape);
    // Where a character goes in: the cursor, or the end of a text shorter than it.
    std::size_t insertion_index() const;

    Text text_;
    int width_;
    Shape shape_;
    int position_ = 0;
    bool inserting_ = false;
};

using LineBuffer = BasicLineBuffer<char>;
using NameBuffer = BasicLineBuffer<char32_t>;

}  // namespace screen
