/*
 * Splits a command's arguments into operands and options against a table of the options it knows,
 * stopping at the first mistake with a message. Options and operands may come in any order until
 * "--". value then looks up what an option was given.
 */
#include "main/ovanset/arguments.h"

#include <algorithm>

namespace ovanset {

std::optional<std::string> Arguments::value(std::string_view option) const {
    const auto found = values.find(option);
    // An option not given has no value; a flag given has "", so the two can be told apart.
    if (found == values.end()) return std::nullopt;
    return found->second;
}

ParsedArguments parse_arguments(std::span<const std::string_view> args, std::span<const Option> options) {
    ParsedArguments parsed;
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Anything not starting with "-", a lone "-", and everything after "--" are operands.
        if (options_done || arg.size() < 2 || arg.front() != '-') {
            parsed.arguments.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
            continue;
        }
        // The name ends at the first "=": "--into=out" gives the name "--into" and the value
        // "out".
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
        if (option == options.end()) {
            parsed.error = "unknown option " + std::string(name);
            return parsed;
        }
        // An option given twice is refused, even with the same value.
        if (parsed.arguments.has(name)) {
            parsed.error = std::string(name) + " given twice";
            return parsed;
        }
        std::string value;
        if (option->takes_value) {
            if (equals != std::string_view::npos) {
                // "--title=" gives an empty value.
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even when it starts with "-": "--title
                // -x" gives "-x".
                value = args[++i];
            } else {
                parsed.error = std::string(name) + " needs a value";
                return parsed;
            }
        } else if (equals != std::string_view::npos) {
            parsed.error = std::string(name) + " takes no value";
            return parsed;
        }
        // A flag is stored with "" so that has() finds it.
        parsed.arguments.values.emplace(std::string(name), std::move(value));
    }
    // After an error what was parsed so far stays, so callers must check error first.
    return parsed;
}

}  // namespace ovanset
