// Editor scenarios: the real editor code on scripted keys in a temp directory, with
// copies of the screen taken as the program waits for chosen keys, and the bytes the
// set files should hold, built from the documented record layouts (docs/file-formats.md).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "support/scripted_input.h"
#include "screen/session.h"
#include "support/test_machine.h"

namespace editor_scenario {

using Bytes = std::vector<std::uint8_t>;

// A copy of the visible screen and the cursor's shape.
struct Shot {
    platform::CellGrid cells;
    platform::CursorShape cursor = platform::CursorShape::normal;
    std::string text(int y, int x1 = 1, int x2 = 80) const;
    std::uint8_t attr(int x, int y) const;
    bool shows(const std::string& text) const;  // anywhere on the screen
    std::string dump() const;
};

// The scripted keys, copying the screen just before the program reads chosen ones.
class WatchedInput final : public platform::Input {
public:
    explicit WatchedInput(platform::ScriptedInput& keys) : keys_(keys) {}
    void attach(const screen::Console& con) { con_ = &con; }
    // Copies the screen when the program asks for input number `index` (from 0).
    void shot_before(std::size_t index) { marks_.push_back(index); }
    std::vector<Shot> shots;

    platform::InputEvent wait_event() override;
    bool event_waiting() override { return keys_.event_waiting(); }
    int mouse_buttons() override { return keys_.mouse_buttons(); }
    void mouse_reset() override { keys_.mouse_reset(); }
    void flush() override { keys_.flush(); }
    void drop_pointer_motion() override { keys_.drop_pointer_motion(); }
    bool mouse_present() const override { return keys_.mouse_present(); }

private:
    platform::ScriptedInput& keys_;
    const screen::Console* con_ = nullptr;
    std::vector<std::size_t> marks_;
    std::size_t reads_ = 0;
};

struct Scenario {
    Scenario();

    // Keys, characters and mouse events the author makes, in order.
    Scenario& keys(std::initializer_list<platform::Typed> steps);
    Scenario& text(std::string_view typed);
    // Copies the screen when the program asks for the next key scripted after this.
    Scenario& shot();
    // The steps of common moves: Continue on both header screens; the same for a test or
    // multiple-choice test, answering the review question between them; one question
    // added with F10.
    Scenario& through_header_stages();
    Scenario& through_header_stages_answering(char review_answer);
    Scenario& add_question(std::string_view question, std::string_view answer);
    // Add, then every text in form order (an empty one skipped with Down), then F10.
    Scenario& add_question(std::initializer_list<std::string_view> texts);

    const Shot& shot_at(std::size_t i) const { return input.shots.at(i); }
    std::size_t shot_count() const { return input.shots.size(); }
    Bytes file(const std::string& name) const { return tm.dir.read(name); }
    void write_file(const std::string& name, const Bytes& bytes) const { tm.dir.write(name, bytes); }
    // The names in the directory, sorted.
    std::vector<std::string> names() const;
    bool all_keys_read() const { return tm.keys.pending() == 0; }
    int beeps() const;

    testing_support::TestMachine tm;
    WatchedInput input{tm.keys};
    platform::Machine machine{tm.display, input, tm.clock, tm.speaker, tm.shell, tm.files};
    screen::Session session{machine, 1};
    screen::Console& con = session.console;

private:
    std::size_t typed_ = 0;
};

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
