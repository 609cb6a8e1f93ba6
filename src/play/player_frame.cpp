/*
 * The parts every player shares. run_player_menu redraws the set's home screen and hands each menu
 * choice to the player's actions. run_play draws the questions, lets ask_questions put them into
 * Play, then records the result before showing the final comment. run_review and
 * run_after_question_bar loop over the shared list and option bars until the player leaves.
 */
#include "play/player_frame.h"

#include <algorithm>

#include "play/play_pieces.h"
#include "play/question_count.h"
#include "play/score.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/timing.h"
#include "sets/chooser.h"

namespace play {

using screen::Colour;

namespace {

constexpr std::string_view play_help = "Press <ENTER> to Play.  Arrow keys to move.";
constexpr std::string_view review_help = "Press <ENTER> to review the Questions.  Arrow keys to move.";
constexpr std::string_view quit_help = "Press <ENTER> to return to the Main Menu.  Arrow keys to move.";
constexpr std::string_view continue_help = "Press <ENTER> to Continue.  Arrow keys to move.";
constexpr std::string_view information_help =
    "Press <ENTER> for further information on this question.  Arrow keys to move.";
// The final comment waits 60 seconds for a key, and a refused set waits 10 seconds.
constexpr std::uint32_t final_comment_wait_ms = 60000;
constexpr std::uint32_t refusal_wait_ms = 10000;

}  // namespace

const screen::OptionBar& player_menu_bar() {
    // Built once on first use; the returned reference stays valid. Items are numbered 1..3 in this
    // order, matching player_menu_item.
    static const screen::OptionBar bar{{{18, "Play", play_help}, {36, "Review", review_help}, {56, "Quit", quit_help}}};
    return bar;
}

const screen::OptionBar& player_menu_without_review_bar() {
    static const screen::OptionBar bar{{{28, "Play", play_help}, {46, "Quit", quit_help}}};
    return bar;
}

const screen::OptionBar& after_page_bar() {
    static const screen::OptionBar bar{{{28, "Continue", continue_help}, {46, "Quit", quit_help}}};
    return bar;
}

const screen::OptionBar& after_question_with_information_bar() {
    static const screen::OptionBar bar{
        {{18, "Continue", continue_help}, {36, "Information", information_help}, {56, "Quit", quit_help}}};
    return bar;
}

std::int32_t playable_question_count(const sets::SetFile& file) {
    // A file holding more questions than sets::max_set_questions plays only that many.
    return std::min(sets::question_count(file), sets::max_set_questions);
}

// Title "Birds" by author "Moss" gives " Birds by Moss ".
std::string make_title_line(const sets::SetHeader& header) { return " " + header.title + " by " + header.author + " "; }

void draw_set_home(screen::Console& con, std::string_view kind_text, const sets::SetHeader& header,
                   std::int32_t count) {
    screen::draw_title_frame(con, screen::program_title, {.shaded = true});
    sets::show_set_info(con, kind_text, header.title, header.author, count);
}

void refuse_set(screen::Session& session, std::string_view kind_text, const sets::SetHeader& header,
                std::int32_t count) {
    draw_set_home(session.console, kind_text, header, count);
    screen::write_at(session.console, 28, 24, {Colour::white, Colour::black}, "Press any key to continue.");
    screen::wait_or_key(session.console, refusal_wait_ms);
}

void run_player_menu(screen::Session& session, bool offer_review, std::string_view kind_text,
                     const sets::SetHeader& header, std::int32_t count, const PlayerActions& actions) {
    const screen::OptionBar& bar = offer_review ? player_menu_bar() : player_menu_without_review_bar();
    // Quit is item 3 on the bar with Review and item 2 on the bar without.
    const int quit = offer_review ? player_menu_item::quit : short_player_menu_item::quit;
    // Kept across turns of the loop, so the menu reopens on the item taken last. The home screen
    // is redrawn each time because the actions draw over it.
    int choice = 1;
    for (;;) {
        draw_set_home(session.console, kind_text, header, count);
        choice = screen::run_option_bar(session.console, bar, choice);
        if (choice == quit) return;
        // Without review, every choice other than Quit means Play. An action that is not set
        // simply returns to the menu.
        if (offer_review && choice == player_menu_item::review) {
            if (actions.review) actions.review();
        } else if (actions.play) {
            actions.play();
        }
    }
}

void Play::answered(const sets::QuestionRecord& question, int position, const Answer& answer) {
    if (answer.right) ++correct;
    turns.push_back(turn_of(question, position, answer));
}

void run_play(screen::Session& session, const sets::SetFile& file, const sets::SetHeader& header,
              std::string_view title_line, std::int32_t count, int minimum,
              const std::function<void(Play&)>& ask_questions) {
    const std::optional<int> requested = ask_question_count(session.console);
    // An empty answer to the count prompt ends the play before anything is drawn or recorded.
    if (!requested) return;
    Play play;
    play.selection = choose_questions(session, play_size(*requested, minimum, count), count);
    const PlayStart start = start_of_play(session);
    show_introduction(session, header.intro_lines, title_line);
    ask_questions(play);
    // A player who quit gets no record and no final comment.
    if (!play.go_on) return;
    // Kept before the comment, which may start a program that runs for long.
    const std::string failure = record_finished_play(session, file, header, start, play.turns);
    show_final_comment(session, play.size(), play.correct, header.comments);
    show_continue_bar(session.console);
    // Drawn after the continue bar so that the failure line lies over the bar's second row.
    if (!failure.empty()) show_recording_failure(session.console, failure);
    screen::wait_or_key(session.console, final_comment_wait_ms);
}

void run_review(screen::Session& session, int width, int count, const std::function<void(int)>& show_entry) {
    // A fresh local for each review, so it starts at the first entry. It is kept across show_entry
    // calls, so the list comes back where it was.
    screen::ListPosition position;
    for (;;) {
        screen::draw_title_frame(session.console, " Review the Questions ", {.shaded = true});
        const int chosen =
            screen::run_selection_list(session.console, session.selection, " QUESTIONS ", width, count, position);
        // 0 means the list was left, which ends the review.
        if (chosen == 0) return;
        show_entry(chosen);
    }
}

bool run_after_question_bar(screen::Session& session, std::span<const std::string> review_text) {
    // Without information, the two-item bar starts on Continue and returns once.
    if (!has_information(review_text))
        return screen::run_option_bar(session.console, after_page_bar(), 1) != after_page_item::quit;
    int choice = 1;
    for (;;) {
        choice = screen::run_option_bar(session.console, after_question_with_information_bar(), choice);
        // After the information window, the bar comes back with choice still on Information.
        if (choice != after_question_item::information) return choice != after_question_item::quit;
        show_information(session, review_text);
    }
}

}  // namespace play
