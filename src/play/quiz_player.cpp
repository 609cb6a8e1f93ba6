/*
 * Plays a quiz set as matching pages and reviews its answers. QuizPlayer opens the quiz file and
 * refuses a set of fewer than two questions. Otherwise it lists the question texts as review
 * entries and runs the player menu with Review always offered. A play cuts the drawn selection
 * into slices of page_sizes and plays each slice as a page, stopping after any page that clears
 * go_on. Review shows the chosen question's answer centred in a red window.
 */
#include "play/quiz_player.h"

#include <algorithm>

#include "play/play_pieces.h"
#include "play/player_frame.h"
#include "play/quiz_page.h"
#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr std::string_view kind_text = "The Quiz";
constexpr int fewest_questions = 2;
constexpr std::uint32_t answer_wait_ms = 60000;
constexpr int review_width = 60;

class QuizPlayer {
public:
    QuizPlayer(screen::Session& session, sets::SetFile file)
        : session_(session),
          con_(session.console),
          file_(std::move(file)),
          count_(playable_question_count(file_)),
          header_(sets::read_header(file_)),
          title_line_(make_title_line(header_)) {}

    void run() {
        if (count_ < fewest_questions) {
            refuse_set(session_, kind_text, header_, count_);
            return;
        }
        fill_review_entries();
        // Review is always offered here, since every question has an entry.
        run_player_menu(session_, true, kind_text, header_, count_, {[this] { play(); }, [this] { review(); }});
    }

private:
    // The questions in file order, as the entries of the review list.
    int review_count() const { return std::min<std::int32_t>(count_, screen::SelectionList::capacity); }

    void fill_review_entries() {
        for (int q = 1; q <= review_count(); ++q)
            session_.selection.set(q, sets::read_question_as<sets::QuizRecord>(file_, q).question);
    }

    void play() {
        run_play(session_, file_, header_, title_line_, count_, fewest_questions, [this](Play& play) {
            std::size_t first = 0;
            // The page sizes add up to play.size(), so the slices cover the selection once, in
            // order: 9 questions play selection 1-5, then 6-9.
            for (const int size : page_sizes(play.size())) {
                const auto begin = play.selection.begin() + static_cast<std::ptrdiff_t>(first);
                play_quiz_page(session_, file_, title_line_, std::vector<int>(begin, begin + size), play);
                first += static_cast<std::size_t>(size);
                // Checked after each page, so Quit on a page's bar ends the play.
                if (!play.go_on) return;
            }
        });
    }

    void review() {
        run_review(session_, review_width, review_count(),
                   [this](int chosen) { show_answer(sets::read_question_as<sets::QuizRecord>(file_, chosen).answer); });
    }

    void show_answer(const std::string& answer) {
        screen::cursor_hidden(con_);
        const int length = static_cast<int>(answer.size());
        // Centres the answer: 20 characters give x = 30 and a window from column 28 to 52.
        const int x = (80 - length) / 2;
        const bool opened = screen::open_window(con_, {x - 2, 19, x + length + 2, 21}, {Colour::white, Colour::red},
                                                BoxStyle::double_line);
        screen::write_at(con_, x, 20, {Colour::white, Colour::red}, answer);
        show_continue_bar(con_);
        // The answer stays up for 60 seconds unless a key comes first.
        screen::wait_or_key(con_, answer_wait_ms);
        // The window is closed only if it was opened.
        if (opened) screen::close_window(con_);
    }

    screen::Session& session_;
    screen::Console& con_;
    sets::SetFile file_;
    std::int32_t count_;
    sets::SetHeader header_;
    std::string title_line_;
};

}  // namespace

void play_quiz(screen::Session& session, std::string_view file_name) {
    screen::cursor_hidden(session.console);
    QuizPlayer(session, sets::open_play_file(session.machine().files, file_name, sets::SetKind::quiz)).run();
}

}  // namespace play
