// The frame every player shares: the set's home screen with the player menu, and one
// play from the question-count prompt to the final comment.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "play/play_record.h"
#include "results/store.h"
#include "screen/option_bar.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"

namespace play {

// The player menus and the bars shown after a page or a question, each with the numbers
// of its items as run_option_bar returns them.
const screen::OptionBar& player_menu_bar();
namespace player_menu_item {
constexpr int play = 1, review = 2, quit = 3;
}
const screen::OptionBar& player_menu_without_review_bar();
namespace short_player_menu_item {
constexpr int play = 1, quit = 2;
}
const screen::OptionBar& after_page_bar();
namespace after_page_item {
constexpr int go_on = 1, quit = 2;
}
const screen::OptionBar& after_question_with_information_bar();
namespace after_question_item {
constexpr int go_on = 1, information = 2, quit = 3;
}

// The questions a set plays: the first sets::max_set_questions of its file. No editor
// writes more, but a play file from elsewhere may hold more; every player then announces
// and plays the first ones alike.
std::int32_t playable_question_count(const sets::SetFile& file);

// The title of every play screen's frame: " <title> by <author> ".
std::string make_title_line(const sets::SetHeader& header);

// The program's title frame with the set information box: the screen of the player menu.
void draw_set_home(screen::Console& con, std::string_view kind_text, const sets::SetHeader& header, std::int32_t count);

// The set's home screen with "Press any key to continue.", for a set too small to play;
// waits for a key (or 10 seconds).
void refuse_set(screen::Session& session, std::string_view kind_text, const sets::SetHeader& header,
                std::int32_t count);

// What a player does for each item of its menu.
struct PlayerActions {
    std::function<void()> play;
    std::function<void()> review;
};

// Runs the player menu (with Review when offer_review, else Play and Quit) over the set's
// home screen until Quit; the menu reopens on the item taken last.
void run_player_menu(screen::Session& session, bool offer_review, std::string_view kind_text,
                     const sets::SetHeader& header, std::int32_t count, const PlayerActions& actions);

// One play: its questions in the order they are asked, the score so far, whether the
// player goes on, and what each question answered got.
struct Play {
    std::vector<int> selection;
    int correct = 0;
    bool go_on = true;
    std::vector<results::Turn> turns;  // in the order answered
    int size() const { return static_cast<int>(selection.size()); }
    // Counts the answer to question `position` of the set and keeps it for the record.
    void answered(const sets::QuestionRecord& question, int position, const Answer& answer);
};

// A play of the set in `file`: asks how many questions (an empty answer ends at once),
// draws them, shows the introduction, lets ask_questions put them, and ends on the final
// comment unless the player quit; a play that reaches it is recorded in the results.
// `minimum` is the fewest questions a play asks.
void run_play(screen::Session& session, const sets::SetFile& file, const sets::SetHeader& header,
              std::string_view title_line, std::int32_t count, int minimum,
              const std::function<void(Play&)>& ask_questions);

// The review: the shared selection list's entries 1..count in a list of the given width
// under " Review the Questions ", until Esc or the right button. A chosen entry is shown
// by show_entry(entry), after which the list comes back where it was; each review starts
// at the first entry.
void run_review(screen::Session& session, int width, int count, const std::function<void(int)>& show_entry);

// The bar after a test or multiple-choice question: "Continue", "Information", "Quit"
// when the question has information (shown on "Information", after which the bar comes
// back on that item), otherwise "Continue", "Quit". False when the player quits.
bool run_after_question_bar(screen::Session& session, std::span<const std::string> review_text);

}  // namespace play
