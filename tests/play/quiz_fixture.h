// A quiz player scenario: a quiz file in the temp directory and a key script that can
// answer each page by reading it off the screen, so that tests do not depend on which
// questions the seeded generator draws or how it shuffles the answers.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screen/console.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"

namespace quiz_fixture {

using testing_support::ScriptedSession;

// The page on the screen: its questions and its answers in the order shown.
struct PageView {
    std::vector<std::string> questions;  // position 1 is questions[0]
    std::vector<std::string> answers;    // answer row 1 is answers[0]
    int size() const { return static_cast<int>(questions.size()); }
};

// Keys that pair questions with answer rows, scripted on a session, tracking where the
// question cursor stands.
class PairKeys {
public:
    PairKeys(ScriptedSession& s, int size) : s_(s), size_(size) {}
    // Moves to question `question`, chooses it and then answer row `answer_row`.
    PairKeys& pair(int question, int answer_row);
    // Enter on the answered question under the cursor, which moves the cursor down.
    PairKeys& enter_on_answered();
    PairKeys& key(platform::Typed step);
    PairKeys& shot();

private:
    void answer(int answer_row);
    ScriptedSession& s_;
    int size_;
    int cursor_ = 1;
};

// Scripts the input that answers a page.
using PagePolicy = std::function<void(const PageView&, ScriptedSession&)>;

// The page on a screen.
PageView read_page(const screen::Console& con);

struct QuizOptions {
    std::vector<std::string> intro;  // up to 11 lines
    std::array<std::string, 10> comments{"band 0", "band 1", "band 2", "band 3", "band 4",
                                         "band 5", "band 6", "band 7", "band 8", "band 9"};
};

struct Scenario : ScriptedSession {
    explicit Scenario(std::uint32_t seed = 4242);

    // Writes "<name>.qiz" with questions "Country k" -> "Capital k", k = 1..count.
    void write_quiz(const std::string& name, int count, const QuizOptions& options = {});
    // Each answer() step has the policy answer the page on the screen.
    void set_policy(PagePolicy policy);
    // The answer of a question text.
    static std::string answer_of(const std::string& question);
    // The answer row of the question at `position` on the page, 0 when not shown.
    static int answer_row_of(const PageView& page, int position);
    // Pairs every question with its answer, in order.
    static void all_correct(const PageView& page, ScriptedSession& s);

    // The pages answered, in order.
    std::vector<PageView> pages;
};

}  // namespace quiz_fixture
