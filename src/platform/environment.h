// What the program reads of its surroundings besides the terminal: the environment's
// variables, the name of the user running it and that user's home folder. Taken once at
// start, so that a test can hand the program an environment of its own.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Environment {
    std::map<std::string, std::string, std::less<>> variables;
    // The login name of the user the program runs as; empty when the system has none.
    std::string login_name;
    // $HOME, else the home folder the system records for the user; empty when neither.
    std::filesystem::path home;

    // The variable's value; nothing when it is not set.
    std::optional<std::string> get(std::string_view name) const;
};

// The environment of the running program.
Environment environment_of_this_process();

}  // namespace platform
