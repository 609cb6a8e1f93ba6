#!/usr/bin/env bash
# The demo multiple-choice test played in a real terminal: from the main menu to "View
# Mult-Choice Test ", the set chosen from the list, two questions asked; the right
# response (looked up from the question on the screen) is chosen once with the arrow
# keys and Enter, once by clicking on it with the mouse. Both score, and the
# final comment is that of 100 %.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

# mouse_report BUTTON COLUMN ROW [m]: an SGR mouse report as the terminal sends it.
mouse_report() { send_text $'\e'"[<$1;$2;$3${4:-M}"; }

# highlighted_letters: the letters of the responses whose label stands on red, the
# highlight (rows 12 to 16).
highlighted_letters() {
  capture_colours | sed -n '12,16p' | grep -oE $'\e\\[41m(\e\\[[0-9;]*m)* [A-E]\\.' | grep -oE '[A-E]' | tr -d '\n'
}

start_at_main_menu "$1" "$2"
send_keys Down Down Right Enter
wait_for_text "SCIENCE" 10
send_keys Enter
wait_for_text "The Multiple Choice Quiz" 10
wait_for_text "contains 22 question(s)." 5
start_play 2
wait_for_text "Welcome to the General Science test!" 5
send_keys Space

# Question 1: the arrow keys and Enter.
wait_for_text "Question #1 of 2." 5
wait_for_text " A." 5
choose_correct_response
wait_for_text "Press <ENTER> to Continue." 5
expect_eq "bar after the first right response" 25 "$(score_bar_cells)"
send_keys c

# Question 2: the pointer moved onto response A (which it highlights), then a click
# straight on the right response's text, which chooses it and shows it chosen.
wait_for_text "Question #2 of 2." 5
wait_for_text " A." 5
find_correct_row
mouse_report 35 40 13
mouse_report 35 40 12
mouse_report 0 12 "$correct_row"
mouse_report 0 12 "$correct_row" m
wait_for_text "Press <ENTER> to Continue." 5
# The response clicked stands highlighted, and no other: not A, which the pointer passed.
clicked="$(printf "\\$(printf %03o $((65 + correct_row - 12)))")"
expect_eq "the clicked response alone highlighted" "$clicked" "$(highlighted_letters)"
expect_eq "bar after the second right response" 49 "$(score_bar_cells)"
send_keys c

wait_for_text "Perfect! A Nobel Prize is waiting!" 5
leave_play 22
wait_for_text "View Mult-Choice Test" 10
quit_program
echo "PASS: demo multiple-choice test played with the keys and the mouse"
