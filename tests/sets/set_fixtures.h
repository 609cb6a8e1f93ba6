// Small builders for set-file tests: questions of each kind, sources written through the
// real operations, and expected bytes placed by offset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sets/quiz_set_files.h"
#include "support/test_machine.h"

namespace sets_fixtures {

using Bytes = std::vector<std::uint8_t>;

inline sets::QuizRecord quiz_question(std::string q, std::string a, std::uint8_t deleted = 0) {
    sets::QuizRecord r;
    r.question = std::move(q);
    r.answer = std::move(a);
    r.deleted = deleted;
    return r;
}

inline sets::TestRecord test_question(std::string line, std::string match, std::string answer = "",
                                      std::uint8_t deleted = 0) {
    sets::TestRecord r;
    r.question_lines[0] = std::move(line);
    r.matches[0] = std::move(match);
    r.answer = std::move(answer);
    r.deleted = deleted;
    return r;
}

inline sets::ChoiceRecord choice_question(std::string line, std::string correct, std::array<std::string, 4> wrong,
                                          std::uint8_t deleted = 0) {
    sets::ChoiceRecord r;
    r.question_lines[0] = std::move(line);
    r.correct = std::move(correct);
    r.wrong = std::move(wrong);
    r.deleted = deleted;
    return r;
}

// A length-prefixed text placed in bytes at offset.
inline void put_text(Bytes& bytes, std::size_t offset, std::string_view text) {
    bytes.at(offset) = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes.at(offset + 1 + i) = static_cast<std::uint8_t>(text[i]);
}

inline Bytes record_bytes(const sets::QuestionRecord& record) {
    Bytes bytes(std::visit([](const auto& r) { return r.size; }, record));
    sets::serialise(record, bytes);
    return bytes;
}

inline Bytes slice_record(const Bytes& file, sets::SetKind kind, std::size_t index) {
    const std::size_t size = sets::record_size(kind);
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(index * size),
                 file.begin() + static_cast<std::ptrdiff_t>((index + 1) * size));
}

class SetsTest : public ::testing::Test {
protected:
    testing_support::TestMachine m;
    const platform::Files& files = m.files;

    // A new source of the kind holding the questions, as an editor would leave it.
    void make_source(const std::string& name, sets::SetKind kind, const std::vector<sets::QuestionRecord>& questions) {
        sets::SetFile file = sets::open_source_file(files, name, kind);
        std::int32_t n = 1;
        for (const auto& q : questions) sets::write_question(file, n++, q);
        file.close();
    }
    Bytes bytes_of(const std::string& name) const { return m.dir.read(name); }
    std::vector<std::string> names_in_dir() const { return files.find("*", true); }
};

// "Quiz", "Test", "MultipleChoice"
inline std::string kind_case_name(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::quiz: return "Quiz";
        case sets::SetKind::test: return "Test";
        case sets::SetKind::multiple_choice: return "MultipleChoice";
    }
    return "Unknown";
}

// Names cases of a set kind after the kind.
struct KindName {
    std::string operator()(const ::testing::TestParamInfo<sets::SetKind>& info) const {
        return kind_case_name(info.param);
    }
};
inline constexpr KindName kind_name{};

}  // namespace sets_fixtures

namespace sets {
// A set kind in test lists and failure messages, by its name.
inline void PrintTo(SetKind kind, std::ostream* os) { *os << sets_fixtures::kind_case_name(kind); }
}  // namespace sets
