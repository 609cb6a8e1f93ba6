/*
 * Plays a set of tests or multiple-choice questions, one question to a screen. QuestionPlayer
 * opens with the set file, its playable count, its header and its title line. run refuses a set
 * with no questions; otherwise it builds the review list and hands a play callback and a review
 * callback to run_player_menu. A play asks each drawn question through the kind's answer function,
 * records the result in Play and goes on only while the after-question bar keeps go_on set. The
 * template is compiled for exactly the two record types instantiated at the end.
 */
#include "play/question_player.h"

#include <array>
#include <string>
#include <vector>

#include "play/play_pieces.h"
#include "play/player_frame.h"
#include "play/score.h"
#include "screen/draw.h"
#include "screen/timing.h"
#include "text/text.h"

namespace play {

using screen::Colour;

namespace {

template <typename Record>
bool has_review_entry(const Record& record) {
    // A question gets a review entry only with a non-blank key and review text that has
    // information to show.
    return !text::is_blank(record.review_key) && has_information(record.review_text);
}

// "Question #i of N." at (10,3) and the question's four lines on the grey area, over the
// question screen with the score so far. The colours stay blue on grey for the answer.
void draw_question(screen::Console& con, std::string_view title_line, const std::array<std::string, 4>& lines,
                   int number, const Play& play) {
    // The question screen is drawn first so that the score bar and the question lines land on top
    // of it.
    draw_question_screen(con, title_line);
    show_score_bar(con, play.correct, play.size());
    screen::set_colours(con, {Colour::blue, Colour::light_grey});
    screen::goto_xy(con, 10, 3);
    con.write("Question #" + std::to_string(number) + " of " + std::to_string(play.size()) + ".");
    for (std::size_t i = 0; i < lines.size(); ++i)
        screen::write_at(con, 10, 5 + static_cast<int>(i), {Colour::black, Colour::light_grey}, lines[i]);
}

template <typename Record>
class QuestionPlayer {
public:
    // The initialisers read file_ and then header_, which works only because the fields are
    // declared in that order: file_, count_, header_, title_line_.
    QuestionPlayer(screen::Session& session, sets::SetFile file, const QuestionKind<Record>& kind)
        : session_(session),
          file_(std::move(file)),
          kind_(kind),
          count_(playable_question_count(file_)),
          header_(sets::read_header(file_)),
          title_line_(make_title_line(header_)) {}

    void run() {
        if (count_ < 1) {
            refuse_set(session_, kind_.kind_text, header_, count_);
            return;
        }
        fill_review_entries();
        screen::flush_keyboard(session_.console);
        // Review is offered only when the header allows it and at least one question gave an
        // entry.
        const bool offer_review = header_.review_allowed != 0 && !review_index_.empty();
        run_player_menu(session_, offer_review, kind_.kind_text, header_, count_,
                        {[this] { play(); }, [this] { review(); }});
    }

private:
    Record question(int q) const { return sets::read_question_as<Record>(file_, q); }

    // The review entries: the review key of every question that has one and information
    // to show, in file order; review_index_[k - 1] is the question of entry k.
    void fill_review_entries() {
        // Stops once the selection list is full, so later questions with review text get no entry;
        // entries are numbered from 1, matching selection.set.
        for (int q = 1; q <= count_ && static_cast<int>(review_index_.size()) < screen::SelectionList::capacity; ++q) {
            const Record record = question(q);
            if (!has_review_entry(record)) continue;
            review_index_.push_back(q);
            session_.selection.set(static_cast<int>(review_index_.size()), record.review_key);
        }
    }

    void play() {
        run_play(session_, file_, header_, title_line_, count_, 1, [this](Play& play) {
            // The loop stops early as soon as the after-question bar clears go_on.
            for (int i = 1; i <= play.size() && play.go_on; ++i) ask(i, play);
        });
    }

    void ask(int number, Play& play) {
        // play.selection holds the drawn question numbers in play order; question 1 of the play is
        // selection[0].
        const int position = play.selection[static_cast<std::size_t>(number - 1)];
        const Record record = question(position);
        draw_question(session_.console, title_line_, record.question_lines, number, play);
        const Answer answer = kind_.answer(session_, record);
        if (answer.right) screen::beep(session_.console);
        else wrong_answer_buzz(session_.console);
        // The answer is recorded before the bar is redrawn, so the bar shows the score that
        // includes this question.
        play.answered(record, position, answer);
        show_score_bar(session_.console, play.correct, play.size());
        // The after-question bar's result decides whether the next question is asked.
        play.go_on = run_after_question_bar(session_, record.review_text);
    }

    void review() {
        run_review(session_, kind_.review_width, static_cast<int>(review_index_.size()), [this](int entry) {
            // Maps the chosen entry back to its question: if only questions 2 and 5 have entries,
            // entry 2 shows question 5.
            show_information(session_, question(review_index_[static_cast<std::size_t>(entry - 1)]).review_text);
        });
    }

    screen::Session& session_;
    sets::SetFile file_;
    // Held by reference, so the kind passed to play_question_set must outlive the player; the
    // player is a temporary that lasts only for run.
    const QuestionKind<Record>& kind_;
    std::int32_t count_;
    sets::SetHeader header_;
    std::string title_line_;
    std::vector<int> review_index_;
};

}  // namespace

template <typename Record>
void play_question_set(screen::Session& session, std::string_view file_name, const QuestionKind<Record>& kind) {
    screen::cursor_hidden(session.console);
    QuestionPlayer<Record>(session, sets::open_play_file(session.machine().files, file_name, Record::kind), kind).run();
}

// The template is defined in this file, so only these two record types can be played.
template void play_question_set(screen::Session&, std::string_view, const QuestionKind<sets::TestRecord>&);
template void play_question_set(screen::Session&, std::string_view, const QuestionKind<sets::ChoiceRecord>&);

}  // namespace play
