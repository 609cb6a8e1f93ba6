/*
 * Implements the quiz fixture that answers pages by reading them off the screen. PairKeys queues
 * Down and Enter keys on a scripted session and keeps its own count of where the question cursor
 * will be, since keys are only queued, not run. read_page reads a page's lettered questions and
 * their answers from fixed screen positions. Scenario writes the quiz file, and set_policy
 * installs an answer step that records each page before letting a policy script its keys.
 */
#include "quiz_fixture.h"

#include <algorithm>

#include "platform/keys.h"
#include "support/player_steps.h"
#include "support/scripted_session.h"
#include "text/text.h"

namespace quiz_fixture {

// Presses Down until the modelled cursor reaches the question, wrapping from the last question to
// 1; with size 4, going from cursor 3 to question 1 takes two Downs (3 to 4 to 1).
PairKeys& PairKeys::pair(int question, int answer_row) {
    while (cursor_ != question) {
        s_.keys({keys::down});
        cursor_ = cursor_ == size_ ? 1 : cursor_ + 1;
    }
    s_.keys({keys::enter});
    answer(answer_row);
    return *this;
}

// Enter on an answered question advances the cursor with the same wrap that pair uses.
PairKeys& PairKeys::enter_on_answered() {
    s_.keys({keys::enter});
    cursor_ = cursor_ == size_ ? 1 : cursor_ + 1;
    return *this;
}

// The answer list is walked from row 1 each time, so row 1, or 0 as answer_row_of returns for a
// missing answer, presses Enter alone.
void PairKeys::answer(int answer_row) {
    for (int i = 1; i < answer_row; ++i) s_.keys({keys::down});
    s_.keys({keys::enter});
}

PairKeys& PairKeys::key(platform::Typed step) {
    s_.keys({step});
    return *this;
}

PairKeys& PairKeys::shot() {
    s_.shot();
    return *this;
}

// Reads at most 8 questions and stops at the first row whose letter column does not hold the next
// letter; question i is read on row i + 2, its answer on row i + 10.
PageView read_page(const screen::Console& con) {
    PageView page;
    for (int i = 1; i <= 8; ++i) {
        if (testing_support::answer_text(con, 11, i + 2, 11) != std::string(1, static_cast<char>('A' + i - 1))) break;
        page.questions.push_back(testing_support::answer_text(con, 14, i + 2, 63));
        page.answers.push_back(testing_support::answer_text(con, 14, i + 10, 63));
    }
    return page;
}

Scenario::Scenario(std::uint32_t seed) : ScriptedSession(seed) {}

void Scenario::write_quiz(const std::string& name, int count, const QuizOptions& options) {
    sets::SetHeader header;
    header.title = "Test Quiz";
    header.author = "Tester";
    header.comments = options.comments;
    // Intro lines beyond the header's capacity are dropped.
    for (std::size_t i = 0; i < options.intro.size() && i < header.intro_lines.size(); ++i)
        header.intro_lines[i] = options.intro[i];
    std::vector<sets::QuestionRecord> questions;
    for (int k = 1; k <= count; ++k) {
        sets::QuizRecord record;
        record.question = "Country " + std::to_string(k);
        // Each question "Country k" gets the answer "Capital k".
        record.answer = answer_of(record.question);
        questions.emplace_back(record);
    }
    testing_support::write_set(tm.files, name + ".qiz", sets::SetKind::quiz, header, questions);
}

void Scenario::set_policy(PagePolicy policy) {
    // The policy is moved into the step; each answer step appends the page now on screen before
    // the policy scripts against it, so pages stays in answering order.
    set_answer([this, policy = std::move(policy)](ScriptedSession& s) {
        pages.push_back(read_page(s.con));
        policy(pages.back(), s);
    });
}

// substr(7) drops the 7-character "Country" and keeps " k", so "Country 3" gives "Capital 3".
std::string Scenario::answer_of(const std::string& question) { return "Capital" + question.substr(7); }

int Scenario::answer_row_of(const PageView& page, int position) {
    const std::string wanted = answer_of(page.questions[static_cast<std::size_t>(position - 1)]);
    const auto found = std::find(page.answers.begin(), page.answers.end(), wanted);
    // Gives the 1-based row of the first matching answer, or 0 when the page does not show it.
    return found == page.answers.end() ? 0 : static_cast<int>(found - page.answers.begin()) + 1;
}

void Scenario::all_correct(const PageView& page, ScriptedSession& s) {
    PairKeys keys(s, page.size());
    // Pairs questions 1 to size in order, so the cursor only moves down and never wraps.
    for (int i = 1; i <= page.size(); ++i) keys.pair(i, answer_row_of(page, i));
}

}  // namespace quiz_fixture
