/*
 * Makes text harmless for a terminal by walking it one UTF-8 step at a time and writing each step
 * as its own bytes, a doubled backslash, or hex escapes; print_error_line sends the result to
 * standard error.
 */
#include "platform/visible_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace platform {

namespace {

bool is_control(char32_t code_point) {
    return code_point < 0x20 || code_point == 0x7f || (code_point >= 0x80 && code_point <= 0x9f);
}

void append_escaped(std::string& out, std::string_view bytes) {
    constexpr char hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0x0f];
    }
}

}  // namespace

std::string visible_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = next_utf8(text, at);
        const std::string_view bytes = text.substr(at, step.length);
        // A malformed byte comes back as a one-byte step and is escaped alone; an encoded C1
        // character such as C2 85 decodes to 0x85 and both its bytes become \xc2\x85.
        if (!step.code_point || is_control(*step.code_point)) {
            append_escaped(out, bytes);
        } else if (*step.code_point == '\\') {
            out += "\\\\";
        } else {
            out += bytes;
        }
        at += step.length;
    }
    return out;
}

void print_error_line(std::string_view line) {
    const std::string shown = visible_text(line) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform
