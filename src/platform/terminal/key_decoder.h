// Turns the bytes a terminal sends for keys and the mouse into the program's 8-bit
// key codes (keys.h). Pure: the caller feeds bytes and reports pauses.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace platform {

struct KeyEvent {
    std::uint8_t code = 0;
    bool from_mouse = false;
    PointerReport pointer{};
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

class KeyDecoder {
public:
    // utf8: typed characters arrive as UTF-8; otherwise as single Latin-1 bytes.
    explicit KeyDecoder(bool utf8 = true);

    // Teaches the decoder a sequence the terminal's description names for a key. Only
    // sequences that start with Esc and are longer than it are taken.
    void add_sequence(std::string_view sequence, std::uint8_t code);

    void feed(std::string_view bytes);
    void feed_byte(std::uint8_t byte);
    // True while a sequence has started and waits for more bytes.
    bool incomplete() const { return state_ != State::ground; }
    // No byte followed in time: a lone Esc becomes the Esc key, anything else
    // unfinished is dropped.
    void timeout();

    // The screen stands this many terminal columns and rows in from the top left (a
    // terminal larger than the screen shows it centred): mouse positions are taken
    // relative to it.
    void set_origin(int left, int top) {
        origin_left_ = left;
        origin_top_ = top;
    }

    bool has_key() const { return !keys_.empty(); }
    // The oldest decoded key; call only when has_key().
    KeyEvent take();

    // Mouse buttons held now (left_button_bit | right_button_bit of input.h).
    int buttons() const { return buttons_; }
    // Forgets the held buttons and drops mouse codes not taken yet.
    void reset_mouse();
    // Drops the pointer movements and wheel turns waiting before the next key or button.
    void drop_pointer_motion();
    // Drops every key not taken yet; a sequence under way is still completed.
    void drop_keys() { keys_.clear(); }

private:
    enum class State : std::uint8_t { ground, escape, csi, ss3, string, string_escape, x10_mouse, utf8 };

    void ground_byte(std::uint8_t byte);
    void escape_byte(std::uint8_t byte);
    void csi_byte(std::uint8_t byte);
    void ss3_byte(std::uint8_t byte);
    void string_byte(std::uint8_t byte);
    void utf8_byte(std::uint8_t byte);
    void x10_byte(std::uint8_t byte);

    void start_escape();
    void collect(std::uint8_t byte);
    void abandon_and_reprocess(std::uint8_t byte);
    void finish_csi();
    void finish_ss3();
    bool finish_known_sequence();
    void mouse_report(int button, int x, int y, bool release);
    void typed_code_point(char32_t code_point);
    void push(std::uint8_t code) { keys_.push_back({code, false, {}}); }
    void push_mouse(std::uint8_t code, PointerAction action, int x, int y) {
        keys_.push_back({code, true, {action, x, y}});
    }

    bool utf8_;
    State state_ = State::ground;
    std::string sequence_;        // the escape sequence collected so far
    bool overlong_ = false;       // more bytes than any key sends: dropped when done
    char32_t code_point_ = 0;     // UTF-8 character being collected
    int continuation_left_ = 0;
    char32_t smallest_ = 0;       // below this the UTF-8 encoding was overlong
    std::map<std::string, std::uint8_t, std::less<>> described_;
    std::deque<KeyEvent> keys_;
    int buttons_ = 0;
    bool pointer_known_ = false;
    int pointer_x_ = 0;
    int pointer_y_ = 0;
    int origin_left_ = 0;
    int origin_top_ = 0;
};

}  // namespace platform
