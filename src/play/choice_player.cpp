#include "play/choice_player.h"

#include "play/letter_labels.h"
#include "play/play_pieces.h"
#include "play/question_player.h"
#include "screen/draw.h"
#include "text/text.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr int response_column = 10;
// A response row, from its label to the screen's last column, is the mouse's to click.
constexpr LetterColumn labels_at(int count) {
    constexpr int label_column = 6;
    return {.column = label_column,
            .first_row = 12,
            .count = count,
            .normal = {Colour::black, Colour::light_grey},
            .width = screen::columns - label_column + 1};
}

// Shows the responses in a random arrangement and lets the player pick a letter: right
// when it is the letter of the correct response.
Answer answer_choice_question(screen::Session& session, const sets::ChoiceRecord& record) {
    screen::Console& con = session.console;
    // The last question's answer: its row may come back as it was, with another meaning.
    con.clear_marks();
    screen::draw_box(con, {1, 24, 80, 25}, {Colour::black, Colour::cyan}, BoxStyle::blank);
    screen::write_at(con, 5, 24, {Colour::black, Colour::cyan},
                     "Use Arrow keys or Mouse to move.  <ENTER> or Mouse Left Button to select.");

    const std::vector<std::string> responses = collect_responses(record);
    const int m = static_cast<int>(responses.size());
    const std::vector<int> placement = random_arrangement(session, m);
    const LetterColumn letters = labels_at(m);
    int correct_position = 0;
    for (int k = 1; k <= m; ++k) {
        const int response = placement[static_cast<std::size_t>(k - 1)];
        if (response == m) correct_position = k;
        draw_letter_label(con, letters, k, letters.normal);
        screen::write_at(con, response_column, letters.first_row + k - 1, {Colour::yellow, Colour::blue},
                         responses[static_cast<std::size_t>(response - 1)]);
    }
    const int chosen = choose_letter(con, letters, 1);
    const int chosen_response = placement[static_cast<std::size_t>(chosen - 1)];
    const std::string& response = responses[static_cast<std::size_t>(chosen_response - 1)];
    // The chosen letter stays highlighted; in words, for a display without the colour.
    con.set_mark(letters.column, letters.first_row + chosen - 1,
                 response_column - letters.column + static_cast<int>(response.size()), "your answer");
    return {chosen == correct_position, response};
}

}  // namespace

std::vector<std::string> collect_responses(const sets::ChoiceRecord& record) {
    std::vector<std::string> responses;
    for (const std::string& wrong : record.wrong)
        if (!text::is_blank(wrong)) responses.push_back(wrong);
    responses.push_back(record.correct);
    return responses;
}

void play_multiple_choice(screen::Session& session, std::string_view file_name) {
    static const QuestionKind<sets::ChoiceRecord> choice{"The Multiple Choice Quiz", 40, answer_choice_question};
    play_question_set(session, file_name, choice);
}

}  // namespace play
