#include "platform/environment.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <pwd.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::optional<std::string> Environment::get(std::string_view name) const {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
}

Environment environment_of_this_process() {
    Environment environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        environment.variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_name != nullptr) environment.login_name = user->pw_name;
    if (const auto home = environment.get("HOME"); home && !home->empty())
        environment.home = *home;
    else if (user != nullptr && user->pw_dir != nullptr)
        environment.home = user->pw_dir;
    return environment;
}

std::optional<bool> on_off_word(std::string_view value) {
    static constexpr std::array<std::string_view, 4> on_words{"on", "1", "yes", "true"};
    static constexpr std::array<std::string_view, 4> off_words{"off", "0", "no", "false"};
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view word = value.substr(first, value.find_last_not_of(" \t") + 1 - first);
    const auto is = [word](std::string_view wanted) {
        return std::ranges::equal(word, wanted, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    };
    if (std::ranges::any_of(on_words, is)) return true;
    if (std::ranges::any_of(off_words, is)) return false;
    return std::nullopt;
}

}  // namespace platform
