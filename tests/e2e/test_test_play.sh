#!/usr/bin/env bash
# The demo test played in a real terminal: from the main menu to "View a Test", the test
# chosen from the list, two questions asked, the first answered right (looked up from the
# question on the screen) and the second wrong; the question's own model answer shows
# after each, the score bar grows only for the right one, and the final comment is that
# of 50 %.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

# read_question: the answers of the question on the screen, into answer and model_answer.
read_question() {
  local question entry
  question="$(text_at "$(capture)" 5 10 60)"
  entry="${answers_of[$question]:-}"
  [ -n "$entry" ] || fail "unknown question '$question'"
  answer="${entry%%|*}"
  model_answer="${entry#*|}"
}

start_at_main_menu "$1" "$2"
send_keys Down Right Enter
wait_for_text "WORLD" 10
send_keys Enter
wait_for_text "WORLD GEOGRAPHY" 10
wait_for_text "contains 24 question(s)." 5
start_play 2
wait_for_text "Welcome to the World Geography test!" 5
send_keys Space

# Question 1: the right answer, typed.
wait_for_text "Question #1 of 2." 5
wait_for_text "Type in your answer then press <ENTER> to continue." 5
read_question
send_text "$answer"
wait_for_text "$answer" 5
send_keys Enter
wait_for_text "Press <ENTER> to Continue." 5
expect_eq "model answer after the first question" "$model_answer" "$(text_at "$(capture)" 15 10 60)"
expect_eq "bar after a right answer" 25 "$(score_bar_cells)"
if capture | grep -qF "Information"; then
  send_keys i
  wait_for_text "Press any key or Mouse Right Button to continue" 5
  send_keys Space
  wait_for_text "Press <ENTER> for further information on this question." 5
fi
send_keys c

# Question 2: a wrong answer.
wait_for_text "Question #2 of 2." 5
wait_for_text "Type in your answer then press <ENTER> to continue." 5
read_question
send_text "no idea at all"
send_keys Enter
wait_for_text "Press <ENTER> to Continue." 5
expect_eq "model answer after the second question" "$model_answer" "$(text_at "$(capture)" 15 10 60)"
expect_eq "bar after a wrong answer" 25 "$(score_bar_cells)"
send_keys c

wait_for_text "Over half way around the world!" 5
leave_play 24
wait_for_text "View a Test" 10
quit_program
echo "PASS: demo test played with a right and a wrong answer"
