#include "text/file_names.h"

#include "text/text.h"

namespace text {

std::string_view without_directory(std::string_view name) {
    const auto last = name.find_last_of("/\\:");
    return last == std::string_view::npos ? name : name.substr(last + 1);
}

std::string plain_file_name(std::string_view name, std::string_view extension) {
    const std::string base = strip_extension(without_directory(name));
    if (base.empty() || base.find_first_of("*?") != std::string::npos) return {};
    return base + std::string(extension);
}

}  // namespace text
