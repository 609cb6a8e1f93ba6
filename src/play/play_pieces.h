// Pieces every player shares: the random choice of questions, the introduction and
// information windows, the question screen, the bar that asks for a key and the buzz of
// a wrong answer.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/session.h"

namespace play {

// The most questions one play can ask.
constexpr int max_play_questions = 100;

// n distinct question numbers drawn at random from 1..count, in the order they are to
// be asked (n is cut to count and to max_play_questions).
std::vector<int> choose_questions(screen::Session& session, int n, int count);
// The numbers 1..m in a random order (entry k - 1 is the number placed at position k),
// drawn from the session's generator so that each of the m! orders is equally likely.
std::vector<int> random_arrangement(screen::Session& session, int m);

// The introduction in a window over the title frame, until a key (or 60 seconds);
// nothing at all when every line is blank.
void show_introduction(screen::Session& session, std::span<const std::string> intro_lines, std::string_view title_line);
// The screen of a test or multiple-choice question.
void draw_question_screen(screen::Console& con, std::string_view title_line);
// True when some line of a question's additional information is not blank.
bool has_information(std::span<const std::string> review_text);
// A question's additional information in a window, until a key (or 60 seconds); the
// screen under it comes back. Nothing when every line is blank.
void show_information(screen::Session& session, std::span<const std::string> review_text);
// The bottom band asking for a key; it does not wait.
void show_continue_bar(screen::Console& con);
// The sound of a wrong answer.
void wrong_answer_buzz(screen::Console& con);

}  // namespace play
