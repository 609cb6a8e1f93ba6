/*
 * Plays one page of the quiz as a matching exercise, and divides a play into pages. play_quiz_page
 * reads the records of up to eight questions and builds a QuizPage. run draws the grey question
 * area and the black answer area, shuffles which slot's answer sits on each answer row, then takes
 * one question-and-answer pair per question. answered_ marks the questions already paired,
 * answer_order_ maps each answer row to its slot, and every pair is scored into the shared Play.
 * The page ends on the Continue/Quit bar.
 */
#include "play/quiz_page.h"

#include <algorithm>
#include <array>

#include "play/letter_labels.h"
#include "play/play_pieces.h"
#include "play/score.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/timing.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Bounds the slots read for a page and the size of answered_.
constexpr int page_capacity = 8;
constexpr int label_column = 10;
constexpr int text_column = 14;
constexpr int first_question_row = 3;
constexpr int first_answer_row = 11;
// A question or answer row, from its label to the right side of its box, is the mouse's.
constexpr int row_width = 70 - label_column + 1;
constexpr screen::Colours question_label{Colour::light_grey, Colour::black};
constexpr screen::Colours answer_label{Colour::black, Colour::light_grey};
constexpr screen::Colours open_question{Colour::black, Colour::light_grey};
constexpr screen::Colours answered_question{Colour::blue, Colour::light_grey};
// Blinking marks the question that waits for its answer.
constexpr screen::Colours chosen_question{.fg = Colour::blue, .bg = Colour::light_grey, .blinking = true};
constexpr screen::Colours answer_text{Colour::light_grey, Colour::black};
constexpr std::string_view answered = "answered";

class QuizPage {
public:
    QuizPage(screen::Session& session, std::string_view title_line, std::vector<sets::QuizRecord> slots,
             std::vector<int> positions, Play& play)
        : session_(session),
          con_(session.console),
          title_line_(title_line),
          slots_(std::move(slots)),
          positions_(std::move(positions)),
          size_(static_cast<int>(slots_.size())),
          play_(play) {}

    // The screen and the empty score panel are drawn before the entries, which write into those
    // boxes.
    void run() {
        draw_screen();
        show_score_bar(con_, play_.correct, play_.size());
        shuffle_answers();
        draw_entries();
        question_cursor_ = 1;
        // Exactly one pair per question; the chooser accepts only unanswered questions, so each
        // question is paired once and the page cannot be left midway.
        for (int pair = 0; pair < size_; ++pair) {
            make_pair();
            show_score_bar(con_, play_.correct, play_.size());
        }
        // The bar starts on item 1; only Quit clears go_on, and any other choice leaves it set.
        if (screen::run_option_bar(con_, after_page_bar(), 1) == after_page_item::quit) play_.go_on = false;
    }

private:
    const sets::QuizRecord& slot(int position) const { return slots_[static_cast<std::size_t>(position - 1)]; }
    // Position 1 is row 3 and position 8 is row 10, inside the grey box; answer rows run 11 to 18
    // in the black box.
    int question_row(int position) const { return first_question_row + position - 1; }
    int answer_row(int position) const { return first_answer_row + position - 1; }

    void draw_screen() {
        screen::draw_title_frame(con_, title_line_, {.shaded = true});
        screen::draw_box(con_, {10, 3, 70, 10}, {Colour::black, Colour::light_grey}, BoxStyle::blank);
        draw_score_panel(con_);
        screen::draw_box(con_, {10, 11, 70, 18}, {Colour::white, Colour::black}, BoxStyle::blank);
        screen::draw_box(con_, {1, 24, 80, 25}, {Colour::black, Colour::cyan}, BoxStyle::blank);
        screen::write_at(con_, 5, 24, {Colour::black, Colour::cyan},
                         "Use Arrow keys or Mouse to move.  <ENTER> or Mouse Left Button to select.");
    }

    // Answer row k shows the answer of slot answer_order_[k - 1], every order equally likely.
    void shuffle_answers() { answer_order_ = random_arrangement(session_, size_); }

    // k counts from 1, like the letters.
    int answer_order(int k) const { return answer_order_[static_cast<std::size_t>(k - 1)]; }
    LetterColumn question_letters() const {
        return {.column = label_column,
                .first_row = first_question_row,
                .count = size_,
                .normal = question_label,
                .width = row_width};
    }
    LetterColumn answer_letters() const {
        return {.column = label_column,
                .first_row = first_answer_row,
                .count = size_,
                .normal = answer_label,
                .width = row_width};
    }

