// Turns the bytes a terminal sends into input events: keys, characters (UTF-8 or
// Latin-1) and SGR or X10 mouse reports. Pure: the caller feeds bytes and reports pauses.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace platform {

class KeyDecoder {
public:
    // utf8: typed characters arrive as UTF-8; otherwise as single Latin-1 bytes.
    explicit KeyDecoder(bool utf8 = true);

    // Teaches the decoder a sequence the terminal's description names for a key. Only
    // sequences that start with Esc and are longer than it are taken.
    void add_sequence(std::string_view sequence, Key key);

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

    bool has_event() const { return !events_.empty(); }
    // The oldest decoded event; call only when has_event().
    InputEvent take();

    // Mouse buttons held now (left_button_bit | right_button_bit of input.h).
    int buttons() const { return buttons_; }
    // Forgets the held buttons and drops mouse events not taken yet.
    void reset_mouse();
    // Drops the mouse events other than presses waiting before the next key, character
    // or press.
    void drop_pointer_motion();
    // Drops every event not taken yet; a sequence under way is still completed.
    void drop_events() { events_.clear(); }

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
    void push(Key key) { events_.push_back(InputEvent::of_key(key)); }
    void push_mouse(const MouseEvent& mouse);

    bool utf8_;
    State state_ = State::ground;
    std::string sequence_;     // the escape sequence collected so far
    bool overlong_ = false;    // more bytes than any key sends: dropped when done
    char32_t code_point_ = 0;  // UTF-8 character being collected
    int continuation_left_ = 0;
    char32_t smallest_ = 0;  // below this the UTF-8 encoding was overlong
    std::map<std::string, Key, std::less<>> described_;
    std::deque<InputEvent> events_;
    int buttons_ = 0;
    int origin_left_ = 0;
    int origin_top_ = 0;
};

}  // namespace platform
