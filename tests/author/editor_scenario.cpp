#include "author/editor_scenario.h"

#include <algorithm>

#include "platform/keys.h"
#include "sets/set_fixtures.h"

namespace editor_scenario {

namespace {

const platform::Cell& cell(const platform::CellGrid& cells, int x, int y) {
    return cells[static_cast<std::size_t>((y - 1) * screen::columns + (x - 1))];
}

constexpr std::size_t quiz_record_size = 103;

}  // namespace

std::string Shot::text(int y, int x1, int x2) const {
    std::string out;
    for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(cell(cells, x, y).ch));
    return out;
}

std::uint8_t Shot::attr(int x, int y) const { return cell(cells, x, y).attr; }

bool Shot::shows(const std::string& wanted) const {
    for (int y = 1; y <= screen::rows; ++y)
        if (text(y).find(wanted) != std::string::npos) return true;
    return false;
}

std::string Shot::dump() const {
    std::string out;
    for (int y = 1; y <= screen::rows; ++y) out += text(y) + "\n";
    return out;
}

std::uint8_t WatchedInput::wait_key() {
    if (std::find(marks_.begin(), marks_.end(), reads_) != marks_.end()) shots.push_back({con_->visible()});
    ++reads_;
    return keys_.wait_key();
}

Scenario::Scenario() { input.attach(con); }

Scenario& Scenario::keys(std::initializer_list<std::uint8_t> codes) {
    tm.keys.type(codes);
    typed_ += codes.size();
    return *this;
}

Scenario& Scenario::text(std::string_view typed) {
    tm.keys.type_text(typed);
    typed_ += typed.size();
    return *this;
}

Scenario& Scenario::shot() {
    input.shot_before(typed_);
    return *this;
}

Scenario& Scenario::through_header_stages() { return keys({'c', 'c'}); }

Scenario& Scenario::add_question(std::string_view question, std::string_view answer) {
    keys({'a'}).text(question).keys({keys::down}).text(answer).keys({keys::f10});
    return *this;
}

std::vector<std::string> Scenario::names() const {
    std::vector<std::string> names = tm.files.find("*", true);
    std::sort(names.begin(), names.end());
    return names;
}

int Scenario::beeps() const {
    const auto& events = tm.speaker.events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
        return e.kind == platform::RecordingSpeaker::Kind::tone && e.hz == 220;
    }));
}

Bytes quiz_record(std::string_view question, std::string_view answer, std::uint8_t deleted) {
    Bytes record(quiz_record_size, 0);
    sets_fixtures::put_text(record, 0, question);
    sets_fixtures::put_text(record, 51, answer);
    record[102] = deleted;
    return record;
}

std::array<std::string, 10> QuizHeader::default_comments() {
    return {"What happened? Better do some studying!", "Not too good. Back to the books I think!",
            "It's a start I suppose. Keep at it!",     "A bit to go yet.  Keep trying!",
            "Sneaked over the half way mark!! ",       "Over the half but still needs some work.",
            "Pretty good. Keep working at it!",        "Terrific. You seem to know this stuff!",
            "Excellent. You're almost there!!",        "Fantastic! Go to the top of the class!!"};
}

Bytes quiz_source(const QuizHeader& header, const std::vector<Bytes>& questions) {
    Bytes bytes;
    const auto append = [&bytes](const Bytes& record) { bytes.insert(bytes.end(), record.begin(), record.end()); };
    append(quiz_record(header.title, header.author));
    for (std::size_t k = 1; k <= 5; ++k) append(quiz_record(header.comments[2 * k - 2], header.comments[2 * k - 1]));
    for (std::size_t i = 0; i < 5; ++i) append(quiz_record(header.intro[2 * i], header.intro[2 * i + 1]));
    append(quiz_record(header.intro[10], ""));
    for (const Bytes& question : questions) append(question);
    return bytes;
}

std::vector<Bytes> numbered_questions(int first, int last) {
    std::vector<Bytes> questions;
    for (int k = first; k <= last; ++k)
        questions.push_back(quiz_record("Country " + std::to_string(k), "Capital " + std::to_string(k)));
    return questions;
}

}  // namespace editor_scenario
