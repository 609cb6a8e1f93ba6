/*
 * Builds the keystroke scripts for common editor moves and the exact byte images of quiz, test and
 * multiple-choice source files that the editor tests compare against. Each record is a
 * zero-filled, fixed-size buffer, and sets_fixtures::put_text writes its texts at fixed offsets. A
 * source is its header records appended in order, followed by the caller's questions. Test and
 * multiple-choice records share the layout of their question lines, review key, review text and
 * deleted byte, so one helper fills those and each kind adds its own answer fields. The source
 * builders only concatenate, so the questions passed in must already be built records.
 */
#include "author/editor_scenario.h"

#include <algorithm>

#include "platform/keys.h"
#include "sets/set_fixtures.h"

namespace editor_scenario {

namespace {

// Record sizes; the deleted byte of each is its last byte, at size - 1 (102, 997 and 1052).
constexpr std::size_t quiz_record_size = 103;
constexpr std::size_t test_record_size = 998;
constexpr std::size_t choice_record_size = 1053;

// Texts placed from offset, `step` bytes apart.
template <std::size_t N>
void put_texts(Bytes& record, std::size_t offset, std::size_t step, const std::array<std::string, N>& texts) {
    // Text i goes at offset + step * i; for example, review texts from 535 with a step of 66 put
    // text 2 at 667.
    for (std::size_t i = 0; i < N; ++i) sets_fixtures::put_text(record, offset + step * i, texts[i]);
}

void append(Bytes& bytes, const Bytes& record) { bytes.insert(bytes.end(), record.begin(), record.end()); }

// The header records of a test or multiple-choice source, made with the kind's question
// builder: the author goes where `place_author` puts it.
template <typename Texts, typename Builder, typename PlaceAuthor>
Bytes typed_source(const HeaderTexts& header, const std::vector<Bytes>& questions, Builder build,
                   PlaceAuthor place_author) {
    Texts first;
    first.lines = {header.title, header.comments[0], header.comments[1], header.comments[2]};
    // Record 0 carries the title and comments 0 to 2 in its four question lines, and comments 3 to
    // 9 in its seven review texts; comments holds exactly 10, so copying from begin() + 3 fills
    // all seven.
    std::copy(header.comments.begin() + 3, header.comments.end(), first.text.begin());
    place_author(first, header.author);
    Texts intro;
    // The introduction has 11 lines: four go to the question lines and the remaining seven fill
    // the review text exactly.
    std::copy_n(header.intro.begin(), 4, intro.lines.begin());
    std::copy(header.intro.begin() + 4, header.intro.end(), intro.text.begin());
    // The review option rides in the introduction record's deleted byte.
    intro.deleted = header.review_allowed;
    Bytes bytes;
    append(bytes, build(first));
    append(bytes, build(intro));
    for (const Bytes& question : questions) append(bytes, question);
    return bytes;
}

}  // namespace

// 'c' twice: Continue on each of the two header screens.
platform::Script header_stages() { return {'c', 'c'}; }

platform::Script header_stages_answering(char review_answer) { return {'c', review_answer, 'c'}; }

platform::Script add_question(std::string_view question, std::string_view answer) {
    return add_question({question, answer});
}

platform::Script add_question(std::initializer_list<std::string_view> texts) {
    platform::Script steps{'a'};
    for (const std::string_view text : texts) {
        // Each character is queued as its unsigned byte, so a text byte above 127 does not turn
        // into a negative key code; the Down after each text moves to the next field, which is
        // also how an empty text is skipped.
        for (const char c : text) steps.emplace_back(static_cast<unsigned char>(c));
        steps.emplace_back(keys::down);
    }
    steps.emplace_back(keys::f10);
    return steps;
}

Bytes quiz_record(std::string_view question, std::string_view answer, std::uint8_t deleted) {
    // Bytes that put_text does not write stay zero.
    Bytes record(quiz_record_size, 0);
    sets_fixtures::put_text(record, 0, question);
    sets_fixtures::put_text(record, 51, answer);
    record[102] = deleted;
    return record;
}

std::array<std::string, 10> HeaderTexts::default_comments() {
    return {"What happened? Better do some studying!", "Not too good. Back to the books I think!",
            "It's a start I suppose. Keep at it!",     "A bit to go yet.  Keep trying!",
            "Sneaked over the half way mark!! ",       "Over the half but still needs some work.",
            "Pretty good. Keep working at it!",        "Terrific. You seem to know this stuff!",
            "Excellent. You're almost there!!",        "Fantastic! Go to the top of the class!!"};
}

Bytes quiz_source(const HeaderTexts& header, const std::vector<Bytes>& questions) {
    Bytes bytes;
    append(bytes, quiz_record(header.title, header.author));
    // Records 1 to 5 pair comments 2k - 2 and 2k - 1; for example, k = 5 takes comments 8 and 9.
    for (std::size_t k = 1; k <= 5; ++k)
        append(bytes, quiz_record(header.comments[2 * k - 2], header.comments[2 * k - 1]));
    for (std::size_t i = 0; i < 5; ++i) append(bytes, quiz_record(header.intro[2 * i], header.intro[2 * i + 1]));
    append(bytes, quiz_record(header.intro[10], ""));
    for (const Bytes& question : questions) append(bytes, question);
    return bytes;
}

namespace {

// Where the texts that tests and multiple-choice tests share stand in their records.
struct SharedSlots {
    // The deleted byte is written at the last byte of a record of this size.
    std::size_t record_size;
    // 494 for tests, 549 for multiple choice.
    std::size_t review_key;
    std::size_t review_text;  // the first of seven, 66 bytes apart
};

// A record with the question lines (at 0, 61 bytes apart), the review key and text and
// the deleted byte (the last) of the question placed.
template <typename Texts>
Bytes record_with_shared_texts(const Texts& question, const SharedSlots& slots) {
    Bytes record(slots.record_size, 0);
    // Question lines start at 0, 61, 122 and 183.
    put_texts(record, 0, 61, question.lines);
    sets_fixtures::put_text(record, slots.review_key, question.key);
    put_texts(record, slots.review_text, 66, question.text);
    record.back() = question.deleted;
    return record;
}

}  // namespace

Bytes test_record(const TestTexts& question) {
    // Test-only fields: the answer at 244 and nine matches 21 bytes apart from 305, the last at
    // 473.
    Bytes record = record_with_shared_texts(question, {test_record_size, 494, 535});
    sets_fixtures::put_text(record, 244, question.answer);
    put_texts(record, 305, 21, question.matches);
    return record;
}

Bytes choice_record(const ChoiceTexts& question) {
    Bytes record = record_with_shared_texts(question, {choice_record_size, 549, 590});
    sets_fixtures::put_text(record, 244, question.correct);
    // Four wrong responses 61 bytes apart from 305, the last at 488.
    put_texts(record, 305, 61, question.wrong);
    return record;
}

Bytes test_source(const HeaderTexts& header, const std::vector<Bytes>& questions) {
    // A test header puts the author in the first match of record 0.
    return typed_source<TestTexts>(header, questions, test_record,
                                   [](TestTexts& r, const std::string& author) { r.matches[0] = author; });
}

Bytes choice_source(const HeaderTexts& header, const std::vector<Bytes>& questions) {
    // A multiple-choice header puts the author in the correct response of record 0.
    return typed_source<ChoiceTexts>(header, questions, choice_record,
                                     [](ChoiceTexts& r, const std::string& author) { r.correct = author; });
}

// The range is inclusive; first > last yields no questions.
std::vector<Bytes> numbered_choices(int first, int last) {
    std::vector<Bytes> questions;
    for (int k = first; k <= last; ++k) {
        const std::string n = std::to_string(k);
        // Only the first question line and the first wrong response are set; the rest stay empty
        // and so are zero in the record.
        questions.push_back(
            choice_record({.lines = {"Question " + n}, .correct = "Right " + n, .wrong = {"Wrong " + n}}));
    }
    return questions;
}

std::vector<Bytes> numbered_questions(int first, int last) {
    std::vector<Bytes> questions;
    for (int k = first; k <= last; ++k)
        questions.push_back(quiz_record("Country " + std::to_string(k), "Capital " + std::to_string(k)));
    return questions;
}

}  // namespace editor_scenario
