#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/keys.h"

namespace platform {

namespace {

constexpr std::uint8_t esc_byte = 0x1b;
constexpr std::size_t longest_sequence = 64;

// The key of a "CSI n ~" sequence (also ending in $, ^ or @ under rxvt).
std::optional<Key> numbered_key(int number) {
    // Labels that share an answer stay on one line.
    // clang-format off
    switch (number) {
        case 1: case 7: return keys::home;
        case 2: return keys::ins;
        case 3: return keys::del;
        case 4: case 8: return keys::end;
        case 5: return keys::pgup;
        case 6: return keys::pgdn;
        case 11: case 12: case 13: case 14: case 15: return function_key(number - 10);
        case 17: case 18: case 19: case 20: case 21: return function_key(number - 11);
        default: return std::nullopt;
    }
    // clang-format on
}

// Cursor keys by their final letter; lower case letters are rxvt's modified arrows.
std::optional<Key> cursor_key(char final) {
    // Labels that share an answer stay on one line.
    // clang-format off
    switch (final) {
        case 'A': case 'a': return keys::up;
        case 'B': case 'b': return keys::down;
        case 'C': case 'c': return keys::right;
        case 'D': case 'd': return keys::left;
        case 'H': return keys::home;
        case 'F': return keys::end;
        default: return std::nullopt;
    }
    // clang-format on
}

std::optional<Key> pf_key(char final) {
    if (final >= 'P' && final <= 'S') return function_key(final - 'P' + 1);
    return std::nullopt;
}

// The numeric keypad in application mode (Esc O p .. Esc O y and friends): Enter, and
// the characters of the other keys.
std::optional<InputEvent> keypad_key(char final) {
    if (final >= 'p' && final <= 'y') return InputEvent::of_character(U'0' + static_cast<char32_t>(final - 'p'));
    switch (final) {
        case 'M': return InputEvent::of_key(keys::enter);
        case 'j': return InputEvent::of_character(U'*');
        case 'k': return InputEvent::of_character(U'+');
        case 'l': return InputEvent::of_character(U',');
        case 'm': return InputEvent::of_character(U'-');
        case 'n': return InputEvent::of_character(U'.');
        case 'o': return InputEvent::of_character(U'/');
        case 'X': return InputEvent::of_character(U'=');
        default: return std::nullopt;
    }
}

// The button of the low two bits of a mouse report: 0 left, 1 middle, 2 right, 3 none
// (a release in the X10 form, or motion with no button held).
MouseButton report_button(int low) {
    switch (low) {
        case 0: return MouseButton::left;
        case 1: return MouseButton::middle;
        case 2: return MouseButton::right;
        default: return MouseButton::none;
    }
}

int button_bit(MouseButton button) {
    switch (button) {
        case MouseButton::left: return left_button_bit;
        case MouseButton::right: return right_button_bit;
        default: return 0;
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

void KeyDecoder::add_sequence(std::string_view sequence, Key key) {
    if (sequence.size() < 2 || static_cast<std::uint8_t>(sequence.front()) != esc_byte) return;
    described_.insert_or_assign(std::string(sequence), key);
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

InputEvent KeyDecoder::take() {
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

void KeyDecoder::reset_mouse() {
    buttons_ = 0;
    std::erase_if(events_, [](const InputEvent& event) { return event.is_mouse(); });
}

void KeyDecoder::drop_pointer_motion() {
    while (!events_.empty() && events_.front().is_mouse() && !events_.front().is_press()) events_.pop_front();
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
    } else if (byte < 0x20) {
        push(control_key(byte));
    } else if (byte < 0x80) {
        events_.push_back(InputEvent::of_character(byte));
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
    // The C1 controls are no characters; every other character is typed, also one that
    // code page 437 lacks, so that a text field can refuse it aloud.
    if (code_point >= 0x80 && code_point < 0xa0) return;
    events_.push_back(InputEvent::of_character(code_point));
}

void KeyDecoder::escape_byte(std::uint8_t byte) {
    switch (byte) {
        case '[':
            state_ = State::csi;
            collect(byte);
            return;
        case 'O':
            state_ = State::ss3;
            collect(byte);
            return;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X': state_ = State::string; return;
        case esc_byte:
            // Esc pressed twice: the first is a key of its own.
            push(keys::esc);
            start_escape();
            return;
        default:
            // Esc and one more byte: a described key, else an Alt-modified key, which is
            // none of the program's.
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
        if (final >= 'A' && final <= 'E') push(function_key(final - 'A' + 1));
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
        events_.push_back(*pad);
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
    if ((button & 128) != 0) return;  // buttons 8 and up: none of the program's
    if ((button & 64) != 0) {
        // The wheel turns up and down; its sideways turns (low 2 and 3) are no action.
        const int low = button & 3;
        if (!release && low < 2)
            push_mouse({low == 0 ? MouseAction::wheel_up : MouseAction::wheel_down, MouseButton::none, x, y});
        return;
    }
    const MouseButton which = report_button(button & 3);
    if ((button & 32) != 0) {
        push_mouse({MouseAction::motion, which, x, y});
    } else if (release) {
        // The X10 form does not say which button went up: all of them.
        buttons_ &= which == MouseButton::none ? 0 : ~button_bit(which);
        push_mouse({MouseAction::release, which, x, y});
    } else if (which != MouseButton::none) {
        buttons_ |= button_bit(which);
        push_mouse({MouseAction::press, which, x, y});
    }
}

void KeyDecoder::push_mouse(const MouseEvent& mouse) {
    // Only where the pointer is now matters: a motion waiting behind is replaced.
    const bool motion = mouse.action == MouseAction::motion;
    if (motion && !events_.empty() && events_.back().is_mouse() && events_.back().mouse.action == MouseAction::motion) {
        events_.back().mouse = mouse;
        return;
    }
    events_.push_back(InputEvent::of_mouse(mouse));
}

}  // namespace platform
