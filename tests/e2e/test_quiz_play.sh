#!/usr/bin/env bash
# The demo quiz played to its final comment in a real terminal: from the main menu to
# "View a Quiz", the quiz chosen from the list, 20 questions asked in pages of 8, 6 and
# 6, each country paired with its capital by reading the page off the screen, the full
# score bar and the top band's command, the demo fanfare; then back through the menus and out.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

start_at_main_menu "$1" "$2"
send_keys Right Enter
wait_for_text "CAPITALS" 10
send_keys Enter
wait_for_text "CAPITALS OF EUROPE" 10
wait_for_text "contains 24 question(s)." 5
start_play 20
wait_for_text "Welcome to the Capitals of Europe quiz!" 5
send_keys Space
wait_for_text "Use Arrow keys or Mouse to move." 5
wait_for_text "Capitals of Europe by Ovanter Demo" 5

sizes=()
for page in 1 2 3; do
  answer_page
  sizes+=("$page_size")
  wait_for_text "Press <ENTER> to Continue." 15
  send_keys Enter
  wait_for_gone "Press <ENTER> to Continue." 5
  ((page < 3)) && wait_for_text "Use Arrow keys or Mouse to move." 5
done
expect_eq "page sizes" "8 6 6" "${sizes[*]}"

# A perfect score's comment plays the demo fanfare (#PFANFARE) instead of showing a text.
wait_for_text "Press any key or Mouse Right Button to continue" 15
capture | grep -qF "#PFANFARE" && fail "the fanfare's command is shown as a comment"
expect_eq "score bar" 49 "$(score_bar_cells)"
leave_play 24
wait_for_text "View a Quiz" 10
quit_program
echo "PASS: demo quiz played to its final comment"