    void draw_entries() {
        for (int i = 1; i <= size_; ++i) {
            draw_letter_label(con_, question_letters(), i, question_label);
            screen::write_at(con_, text_column, question_row(i), open_question, slot(i).question);
            draw_letter_label(con_, answer_letters(), i, answer_label);
            // Answer row i shows the answer of slot answer_order(i), so the answers do not line up
            // with their questions.
            screen::write_at(con_, text_column, answer_row(i), answer_text, slot(answer_order(i)).answer);
        }
    }

    bool is_answered(int position) const { return answered_[static_cast<std::size_t>(position - 1)]; }

    // A question's text in the colour of its state, and the state in words for a display
    // that cannot show the colour.
    void show_question(int position, screen::Colours colours, std::string state) {
        const std::string& text = slot(position).question;
        screen::write_at(con_, text_column, question_row(position), colours, text);
        // The mark covers only the text's own length, so the state words belong to the question
        // text.
        con_.set_mark(text_column, question_row(position), static_cast<int>(text.size()), std::move(state));
    }

    void make_pair() {
        // Starts from the last chosen question; only unanswered questions can be chosen, and the
        // second lambda names the state of the ones already taken.
        question_cursor_ = choose_letter(
            con_, question_letters(), question_cursor_, [this](int position) { return !is_answered(position); },
            [this](int position) { return is_answered(position) ? std::string(answered) : std::string(); });
        // The chosen question blinks while its label goes back to normal colours.
        show_question(question_cursor_, chosen_question, "chosen");
        draw_letter_label(con_, question_letters(), question_cursor_, question_label);

        // Any answer row can be picked, including one already used for an earlier pair.
        const int answer = choose_letter(con_, answer_letters(), 1);
        show_question(question_cursor_, answered_question, std::string(answered));
        // Marked as answered before the next make_pair, so the next choice skips it.
        answered_[static_cast<std::size_t>(question_cursor_ - 1)] = true;
        draw_letter_label(con_, answer_letters(), answer, answer_label);

        // Right when the picked row shows the chosen slot's answer: with answer_order_ {3,1,2},
        // picking row 2 for question 1 is right.
        const bool right = answer_order(answer) == question_cursor_;
        if (right) screen::beep(con_);
        else wrong_answer_buzz(con_);
        // Records the slot's record, its question number in the set, and the text of the answer
        // that was picked.
        play_.answered(slot(question_cursor_), positions_[static_cast<std::size_t>(question_cursor_ - 1)],
                       {right, slot(answer_order(answer)).answer});
    }

    screen::Session& session_;
    screen::Console& con_;
    std::string_view title_line_;
    std::vector<sets::QuizRecord> slots_;
    std::vector<int> positions_;  // each slot's question number in the set
    int size_;
    Play& play_;
    std::vector<int> answer_order_;
    // Value-initialised, so every question starts unanswered.
    std::array<bool, page_capacity> answered_{};
    int question_cursor_ = 1;
};

}  // namespace

// Traces: 0 gives {}; 5 gives {5}; 16 gives {8,8}; 15 gives {8,7}; 9 gives {5,4}; 20 gives
// {8,6,6}.
std::vector<int> page_sizes(int n) {
    if (n <= page_capacity) return n > 0 ? std::vector<int>{n} : std::vector<int>{};
    std::vector<int> sizes(static_cast<std::size_t>(n / page_capacity), page_capacity);
    const int rest = n % page_capacity;
    if (rest == 7) {
        sizes.push_back(7);
    } else if (rest > 0) {
        // A rest of 1 to 6 plus the last full page makes 9 to 14, split into two halves with the
        // larger one first: a rest of 3 makes 11, which becomes 6 and 5.
        const int shared = rest + page_capacity;
        sizes.back() = shared / 2 + shared % 2;
        sizes.push_back(shared / 2);
    }
    return sizes;
}

void play_quiz_page(screen::Session& session, const sets::SetFile& file, std::string_view title_line,
                    const std::vector<int>& questions, Play& play) {
    std::vector<sets::QuizRecord> slots;
    // Only the first eight numbers are used; any beyond page_capacity are ignored.
    const std::size_t size = std::min<std::size_t>(questions.size(), page_capacity);
    for (std::size_t i = 0; i < size; ++i)
        slots.push_back(sets::read_question_as<sets::QuizRecord>(file, questions[i]));
    // The positions are the same leading question numbers, in the same order as the slots.
    QuizPage(session, title_line, std::move(slots),
             {questions.begin(), questions.begin() + static_cast<std::ptrdiff_t>(size)}, play)
        .run();
}

}  // namespace play
