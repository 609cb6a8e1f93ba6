#include "screen/line_buffer.h"

#include <algorithm>

namespace screen {

LineBuffer::LineBuffer(std::string text, int width, Shape shape)
    : text_(std::move(text)), width_(std::max(width, 0)), shape_(shape) {}

LineBuffer LineBuffer::fixed(std::string text) {
    const int width = static_cast<int>(text.size());
    return LineBuffer(std::move(text), width, Shape::fixed);
}

LineBuffer LineBuffer::growing(std::string text, int width) { return LineBuffer(std::move(text), width, Shape::growing); }

int LineBuffer::last_position() const { return shape_ == Shape::fixed ? std::max(width_ - 1, 0) : length(); }

std::size_t LineBuffer::insertion_index() const {
    return std::min(static_cast<std::size_t>(position_), text_.size());
}

void LineBuffer::left() {
    if (position_ > 0) --position_;
}

void LineBuffer::right() {
    if (position_ < last_position()) ++position_;
}

void LineBuffer::end_of_text() { position_ = std::min(length(), last_position()); }

void LineBuffer::end_of_words() {
    const std::size_t last = text_.find_last_not_of(' ');
    position_ = last == std::string::npos ? 0 : std::min(static_cast<int>(last) + 1, last_position());
}

void LineBuffer::move_to(int position) { position_ = std::clamp(position, 0, last_position()); }

void LineBuffer::type(char ch) {
    if (inserting_) insert(ch);
    else overtype(ch);
    right();
}

void LineBuffer::insert(char ch) {
    if (width_ == 0) return;
    if (full()) text_.pop_back();
    text_.insert(insertion_index(), 1, ch);
}

void LineBuffer::overtype(char ch) {
    if (position_ < length()) text_[static_cast<std::size_t>(position_)] = ch;
    else if (!full()) text_.push_back(ch);
}

void LineBuffer::delete_at_cursor() {
    if (position_ >= length()) return;
    text_.erase(static_cast<std::size_t>(position_), 1);
    if (shape_ == Shape::fixed) text_.push_back(' ');
}

void LineBuffer::delete_unless_blank() {
    if (position_ < length() && text_[static_cast<std::size_t>(position_)] != ' ') delete_at_cursor();
    else if (shape_ == Shape::fixed && !text_.empty()) text_.back() = ' ';
}

void LineBuffer::backspace() {
    if (position_ == 0) return;
    --position_;
    delete_at_cursor();
}

void LineBuffer::cut_from_cursor() {
    const std::size_t from = insertion_index();
    if (shape_ == Shape::fixed) std::fill(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(), ' ');
    else text_.erase(from);
}

void LineBuffer::clear() {
    text_.clear();
    position_ = 0;
}

}  // namespace screen
