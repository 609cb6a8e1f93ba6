/*
 * Turns a key code into a readable word for test case names. Codes in the table of named keys come
 * first, then letters and digits as "Key" plus the character, and any other code as "Code" plus
 * its decimal value.
 */
#include "support/case_name.h"

#include <array>
#include <utility>

#include "platform/keys.h"

namespace testing_support {

std::string key_code_name(std::uint8_t code) {
    // The table is searched in order, so if two key constants share a code, the earlier entry's
    // name is the one returned.
    static constexpr std::array<std::pair<std::uint8_t, const char*>, 16> named{{
        {keys::backspace, "Backspace"},   {keys::tab, "Tab"},           {keys::enter, "Enter"},
        {keys::esc, "Esc"},               {keys::space, "Space"},       {keys::home, "Home"},
        {keys::end, "End"},               {keys::up, "Up"},             {keys::down, "Down"},
        {keys::left, "Left"},             {keys::right, "Right"},       {keys::mouse_up, "MouseUp"},
        {keys::mouse_down, "MouseDown"},  {keys::right_button, "RightButton"},
        {keys::left_button, "LeftButton"}, {keys::f10, "F10"},
    }};
    for (const auto& [key, name] : named)
        if (key == code) return name;
    // For example, 'q' gives "Keyq" and '7' gives "Key7", unless a key above has that value. A
    // code in neither group gives, say, "Code7" for 7.
    const bool letter_or_digit = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    return letter_or_digit ? std::string("Key") + static_cast<char>(code) : "Code" + std::to_string(code);
}

}  // namespace testing_support
