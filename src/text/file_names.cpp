/*
 * Turns names given as text into names of files in the working directory, and checks typed names
 * before use.
 */
#include "text/file_names.h"

#include <algorithm>

#include "text/text.h"

namespace text {

// Any of the three separators counts, so "a/b\c" gives "c"; a name ending in a separator gives "".
std::string_view without_directory(std::string_view name) {
    const auto last = name.find_last_of("/\\:");
    return last == std::string_view::npos ? name : name.substr(last + 1);
}

// strip_extension cuts at the first dot, so "sub/my.set.qiz" with ".qrc" gives "my.qrc".
std::string plain_file_name(std::string_view name, std::string_view extension) {
    const std::string base = strip_extension(without_directory(name));
    if (base.empty() || base.find_first_of("*?") != std::string::npos) return {};
    return base + std::string(extension);
}

// The checks run in this order, so a name with both a wildcard and a control character gets the
// wildcard message.
std::string_view typed_name_fault(std::string_view typed) {
    if (typed.find_first_of("*?") != std::string_view::npos) return "No * or ? in a file name, please.";
    const bool has_control = std::any_of(typed.begin(), typed.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
    if (has_control) return "No control keys in a file name.";
    if (!typed.empty() && is_blank(typed)) return "A file name needs more than blanks.";
    return {};
}

}  // namespace text
