#include "quiz_fixture.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/scripted_input.h"
#include "screen/text.h"

namespace quiz_fixture {

namespace {

std::string cell_text(const platform::CellGrid& cells, int y, int x1, int x2) {
    std::string out;
    for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(cells[static_cast<std::size_t>((y - 1) * 80 + x - 1)].ch));
    return out;
}

const platform::Cell& cell(const platform::CellGrid& cells, int x, int y) {
    return cells[static_cast<std::size_t>((y - 1) * 80 + x - 1)];
}

}  // namespace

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

PairKeys& PairKeys::key(std::uint8_t code) {
    steps_.push_back(code);
    return *this;
}

PairKeys& PairKeys::snapshot() {
    steps_.push_back(take_snapshot);
    return *this;
}

std::uint8_t PlayerInput::wait_key() {
    for (;;) {
        if (steps_.empty()) throw platform::ScriptExhausted();
        const int step = steps_.front();
        steps_.pop_front();
        if (step == take_snapshot) {
            snapshots.push_back(con_->visible());
            cursors.push_back({con_->cursor_x(), con_->cursor_y(), con_->cursor_shape()});
        } else if (step == answer_screen) {
            const std::vector<int> keys = screen_policy_(*con_);
            steps_.insert(steps_.begin(), keys.begin(), keys.end());
        } else if (step == answer_page) {
            pages.push_back(read_page(*con_));
            const std::vector<int> keys = policy_(pages.back());
            steps_.insert(steps_.begin(), keys.begin(), keys.end());
        } else {
            return static_cast<std::uint8_t>(step);
        }
    }
}

void PlayerInput::add_text(const std::string& text) {
    for (const char c : text) steps_.push_back(static_cast<unsigned char>(c));
}

PageView read_page(const screen::Console& con) {
    PageView page;
    const platform::CellGrid& cells = con.visible();
    for (int i = 1; i <= 8; ++i) {
        if (cell(cells, 11, i + 2).ch != 'A' + i - 1) break;
        page.questions.push_back(screen::trim_right(cell_text(cells, i + 2, 14, 63), ' '));
        page.answers.push_back(screen::trim_right(cell_text(cells, i + 10, 14, 63), ' '));
    }
    return page;
}

Scenario::Scenario(std::uint32_t seed) : session(machine, seed) { input.attach(session.console); }

void Scenario::write_set(const std::string& file_name, sets::SetKind kind, const sets::SetHeader& header,
                         const std::vector<sets::QuestionRecord>& questions) {
    sets::SetFile file = sets::open_source_file(tm.files, file_name, kind);
    sets::write_header_block(file, header);
    sets::write_intro_block(file, header);
    std::int32_t n = 0;
    for (const sets::QuestionRecord& question : questions) sets::write_question(file, ++n, question);
    file.close();
}

void Scenario::write_quiz(const std::string& name, int count, const QuizOptions& options) {
    sets::SetHeader header;
    header.title = "Test Quiz";
    header.author = "Tester";
    header.comments = options.comments;
    for (std::size_t i = 0; i < options.intro.size() && i < header.intro_lines.size(); ++i)
        header.intro_lines[i] = options.intro[i];
    std::vector<sets::QuestionRecord> questions;
    for (int k = 1; k <= count; ++k) {
        const std::string question = "Country " + std::to_string(k);
        questions.emplace_back(sets::QuizRecord{question, answer_of(question), 0});
    }
    write_set(name + ".qiz", sets::SetKind::quiz, header, questions);
}

std::string Scenario::answer_of(const std::string& question) { return "Capital" + question.substr(7); }

int Scenario::answer_row_of(const PageView& page, int position) {
    const std::string wanted = answer_of(page.questions[static_cast<std::size_t>(position - 1)]);
    const auto found = std::find(page.answers.begin(), page.answers.end(), wanted);
    return found == page.answers.end() ? 0 : static_cast<int>(found - page.answers.begin()) + 1;
}

std::vector<int> Scenario::all_correct(const PageView& page) {
    PairKeys keys(page.size());
    for (int i = 1; i <= page.size(); ++i) keys.pair(i, answer_row_of(page, i));
    return keys.take();
}

void Scenario::start_play(const std::string& count_line, bool with_intro) {
    input.add({keys::enter});
    input.add_text(count_line);
    input.add({keys::enter});
    if (with_intro) input.add({'x'});
}

std::string Scenario::final_comment(std::size_t snapshot) const {
    const std::string row = text(snapshot, 19, 4, 76);
    const std::size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : screen::trim_right(row.substr(first), ' ');
}

int Scenario::bar_cells(std::size_t snapshot) const {
    constexpr std::uint8_t full_block = 219;
    int cells = 0;
    for (int x = 18; x <= 66; ++x) cells += ch(snapshot, x, 20) == full_block ? 1 : 0;
    return cells;
}

std::string Scenario::text(std::size_t snapshot, int y, int x1, int x2) const {
    return cell_text(input.snapshots.at(snapshot), y, x1, x2);
}

std::uint8_t Scenario::attr(std::size_t snapshot, int x, int y) const {
    return cell(input.snapshots.at(snapshot), x, y).attr;
}

std::uint8_t Scenario::ch(std::size_t snapshot, int x, int y) const {
    return cell(input.snapshots.at(snapshot), x, y).ch;
}

namespace {

int tones_of(const platform::RecordingSpeaker& speaker, unsigned hz) {
    return static_cast<int>(std::count_if(speaker.events().begin(), speaker.events().end(), [&](const auto& e) {
        return e.kind == platform::RecordingSpeaker::Kind::tone && e.hz == hz;
    }));
}

}  // namespace

int Scenario::beeps() const { return tones_of(tm.speaker, 220); }
int Scenario::buzz_tones() const { return tones_of(tm.speaker, 200); }

}  // namespace quiz_fixture
