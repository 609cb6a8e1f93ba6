/*
 * Builds an Environment from this process: each variable in environ, the login name from the
 * password database, and a home folder from HOME or else from that database.
 */
#include "platform/environment.h"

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
        // Entries without '=' or with an empty name are skipped; emplace keeps the first of
        // duplicate names.
        if (equals == std::string_view::npos || equals == 0) continue;
        environment.variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_name != nullptr) environment.login_name = user->pw_name;
    // A HOME that is set but empty falls back to the folder the system records.
    if (const auto home = environment.get("HOME"); home && !home->empty()) environment.home = *home;
    else if (user != nullptr && user->pw_dir != nullptr) environment.home = user->pw_dir;
    return environment;
}

}  // namespace platform
