/*
 * Runs ovanedit's main menu and the actions behind its topics. run_main_menu builds the menu with
 * program_menu and hands it to run_menu_over_main_screen. That function loops: it shows the menu
 * over the banner screen, passes the chosen number to perform, and redraws the screen, until
 * perform returns false. The edit and view topics first ask for a set or a source name, and return
 * quietly when none is given.
 */
#include "app/main_menu.h"

#include <algorithm>
#include <array>

#include "app/utilities_menu.h"
#include "author/editor_workflow.h"
#include "author/editors.h"
#include "author/source_name.h"
#include "play/choice_player.h"
#include "play/quiz_player.h"
#include "play/test_player.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/file_problem.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "sets/chooser.h"
#include "sets/quiz_set_files.h"

namespace app {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Numbered from 1 so that a menu choice casts straight to a topic; the order must match
// topic_texts.
enum class Topic { edit_quiz = 1, view_quiz, edit_test, view_test, edit_choice, view_choice, utilities, other, quit };

constexpr std::array<const char*, 9> topic_texts{
    "Create/Edit a Quiz",     "View a Quiz",       "Create/Edit a Test", "View a Test", "Create/Edit Mult-Choice ",
    "View Mult-Choice Test ", "Utility Programs ", "Other Programs",     "Quit"};

// Runs the topic's action; false for "Quit".
bool perform(screen::Session& session, Topic topic) {
    switch (topic) {
        case Topic::edit_quiz: edit_set(session, sets::SetKind::quiz); break;
        case Topic::view_quiz: view_set(session, sets::SetKind::quiz); break;
        case Topic::edit_test: edit_set(session, sets::SetKind::test); break;
        case Topic::view_test: view_set(session, sets::SetKind::test); break;
        case Topic::edit_choice: edit_set(session, sets::SetKind::multiple_choice); break;
        case Topic::view_choice: view_set(session, sets::SetKind::multiple_choice); break;
        case Topic::utilities: run_utilities_menu(session); break;
        case Topic::other: show_other_programs(session.console); break;
        case Topic::quit: return false;
    }
    return true;
}

}  // namespace

screen::Menu main_menu() { return program_menu(screen::version_line, topic_texts, 2); }

screen::Menu program_menu(std::string_view heading_2, std::span<const char* const> topics, int columns) {
    screen::Menu menu{.heading_1 = "OVANTER",
                      .heading_2 = std::string(heading_2),
                      .columns = columns,
                      .y = 10,
                      .other = {.fg = Colour::black, .bg = Colour::cyan},
                      .gap = 3,
                      .esc_allowed = false};
    // Topics beyond the menu's slots are dropped, and topic_count is clamped the same way, so the
    // count never covers an empty slot.
    for (std::size_t i = 0; i < topics.size() && i < menu.topics.size(); ++i) menu.topics[i] = topics[i];
    menu.topic_count = static_cast<int>(std::min(topics.size(), menu.topics.size()));
    return menu;
}

void draw_main_screen(screen::Console& con) {
    screen::draw_banner_screen(con, "* * *  VARNESK  * * *");
    screen::show_notice_line(con);
}

void run_menu_over_main_screen(screen::Session& session, const screen::Menu& menu,
                               const std::function<bool(int topic)>& perform) {
    screen::Console& con = session.console;
    draw_main_screen(con);
    // The choice is kept from one round to the next and passed back to show_menu each time the
    // menu is shown.
    int choice = 1;
    for (;;) {
        // Keys typed during the last action are dropped so that they cannot pick the next topic.
        screen::flush_keyboard(con);
        // The menu cannot be left without a choice.
        choice = screen::show_menu(con, menu, choice).value_or(choice);
        if (!perform(choice)) return;
        // Actions draw their own screens, so the banner and notice line are drawn again before the
        // menu is shown again.
        draw_main_screen(con);
    }
}

void run_main_menu(screen::Session& session) {
    run_menu_over_main_screen(session, main_menu(),
                              [&session](int topic) { return perform(session, static_cast<Topic>(topic)); });
}

void view_set(screen::Session& session, sets::SetKind kind) {
    // The keyboard is flushed whether or not a set was chosen; an empty name means none was.
    const std::string file_name = sets::choose_set(session, sets::play_pattern(kind));
    screen::flush_keyboard(session.console);
    if (file_name.empty()) return;
    // A set that cannot be played (damaged, not a set, unreadable) is told, and the menu
    // comes back.
    screen::run_file_action(session.console, [&] {
        switch (kind) {
            case sets::SetKind::quiz: play::play_quiz(session, file_name); break;
            case sets::SetKind::test: play::play_test(session, file_name); break;
            case sets::SetKind::multiple_choice: play::play_multiple_choice(session, file_name); break;
        }
    });
}

void edit_set(screen::Session& session, sets::SetKind kind) {
    screen::Console& con = session.console;
    screen::set_colours(con, {Colour::yellow, Colour::blue});
    // The frame is drawn before the kind is looked up, so a kind with no editor returns to the
    // menu after showing only this frame.
    screen::draw_title_frame(con, screen::program_title, {.shaded = true});
    screen::show_notice_line(con);
    const author::EditorKind* editor = author::editor_of(kind);
    if (editor == nullptr) return;
    // An empty name returns to the menu without starting the editor.
    const std::string source_name = author::ask_source_name(session, kind);
    if (source_name.empty()) return;
    // The cursor is shown again for typing in the editor.
    screen::cursor_normal(con);
    author::run_editor(session, *editor, source_name);
}

void show_other_programs(screen::Console& con) {
    static constexpr screen::TextLine lines[] = {
        {0, 6, "Other Programs", Colour::yellow},
        {0, 8, "Ovanter is free software, written anew for the"},
        {0, 9, "terminals of today: it keeps the screens, keys and"},
        {0, 10, "files of a classic text-mode quiz maker, and plays"},
        {0, 11, "its tunes and spoken words through the sound card."},
        {0, 13, "Beside ovanedit it brings ovanvoice, which turns"},
        {0, 14, "a WAV recording into a voice file for your quizzes."},
        {0, 17, "Press any key to return to the menu.", Colour::light_cyan},
    };
    screen::draw_title_frame(con, screen::program_title);
    screen::draw_text_window(con, {.left = 10,
                                   .top = 5,
                                   .right = 70,
                                   .bottom = 19,
                                   .frame_fg = Colour::white,
                                   .bg = Colour::blue,
                                   .box = BoxStyle::shadowed_double,
                                   .text_fg = Colour::white,
                                   .lines = lines});
    // The cursor stays hidden while the page waits for one key or mouse button;
    // run_menu_over_main_screen redraws the main screen afterwards.
    screen::cursor_hidden(con);
    screen::read_key_or_button(con);
}

}  // namespace app
