// A quiz player scenario: a quiz file in the temp directory and a player whose key
// script can answer each page by reading it off the screen, so that tests do not depend
// on which questions the seeded generator draws or how it shuffles the answers.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/input.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"
#include "support/test_machine.h"

namespace quiz_fixture {

// The page on the screen: its questions and its answers in the order shown.
struct PageView {
    std::vector<std::string> questions;  // position 1 is questions[0]
    std::vector<std::string> answers;    // answer row 1 is answers[0]
    int size() const { return static_cast<int>(questions.size()); }
};

// Keys that pair questions with answer rows, tracking where the question cursor stands.
class PairKeys {
public:
    explicit PairKeys(int size) : size_(size) {}
    // Moves to question `question`, chooses it and then answer row `answer_row`.
    PairKeys& pair(int question, int answer_row);
    // Enter on the answered question under the cursor, which moves the cursor down.
    PairKeys& enter_on_answered();
    PairKeys& key(std::uint8_t code);
    PairKeys& snapshot();
    std::vector<int> take() { return std::move(steps_); }

private:
    void answer(int answer_row);
    int size_;
    int cursor_ = 1;
    std::vector<int> steps_;
};

// Steps of a script: a key code, take_snapshot, or answer_page / answer_screen (each
// expanded by its policy).
constexpr int take_snapshot = 1000;
constexpr int answer_page = 1001;
constexpr int answer_screen = 1002;

using PagePolicy = std::function<std::vector<int>(const PageView&)>;
using ScreenPolicy = std::function<std::vector<int>(const screen::Console&)>;

class PlayerInput final : public platform::Input {
public:
    void attach(const screen::Console& con) { con_ = &con; }
    void add(std::initializer_list<int> steps) { steps_.insert(steps_.end(), steps); }
    void add(const std::vector<int>& steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }
    // The characters of text, typed one by one.
    void add_text(const std::string& text);
    // Each answer_page step asks the policy for the page on the screen.
    void set_policy(PagePolicy policy) { policy_ = std::move(policy); }
    // Each answer_screen step asks this policy, which reads the screen as it stands.
    void set_screen_policy(ScreenPolicy policy) { screen_policy_ = std::move(policy); }
    // Screens copied at each take_snapshot step with the cursor then, and the pages
    // answered, in order.
    std::vector<platform::CellGrid> snapshots;
    struct Cursor {
        int x = 0;
        int y = 0;
        platform::CursorShape shape{};
    };
    std::vector<Cursor> cursors;
    std::vector<PageView> pages;

    std::uint8_t wait_key() override;
    bool key_waiting() override { return !steps_.empty(); }
    int mouse_buttons() override { return 0; }
    void mouse_reset() override {}
    void flush() override {}
    bool mouse_present() const override { return true; }
    std::size_t pending() const { return steps_.size(); }

private:
    const screen::Console* con_ = nullptr;
    std::deque<int> steps_;
    PagePolicy policy_;
    ScreenPolicy screen_policy_;
};

// The page on a screen.
PageView read_page(const screen::Console& con);

struct QuizOptions {
    std::vector<std::string> intro;  // up to 11 lines
    std::array<std::string, 10> comments{"band 0", "band 1", "band 2", "band 3", "band 4",
                                         "band 5", "band 6", "band 7", "band 8", "band 9"};
};

struct Scenario {
    explicit Scenario(std::uint32_t seed = 4242);

    // Writes the set file `file_name` of the kind with the header and questions.
    void write_set(const std::string& file_name, sets::SetKind kind, const sets::SetHeader& header,
                   const std::vector<sets::QuestionRecord>& questions);
    // Writes "<name>.qiz" with questions "Country k" -> "Capital k", k = 1..count.
    void write_quiz(const std::string& name, int count, const QuizOptions& options = {});
    // The answer of a question text.
    static std::string answer_of(const std::string& question);
    // The answer row of the question at `position` on the page, 0 when not shown.
    static int answer_row_of(const PageView& page, int position);
    // Pairs every question with its answer, in order.
    static std::vector<int> all_correct(const PageView& page);

    // Steps from the player menu to the first question or page: Play, the count line and
    // Enter, and a key for the introduction when there is one.
    void start_play(const std::string& count_line, bool with_intro = false);

    // Screen helpers over a snapshot.
    std::string text(std::size_t snapshot, int y, int x1 = 1, int x2 = 80) const;
    std::uint8_t attr(std::size_t snapshot, int x, int y) const;
    std::uint8_t ch(std::size_t snapshot, int x, int y) const;
    // The final comment on the score panel's top row, without the blanks around it.
    std::string final_comment(std::size_t snapshot) const;
    // Cells of the score bar's track (row 20) that are filled.
    int bar_cells(std::size_t snapshot) const;
    int beeps() const;         // 220 Hz tones
    int buzz_tones() const;    // 200 Hz tones

    testing_support::TestMachine tm;
    PlayerInput input;
    platform::Machine machine{tm.display, input, tm.clock, tm.speaker, tm.shell, tm.files};
    screen::Session session;
};

}  // namespace quiz_fixture
