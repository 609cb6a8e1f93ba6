// The demo sets that ship in data/demo: each a header and its questions, written by
// make_demo_sets through the program's own set-file code.
#pragma once
#include <array>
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

// A question of a test or a multiple-choice test as the demo data writes it.
struct DemoQuestion {
    std::initializer_list<std::string_view> lines;   // up to four
    std::string_view answer;                         // the model answer, or the correct response
    std::initializer_list<std::string_view> list;    // accepted fragments, or wrong responses
    std::string_view review_key;                     // empty: no review entry
    std::initializer_list<std::string_view> review;  // up to seven lines of information
};

// A record with the question's lines and review entry; the caller adds the rest.
template <typename Record>
Record record_with_review(const DemoQuestion& question) {
    Record record;
    record.question_lines = lines_of<4>(question.lines);
    record.review_key = std::string(question.review_key);
    record.review_text = lines_of<7>(question.review);
    return record;
}

// A test question: the model answer and the accepted fragments from the list.
inline sets::TestRecord test_record(const DemoQuestion& question) {
    auto record = record_with_review<sets::TestRecord>(question);
    record.answer = std::string(question.answer);
    record.matches = lines_of<9>(question.list);
    return record;
}

// A multiple-choice question: the correct response and the wrong ones from the list.
inline sets::ChoiceRecord choice_record(const DemoQuestion& question) {
    auto record = record_with_review<sets::ChoiceRecord>(question);
    record.correct = std::string(question.answer);
    record.wrong = lines_of<4>(question.list);
    return record;
}

}  // namespace demo
