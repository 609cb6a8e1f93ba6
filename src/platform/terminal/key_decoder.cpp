#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/terminal/cp437.h"

namespace platform {

namespace {

constexpr std::uint8_t esc_byte = 0x1b;
constexpr std::size_t longest_sequence = 64;

// The key of a "CSI n ~" sequence (also ending in $, ^ or @ under rxvt).
std::optional<std::uint8_t> numbered_key(int number) {
    switch (number) {
    case 1: case 7: return keys::home;
    case 2: return keys::ins;
    case 3: return keys::del;
    case 4: case 8: return keys::end;
    case 5: return keys::pgup;
    case 6: return keys::pgdn;
    case 11: case 12: case 13: case 14: case 15:
        return static_cast<std::uint8_t>(keys::f1 + (number - 11));
    case 17: case 18: case 19: case 20: case 21:
        return static_cast<std::uint8_t>(keys::f6 + (number - 17));
    default: return std::nullopt;
    }
}

// Cursor keys by their final letter; lower case letters are rxvt's modified arrows.
std::optional<std::uint8_t> cursor_key(char final) {
    switch (final) {
    case 'A': case 'a': return keys::up;
    case 'B': case 'b': return keys::down;
    case 'C': case 'c': return keys::right;
    case 'D': case 'd': return keys::left;
    case 'H': return keys::home;
    case 'F': return keys::end;
    default: return std::nullopt;
    }
}

std::optional<std::uint8_t> pf_key(char final) {
    if (final >= 'P' && final <= 'S') return static_cast<std::uint8_t>(keys::f1 + (final - 'P'));
    return std::nullopt;
}

// Keys of the numeric keypad in application mode (Esc O p .. Esc O y and friends).
std::optional<std::uint8_t> keypad_key(char final) {
    if (final >= 'p' && final <= 'y') return static_cast<std::uint8_t>('0' + (final - 'p'));
    switch (final) {
    case 'M': return keys::enter;
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    case 'X': return '=';
    default: return std::nullopt;
    }
}

// Parameters "n;n;n" as numbers (an empty one is 0); nullopt when anything else is there.
std::optional<std::vector<int>> parse_parameters(std::string_view text) {
    std::vector<int> numbers{0};
    for (const char c : text) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9') {
            numbers.back() = std::min(numbers.back() * 10 + (c - '0'), 100000);
        } else {
            return std::nullopt;
        }
    }
    if (text.empty()) numbers.clear();
    return numbers;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

KeyDecoder::KeyDecoder(bool utf8) : utf8_(utf8) {}

void KeyDecoder::add_sequence(std::string_view sequence, std::uint8_t code) {
    if (sequence.size() < 2 || static_cast<std::uint8_t>(sequence.front()) != esc_byte) return;
    described_.insert_or_assign(std::string(sequence), code);
}

void KeyDecoder::feed(std::string_view bytes) {
    for (const char c : bytes) feed_byte(static_cast<std::uint8_t>(c));
}

void KeyDecoder::feed_byte(std::uint8_t byte) {
    switch (state_) {
    case State::ground: ground_byte(byte); break;
    case State::escape: escape_byte(byte); break;
    case State::csi: csi_byte(byte); break;
    case State::ss3: ss3_byte(byte); break;
    case State::string: string_byte(byte); break;
    case State::string_escape:
        // Esc \ ends the string; Esc followed by anything else starts a new sequence.
        if (byte == '\\') {
            state_ = State::ground;
        } else {
            start_escape();
            escape_byte(byte);
        }
        break;
    case State::x10_mouse: x10_byte(byte); break;
    case State::utf8: utf8_byte(byte); break;
    }
}

void KeyDecoder::timeout() {
    if (state_ == State::escape) push(keys::esc);
    state_ = State::ground;
    sequence_.clear();
}

KeyEvent KeyDecoder::take() {
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::reset_mouse() {
    buttons_ = 0;
    pointer_known_ = false;
    std::erase_if(keys_, [](const KeyEvent& key) { return key.from_mouse; });
}

void KeyDecoder::drop_pointer_motion() {
    while (!keys_.empty() && keys_.front().from_mouse && keys::is_pointer_motion(keys_.front().code)) keys_.pop_front();
}

void KeyDecoder::start_escape() {
    state_ = State::escape;
    sequence_.assign(1, static_cast<char>(esc_byte));
    overlong_ = false;
}

void KeyDecoder::collect(std::uint8_t byte) {
    if (sequence_.size() >= longest_sequence) {
        overlong_ = true;
        return;
    }
    sequence_.push_back(static_cast<char>(byte));
}

void KeyDecoder::abandon_and_reprocess(std::uint8_t byte) {
    state_ = State::ground;
    sequence_.clear();
    ground_byte(byte);
}

void KeyDecoder::ground_byte(std::uint8_t byte) {
    if (byte == esc_byte) {
        start_escape();
    } else if (byte == '\r' || byte == '\n') {
        push(keys::enter);
    } else if (byte == 0x7f || byte == 0x08) {
        push(keys::backspace);
    } else if (byte == 0) {
        // Ctrl-Space: no key of the program.
    } else if (byte < 0x80) {
        push(byte);
    } else if (!utf8_) {
        if (byte >= 0xa0) typed_code_point(byte);
    } else if (byte >= 0xc2 && byte <= 0xdf) {
        state_ = State::utf8, code_point_ = byte & 0x1fu, continuation_left_ = 1, smallest_ = 0x80;
    } else if (byte >= 0xe0 && byte <= 0xef) {
        state_ = State::utf8, code_point_ = byte & 0x0fu, continuation_left_ = 2, smallest_ = 0x800;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
        state_ = State::utf8, code_point_ = byte & 0x07u, continuation_left_ = 3, smallest_ = 0x10000;
    }
    // Any other byte cannot start a UTF-8 character and is dropped.
}

void KeyDecoder::utf8_byte(std::uint8_t byte) {
    if ((byte & 0xc0) != 0x80) {
        abandon_and_reprocess(byte);
        return;
    }
    code_point_ = (code_point_ << 6) | (byte & 0x3fu);
    if (--continuation_left_ > 0) return;
    state_ = State::ground;
    const bool surrogate = code_point_ >= 0xd800 && code_point_ <= 0xdfff;
    if (code_point_ >= smallest_ && code_point_ <= 0x10ffff && !surrogate) typed_code_point(code_point_);
}

void KeyDecoder::typed_code_point(char32_t code_point) {
    // Characters whose byte is below 128 would pose as control keys; only the
    // accented letters, symbols and box pieces of the upper half are typed.
    const auto byte = unicode_to_cp437(code_point);
    if (byte && *byte >= 0x80) push(*byte);
}

void KeyDecoder::escape_byte(std::uint8_t byte) {
    switch (byte) {
    case '[': state_ = State::csi; collect(byte); return;
    case 'O': state_ = State::ss3; collect(byte); return;
    case ']': case 'P': case '_': case '^': case 'X': state_ = State::string; return;
    case esc_byte:
        // Esc pressed twice: the first is a key of its own.
        push(keys::esc);
        start_escape();
        return;
    default:
        // Esc and one more byte: a described key, else an Alt-modified key the
        // program has no code for.
        collect(byte);
        finish_known_sequence();
        state_ = State::ground;
        sequence_.clear();
    }
}

void KeyDecoder::csi_byte(std::uint8_t byte) {
    if (sequence_ == "\x1b[" && byte == '[') {
        collect(byte);  // the linux console's F1..F5: Esc [ [ A .. E
        return;
    }
    if (sequence_ == "\x1b[" && byte == 'M') {
        state_ = State::x10_mouse;
        sequence_.clear();
        return;
    }
    if (byte >= 0x20 && byte <= 0x3f) {
        // rxvt ends shifted keys with "$" right after the number.
        if (byte == '$' && all_digits(std::string_view(sequence_).substr(2))) {
            collect(byte);
            finish_csi();
            return;
        }
        collect(byte);
    } else if (byte >= 0x40 && byte <= 0x7e) {
        collect(byte);
        finish_csi();
    } else if (byte == esc_byte) {
        start_escape();
    } else {
        abandon_and_reprocess(byte);
    }
}

void KeyDecoder::ss3_byte(std::uint8_t byte) {
    if ((byte >= '0' && byte <= '9') || byte == ';') {
        collect(byte);
    } else if (byte >= 0x40 && byte <= 0x7e) {
        collect(byte);
        finish_ss3();
    } else if (byte == esc_byte) {
        start_escape();
    } else {
        abandon_and_reprocess(byte);
    }
}

void KeyDecoder::string_byte(std::uint8_t byte) {
    if (byte == 0x07) {
        state_ = State::ground;
    } else if (byte == esc_byte) {
        state_ = State::string_escape;
    }
}

bool KeyDecoder::finish_known_sequence() {
    if (overlong_) return true;
    const auto found = described_.find(sequence_);
    if (found == described_.end()) return false;
    push(found->second);
    return true;
}

void KeyDecoder::finish_csi() {
    state_ = State::ground;
    const bool known = finish_known_sequence();
    const std::string sequence = std::move(sequence_);
    sequence_.clear();
    if (known) return;
    const char final = sequence.back();
    std::string_view body = std::string_view(sequence).substr(2, sequence.size() - 3);
    if (body == "[") {
        if (final >= 'A' && final <= 'E') push(static_cast<std::uint8_t>(keys::f1 + (final - 'A')));
        return;
    }
    if (!body.empty() && body.front() == '<') {
        const auto numbers = parse_parameters(body.substr(1));
        if ((final == 'M' || final == 'm') && numbers && numbers->size() == 3) {
            mouse_report((*numbers)[0], (*numbers)[1], (*numbers)[2], final == 'm');
        }
        return;
    }
    const auto numbers = parse_parameters(body);
    if (!numbers) return;  // private markers, intermediates: replies and reports
    const std::vector<int>& p = *numbers;
    const bool plain_or_modified = p.empty() || (p[0] == 1 && p.size() <= 2);
    if (final == '~' || final == '$' || final == '^' || final == '@') {
        if (!p.empty()) {
            if (const auto key = numbered_key(p[0])) push(*key);
        }
        return;
    }
    if (final >= 'a' && final <= 'd') {
        if (p.empty()) push(*cursor_key(final));
        return;
    }
    if (const auto key = cursor_key(final); key && plain_or_modified) {
        push(*key);
        return;
    }
    // Esc [ 1 ; m P..S: modified F1..F4 (a bare Esc [ P is no key).
    if (const auto key = pf_key(final); key && p.size() == 2 && p[0] == 1) push(*key);
}

void KeyDecoder::finish_ss3() {
    state_ = State::ground;
    if (finish_known_sequence()) {
        sequence_.clear();
        return;
    }
    const char final = sequence_.back();
    sequence_.clear();
    if (const auto key = cursor_key(final)) {
        push(*key);
    } else if (const auto f = pf_key(final)) {
        push(*f);
    } else if (const auto pad = keypad_key(final)) {
        push(*pad);
    }
}

void KeyDecoder::x10_byte(std::uint8_t byte) {
    sequence_.push_back(static_cast<char>(byte));
    if (sequence_.size() < 3) return;
    const auto value = [this](std::size_t i) { return static_cast<std::uint8_t>(sequence_[i]) - 32; };
    const int button = value(0);
    const int x = value(1);
    const int y = value(2);
    state_ = State::ground;
    sequence_.clear();
    // In this form a release does not say which button: low bits 3 and no motion.
    mouse_report(button, x, y, (button & 3) == 3 && (button & 96) == 0);
}

void KeyDecoder::mouse_report(int button, int x, int y, bool release) {
    x = std::clamp(x - origin_left_, 1, screen_columns);
    y = std::clamp(y - origin_top_, 1, screen_rows);
    const int low = button & 3;
    const bool extra = (button & 128) != 0;
    const bool wheel = (button & 64) != 0 && !extra;
    const bool motion = (button & 32) != 0;
    if (wheel) {
        // Up and down; the rarer sideways turns (low 2 and 3) as left and right.
        push_mouse(static_cast<std::uint8_t>(keys::mouse_up + low), PointerAction::wheel, x, y);
    } else if (motion) {
        if (pointer_known_) {
            const int dy = y - pointer_y_;
            const int dx = x - pointer_x_;
            for (int i = 0; i < std::abs(dy); ++i)
                push_mouse(dy < 0 ? keys::mouse_up : keys::mouse_down, PointerAction::moved, x, y);
            for (int i = 0; i < std::abs(dx); ++i)
                push_mouse(dx < 0 ? keys::mouse_left : keys::mouse_right, PointerAction::moved, x, y);
        }
    } else if (extra) {
        // Buttons 8 and up: no code of the program.
    } else if (release) {
        if (low == 0 || low == 3) buttons_ &= ~left_button_bit;
        if (low == 2 || low == 3) buttons_ &= ~right_button_bit;
    } else if (low == 0) {
        push_mouse(keys::left_button, PointerAction::button, x, y);
        buttons_ |= left_button_bit;
    } else if (low == 2) {
        push_mouse(keys::right_button, PointerAction::button, x, y);
        buttons_ |= right_button_bit;
    }
    pointer_known_ = true;
    pointer_x_ = x;
    pointer_y_ = y;
}

}  // namespace platform
