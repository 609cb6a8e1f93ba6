// The 8-bit key codes every key and mouse action arrives as.
#pragma once
#include <cstdint>

namespace keys {

constexpr std::uint8_t backspace = 8;
constexpr std::uint8_t tab = 9;
constexpr std::uint8_t enter = 13;
constexpr std::uint8_t ctrl_y = 25;
constexpr std::uint8_t esc = 27;
constexpr std::uint8_t space = 32;
constexpr std::uint8_t del_char = 127;

// Extended keys: 128 + scan code.
constexpr std::uint8_t f1 = 187;
constexpr std::uint8_t f2 = 188;
constexpr std::uint8_t f3 = 189;
constexpr std::uint8_t f4 = 190;
constexpr std::uint8_t f5 = 191;
constexpr std::uint8_t f6 = 192;
constexpr std::uint8_t f7 = 193;
constexpr std::uint8_t f8 = 194;
constexpr std::uint8_t f9 = 195;
constexpr std::uint8_t f10 = 196;
constexpr std::uint8_t home = 199;
constexpr std::uint8_t up = 200;
constexpr std::uint8_t pgup = 201;
constexpr std::uint8_t left = 203;
constexpr std::uint8_t right = 205;
constexpr std::uint8_t end = 207;
constexpr std::uint8_t down = 208;
constexpr std::uint8_t pgdn = 209;
constexpr std::uint8_t ins = 210;
constexpr std::uint8_t del = 211;

// Mouse actions.
constexpr std::uint8_t mouse_up = 128;
constexpr std::uint8_t mouse_down = 129;
constexpr std::uint8_t mouse_left = 130;
constexpr std::uint8_t mouse_right = 131;
constexpr std::uint8_t right_button = 132;
constexpr std::uint8_t left_button = 133;

constexpr bool is_mouse_code(std::uint8_t code) { return code >= mouse_up && code <= left_button; }
// The pointer moved a cell or the wheel turned (the same four codes).
constexpr bool is_pointer_motion(std::uint8_t code) { return code >= mouse_up && code <= mouse_right; }

}  // namespace keys
