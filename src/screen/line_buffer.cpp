/*
 * Implements the shared editing operations once for both character types; the explicit
 * instantiations at the end provide the char and char32_t versions. Every cursor move is bounded
 * by last_position, which depends on the shape: a fixed buffer keeps the cursor on a character,
 * and a growing one also allows the slot after the text. Insertion and deletion keep a fixed text
 * at its width, dropping the last character or padding with a blank.
 */
#include "screen/line_buffer.h"

#include <algorithm>

namespace screen {

// A negative width counts as 0, and then insert does nothing.
template <class Char>
BasicLineBuffer<Char>::BasicLineBuffer(Text text, int width, Shape shape)
    : text_(std::move(text)), width_(std::max(width, 0)), shape_(shape) {}

template <class Char>
BasicLineBuffer<Char> BasicLineBuffer<Char>::fixed(Text text) {
    const int width = static_cast<int>(text.size());
    return BasicLineBuffer(std::move(text), width, Shape::fixed);
}

template <class Char>
BasicLineBuffer<Char> BasicLineBuffer<Char>::growing(Text text, int width) {
    return BasicLineBuffer(std::move(text), width, Shape::growing);
}

template <class Char>
int BasicLineBuffer<Char>::last_position() const {
    // A fixed buffer of width 5 gives 4, and an empty fixed one gives 0; a growing one gives its
    // length, the slot just after the last character.
    return shape_ == Shape::fixed ? std::max(width_ - 1, 0) : length();
}

template <class Char>
std::size_t BasicLineBuffer<Char>::insertion_index() const {
    // Clamped because after clear a fixed buffer keeps its width while its text is empty, so the
    // cursor can stand beyond the text.
    return std::min(static_cast<std::size_t>(position_), text_.size());
}

template <class Char>
void BasicLineBuffer<Char>::left() {
    if (position_ > 0) --position_;
}

template <class Char>
void BasicLineBuffer<Char>::right() {
    if (position_ < last_position()) ++position_;
}

template <class Char>
void BasicLineBuffer<Char>::end_of_text() {
    position_ = std::min(length(), last_position());
}

template <class Char>
void BasicLineBuffer<Char>::end_of_words() {
    const std::size_t last = text_.find_last_not_of(Char{' '});
    // For "ab  " in a fixed buffer of width 4 this gives 2, and all blanks give 0.
    position_ = last == Text::npos ? 0 : std::min(static_cast<int>(last) + 1, last_position());
}

template <class Char>
void BasicLineBuffer<Char>::move_to(int position) {
    position_ = std::clamp(position, 0, last_position());
}

template <class Char>
void BasicLineBuffer<Char>::type(Char ch) {
    if (inserting_) insert(ch);
    else overtype(ch);
    right();
}

template <class Char>
void BasicLineBuffer<Char>::insert(Char ch) {
    if (width_ == 0) return;
    // Dropping the last character first keeps the length within the width; in a fixed buffer the
    // new character pushes the last one off.
    if (full()) text_.pop_back();
    text_.insert(insertion_index(), 1, ch);
}

template <class Char>
void BasicLineBuffer<Char>::overtype(Char ch) {
    // Past the text, a character is appended only while there is room; type still moves the cursor
    // right up to last_position.
    if (position_ < length()) text_[static_cast<std::size_t>(position_)] = ch;
    else if (!full()) text_.push_back(ch);
}

template <class Char>
void BasicLineBuffer<Char>::delete_at_cursor() {
    if (position_ >= length()) return;
    text_.erase(static_cast<std::size_t>(position_), 1);
    if (shape_ == Shape::fixed) text_.push_back(Char{' '});
}

template <class Char>
void BasicLineBuffer<Char>::delete_unless_blank() {
    if (position_ < length() && text_[static_cast<std::size_t>(position_)] != Char{' '}) delete_at_cursor();
    else if (shape_ == Shape::fixed && !text_.empty()) text_.back() = Char{' '};
}

template <class Char>
void BasicLineBuffer<Char>::backspace() {
    if (position_ == 0) return;
    --position_;
    delete_at_cursor();
}

template <class Char>
void BasicLineBuffer<Char>::cut_from_cursor() {
    const std::size_t from = insertion_index();
    // A fixed text is blanked from the cursor on rather than shortened, so its width stays.
    if (shape_ == Shape::fixed) std::fill(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(), Char{' '});
    else text_.erase(from);
}

template <class Char>
void BasicLineBuffer<Char>::clear() {
    text_.clear();
    position_ = 0;
}

template class BasicLineBuffer<char>;
template class BasicLineBuffer<char32_t>;

}  // namespace screen
