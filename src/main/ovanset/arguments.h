// The arguments of an ovanset command: its operands and its options, given as "--name
// value", "--name=value" or a lone "--flag"; "--" ends the options.
#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovanset {

struct Option {
    std::string_view name;  // "--into", "-o"
    bool takes_value = true;
};

struct Arguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> values;  // by option name; a flag has ""

    bool has(std::string_view option) const { return values.contains(option); }
    std::optional<std::string> value(std::string_view option) const;
};

struct ParsedArguments {
    Arguments arguments;
    std::string error;  // not empty: what was wrong ("unknown option --x")
};

ParsedArguments parse_arguments(std::span<const std::string_view> args, std::span<const Option> options);

}  // namespace ovanset
