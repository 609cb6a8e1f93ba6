// Names of parameterised test cases, for the test list, the test log and failure messages.
//
// A case type names each case by its `name` member, or by a function `case_name_of(case)`
// declared beside the type. `case_name` is the name generator of such a suite; a test
// file brings in `using testing_support::PrintTo;` beside its case types so that a case
// prints as its name too, never as a dump of its bytes. Plain numbers are named by
// `value_name`; inputs by platform::NamedInput (support/scripted_input.h).
#pragma once
#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>

namespace testing_support {

template <typename Case>
concept HasNameMember = requires(const Case& c) {
    std::string(c.name);
};
template <typename Case>
concept NamedBeside = requires(const Case& c) {
    { case_name_of(c) } -> std::convertible_to<std::string>;
};
template <typename Case>
concept NamedCase = HasNameMember<Case> || NamedBeside<Case>;

template <NamedCase Case>
std::string name_of_case(const Case& c) {
    if constexpr (HasNameMember<Case>) return c.name;
    else return case_name_of(c);
}

struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return name_of_case(info.param);
    }
};
inline constexpr CaseName case_name{};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << name_of_case(c);
}

// A whole number as a name: "12", "Minus3".
inline std::string number_name(long long value) {
    return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

// Names a case of a plain number after it, behind a word: "Hz440".
struct ValueName {
    const char* prefix;
    template <std::integral Value>
    std::string operator()(const ::testing::TestParamInfo<Value>& info) const {
        return prefix + number_name(static_cast<long long>(info.param));
    }
};
inline constexpr ValueName value_name(const char* prefix) { return ValueName{prefix}; }

}  // namespace testing_support
