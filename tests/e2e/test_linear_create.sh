#!/usr/bin/env bash
# A blind author's road on the linear display, with the keys through a pipe: "Create/Edit
# a Quiz", a new quiz with a title and an author, two questions typed into the form, each
# field said with its label when the focus comes to it and each key as the character it
# typed; the quiz saved, then played from "View a Quiz" to its final comment, its page
# read from what was said.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

work="$E2E_TMP/work"
mkdir -p "$work"

# add_said_question QUESTION ANSWER COUNT_AFTER: Add on the editor bar, the form, F10.
add_said_question() {
  linear_keys a
  linear_wait "Quiz Question"
  linear_wait "Question:"
  linear_type "$1"
  linear_keys Down
  linear_wait "Answer:"
  linear_type "$2"
  linear_keys F10
  linear_wait "contains $3 question(s)."
  linear_wait "> Add"
}

linear_start_piped "$1" "$work"
linear_reach_main_menu
linear_keys Enter
linear_wait "Enter filename:"
linear_type CAPITALS
linear_keys Enter
linear_wait "Final Score Comments"
linear_wait "> Edit"
linear_keys e
linear_wait "Screen Title:"
linear_type "Capitals of Europe"
linear_keys Down
linear_wait "created by:"
linear_type Ann
linear_keys F10
linear_wait "> Edit"
linear_keys c
linear_wait "Introduction"
linear_keys c
linear_wait "contains 0 question(s)."
add_said_question France Paris 1
add_said_question Spain Madrid 2
linear_keys q
linear_wait "> Create/Edit a Quiz"
expect_eq "source size (12 header records and 2 questions)" 1442 "$(stat -c %s "$work/CAPITALS.QRC")"
expect_eq "play file size" 1442 "$(stat -c %s "$work/CAPITALS.qiz")"

questions=()
chosen=()
linear_keys Right Enter
linear_wait "> CAPITALS"
linear_keys Enter
linear_wait "CAPITALS OF EUROPE"
linear_wait "contains 2 question(s)."
linear_wait "> Play"
linear_keys Enter
linear_wait "Enter Total:"
linear_text 2
linear_keys Enter
linear_wait "> A. "
pair_said_page
linear_wait "Score: 2 of 2"
linear_wait "Press <ENTER> to Continue."
linear_keys Enter
linear_wait "Fantastic! Go to the top of the class!!"
linear_leave_play "View a Quiz"
linear_quit_program
expect_plain_transcript
expect_focus_named
expect_eq "questions asked" "France Spain" "$(printf '%s\n' "${questions[@]#?. }" | sort | tr '\n' ' ' | sed 's/ $//')"
echo "PASS: a quiz created and played on the linear display"
