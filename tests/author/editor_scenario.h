// Editor scenarios: the real editor code on a scripted session in a temp directory, the
// moves authors make most, and the bytes the set files should hold, built from the documented record layouts
// (docs/file-formats.md).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_input.h"
#include "support/scripted_session.h"

namespace editor_scenario {

using Bytes = std::vector<std::uint8_t>;

// Editors run on a scripted session whose random generator starts from 1.
struct Scenario : testing_support::ScriptedSession {
    Scenario() : ScriptedSession(1) {}
};

// The input of common moves: Continue on both header screens; the same for a test or
// multiple-choice test, answering the review question between them; one question added
// with F10.
platform::Script header_stages();
platform::Script header_stages_answering(char review_answer);
platform::Script add_question(std::string_view question, std::string_view answer);
// Add, then every text in form order (an empty one skipped with Down), then F10.
platform::Script add_question(std::initializer_list<std::string_view> texts);

// --- Files as the documented layouts have them ------------------------------------

// A quiz record: question (capacity 50) at 0, answer (capacity 50) at 51, deleted at 102.
// docs/file-formats.md, "Quiz record"
Bytes quiz_record(std::string_view question, std::string_view answer, std::uint8_t deleted = 0);

struct HeaderTexts {
    std::string title;
    std::string author;
    std::array<std::string, 10> comments = default_comments();
    std::array<std::string, 11> intro;
    std::uint8_t review_allowed = 0;  // tests and multiple-choice tests
    static std::array<std::string, 10> default_comments();
};

// Records 0 to 5: title and author, then the comments two by two; records 6 to 11: the
// introduction two lines a record, the last line alone; then the questions.
// docs/file-formats.md, "Quiz header records"
Bytes quiz_source(const HeaderTexts& header, const std::vector<Bytes>& questions = {});
// Questions "Country k" -> "Capital k", k = first .. last.
std::vector<Bytes> numbered_questions(int first, int last);

// A test question (998 bytes): question lines at 0 + 61i (capacity 60), answer at 244
// (60), matches at 305 + 21k (20), review key at 494 (40), review text at 535 + 66k (65),
// deleted at 997. docs/file-formats.md, "Test record"
struct TestTexts {
    std::array<std::string, 4> lines{};
    std::string answer{};
    std::array<std::string, 9> matches{};
    std::string key{};
    std::array<std::string, 7> text{};
    std::uint8_t deleted = 0;
};
Bytes test_record(const TestTexts& question);

// A multiple-choice question (1053 bytes): question lines at 0 + 61i (60), correct at 244
// (60), wrong responses at 305 + 61i (60), review key at 549 (40), review text at
// 590 + 66k (65), deleted at 1052. docs/file-formats.md, "Multiple-choice record"
struct ChoiceTexts {
    std::array<std::string, 4> lines{};
    std::string correct{};
    std::array<std::string, 4> wrong{};
    std::string key{};
    std::array<std::string, 7> text{};
    std::uint8_t deleted = 0;
};
Bytes choice_record(const ChoiceTexts& question);

// Record 0: title in the first question line, comments 0 to 2 in the other three, the
// author in the first match (test) or the correct response (multiple choice), comments
// 3 to 9 in the review text; record 1: the introduction in the question lines and the
// review text, the review option in the deleted byte; then the questions.
// docs/file-formats.md, "Test and multiple-choice header records"
Bytes test_source(const HeaderTexts& header, const std::vector<Bytes>& questions = {});
Bytes choice_source(const HeaderTexts& header, const std::vector<Bytes>& questions = {});
// Multiple-choice questions "Question k" with the correct response "Right k" and one
// wrong response "Wrong k", k = first .. last.
std::vector<Bytes> numbered_choices(int first, int last);

}  // namespace editor_scenario
