// The demo sets that ship in data/demo: each a header and its questions, written by
// make_demo_sets through the program's own set-file code.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sets/quiz_set_files.h"

namespace demo {

struct DemoSet {
    std::string base_name;  // at most 8 characters
    sets::SetKind kind;
    sets::SetHeader header;
    std::vector<sets::QuestionRecord> questions;
};

DemoSet capitals_quiz();
DemoSet geography_test();
DemoSet science_choice_test();

// The texts of a record's lines from a list, in order (fewer entries leave the rest empty).
template <std::size_t N>
std::array<std::string, N> lines_of(std::initializer_list<std::string_view> texts) {
    std::array<std::string, N> lines{};
    std::size_t i = 0;
    for (const std::string_view text : texts)
        if (i < N) lines[i++] = std::string(text);
    return lines;
}

}  // namespace demo
