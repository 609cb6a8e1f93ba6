#include "quiz_fixture.h"

#include <algorithm>

#include "platform/keys.h"
#include "support/screen_check.h"
#include "support/scripted_input.h"
#include "text/text.h"

namespace quiz_fixture {

PairKeys& PairKeys::pair(int question, int answer_row) {
    while (cursor_ != question) {
        steps_.push_back(keys::down);
        cursor_ = cursor_ == size_ ? 1 : cursor_ + 1;
    }
    steps_.push_back(keys::enter);
    answer(answer_row);
    return *this;
}

PairKeys& PairKeys::enter_on_answered() {
    steps_.push_back(keys::enter);
    cursor_ = cursor_ == size_ ? 1 : cursor_ + 1;
    return *this;
}

void PairKeys::answer(int answer_row) {
    for (int i = 1; i < answer_row; ++i) steps_.push_back(keys::down);
    steps_.push_back(keys::enter);
}

PairKeys& PairKeys::key(ScriptStep step) {
    steps_.push_back(step);
    return *this;
}

PairKeys& PairKeys::snapshot() {
    steps_.push_back(take_snapshot);
    return *this;
}

PageView read_page(const screen::Console& con) {
    using testing_support::row_text;
    PageView page;
    const platform::CellGrid& cells = con.visible();
    for (int i = 1; i <= 8; ++i) {
        if (testing_support::cell_at(cells, 11, i + 2).ch != 'A' + i - 1) break;
        page.questions.push_back(text::trim_right(row_text(cells, i + 2, 14, 63), ' '));
        page.answers.push_back(text::trim_right(row_text(cells, i + 10, 14, 63), ' '));
    }
    return page;
}

Scenario::Scenario(std::uint32_t seed) : PlayerScenario(seed) {}

void Scenario::write_quiz(const std::string& name, int count, const QuizOptions& options) {
    sets::SetHeader header;
    header.title = "Test Quiz";
    header.author = "Tester";
    header.comments = options.comments;
    for (std::size_t i = 0; i < options.intro.size() && i < header.intro_lines.size(); ++i)
        header.intro_lines[i] = options.intro[i];
    std::vector<sets::QuestionRecord> questions;
    for (int k = 1; k <= count; ++k) {
        sets::QuizRecord record;
        record.question = "Country " + std::to_string(k);
        record.answer = answer_of(record.question);
        questions.emplace_back(record);
    }
    write_set(name + ".qiz", sets::SetKind::quiz, header, questions);
}

void Scenario::set_policy(PagePolicy policy) {
    set_answer([this, policy = std::move(policy)](const screen::Console& con) {
        pages.push_back(read_page(con));
        return policy(pages.back());
    });
}

std::string Scenario::answer_of(const std::string& question) { return "Capital" + question.substr(7); }

int Scenario::answer_row_of(const PageView& page, int position) {
    const std::string wanted = answer_of(page.questions[static_cast<std::size_t>(position - 1)]);
    const auto found = std::find(page.answers.begin(), page.answers.end(), wanted);
    return found == page.answers.end() ? 0 : static_cast<int>(found - page.answers.begin()) + 1;
}

ScriptSteps Scenario::all_correct(const PageView& page) {
    PairKeys keys(page.size());
    for (int i = 1; i <= page.size(); ++i) keys.pair(i, answer_row_of(page, i));
    return keys.take();
}

}  // namespace quiz_fixture
