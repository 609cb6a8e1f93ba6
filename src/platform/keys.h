// The keys of the keyboard that are not characters: Enter, Esc, the function and cursor
// keys, and the control keys. A key never stands for a character, nor a character for
// a key. Each keeps the number the PC gave it (128 + scan code for the extended keys,
// the control code for the others), so that lists of keys read as they always did.
#pragma once
#include <cstdint>

namespace platform {

enum class Key : std::uint8_t {
    none = 0,
    ctrl_a = 1,
    ctrl_d = 4,
    ctrl_f = 6,
    ctrl_g = 7,
    backspace = 8,
    tab = 9,
    enter = 13,
    ctrl_s = 19,
    ctrl_y = 25,
    esc = 27,
    f1 = 187,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    home = 199,
    up = 200,
    pgup = 201,
    left = 203,
    right = 205,
    end = 207,
    down = 208,
    pgdn = 209,
    ins = 210,
    del = 211,
};

// The control key of a control code (1 to 31): Ctrl and a letter, and the keys that
// send one (Enter 13, Tab 9, Esc 27, Backspace 8).
constexpr Key control_key(std::uint8_t code) { return static_cast<Key>(code); }

// Function key n (1 to 10).
constexpr Key function_key(int n) { return static_cast<Key>(static_cast<int>(Key::f1) + n - 1); }

}  // namespace platform

// The names the widgets' key tables use.
namespace keys {

using platform::Key;

inline constexpr Key backspace = Key::backspace;
inline constexpr Key tab = Key::tab;
inline constexpr Key enter = Key::enter;
inline constexpr Key esc = Key::esc;
inline constexpr Key ctrl_a = Key::ctrl_a;
inline constexpr Key ctrl_d = Key::ctrl_d;
inline constexpr Key ctrl_f = Key::ctrl_f;
inline constexpr Key ctrl_g = Key::ctrl_g;
inline constexpr Key ctrl_s = Key::ctrl_s;
inline constexpr Key ctrl_y = Key::ctrl_y;

inline constexpr Key f1 = Key::f1;
inline constexpr Key f2 = Key::f2;
inline constexpr Key f3 = Key::f3;
inline constexpr Key f4 = Key::f4;
inline constexpr Key f5 = Key::f5;
inline constexpr Key f6 = Key::f6;
inline constexpr Key f7 = Key::f7;
inline constexpr Key f8 = Key::f8;
inline constexpr Key f9 = Key::f9;
inline constexpr Key f10 = Key::f10;
inline constexpr Key home = Key::home;
inline constexpr Key up = Key::up;
inline constexpr Key pgup = Key::pgup;
inline constexpr Key left = Key::left;
inline constexpr Key right = Key::right;
inline constexpr Key end = Key::end;
inline constexpr Key down = Key::down;
inline constexpr Key pgdn = Key::pgdn;
inline constexpr Key ins = Key::ins;
inline constexpr Key del = Key::del;

}  // namespace keys
