#!/usr/bin/env bash
# An author's typical road in a real terminal: "Create/Edit a Quiz", the new name
# CAPITALS, a title and an author, two questions, Quit; the new quiz played from
# "View a Quiz". Then back into the editor through the list of sources: a third
# question added, the first one deleted, Quit; the next play no longer asks it.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

declare -A capital_of=([France]=Paris [Spain]=Madrid [Italy]=Rome)

# add_question QUESTION ANSWER COUNT_AFTER: Add on the editor bar, the form, F10.
add_question() {
  type_quiz_question "$1" "$2"
  wait_for_text "contains $3 question(s)." 5
}

# play_two: plays a quiz of two questions to its final comment, pairing each question
# (rows 3 and 4 from column 14) with its capital (rows 11 and 12), and prints the
# questions asked.
play_two() {
  send_keys Enter
  wait_for_text "How many questions do you want to try ?" 5
  send_text "2"
  send_keys Enter
  wait_for_text "Use Arrow keys or Mouse to move." 5
  local screen first second
  screen="$(capture)"
  first="$(text_at "$screen" 3 14 50)"
  second="$(text_at "$screen" 4 14 50)"
  [ -n "${capital_of[$first]:-}" ] && [ -n "${capital_of[$second]:-}" ] || fail "unknown questions '$first' '$second'"
  if [ "$(text_at "$screen" 11 14 50)" = "${capital_of[$first]}" ]; then
    send_keys Enter Enter Down Enter Down Enter
  else
    send_keys Enter Down Enter Down Enter Enter
  fi
  wait_for_text "Press <ENTER> to Continue." 10
  send_keys Enter
  wait_for_text "Fantastic! Go to the top of the class!!" 10
  send_keys Space
  wait_for_text "contains 2 question(s)." 5
  send_keys q
  wait_for_text "View a Quiz" 5
  printf '%s\n' "$first" "$second" | sort | tr '\n' ' '
}

# choose_capitals: from the file list, CAPITALS.
choose_capitals() {
  wait_for_text "Files" 5
  wait_for_text "CAPITALS" 5
  send_keys Enter
}

e2e_start "$work" "'$binary'"
reach_main_menu

# A new quiz: the prompt offers no list yet.
send_keys Enter
wait_for_text "Enter filename :" 5
wait_for_text "Press Esc to exit" 2
send_text "CAPITALS"
send_keys Enter
wait_for_text "Final Score Comments" 5
wait_for_text "Fantastic! Go to the top of the class!!" 2
send_keys e
send_text "Capitals of Europe"
send_keys Down
send_text "Ann"
send_keys F10
wait_for_text "Press <ENTER> to edit screen." 5
send_keys c
wait_for_text "Introduction" 5
send_keys c
wait_for_text "contains 0 question(s)." 5
wait_for_text "CAPITALS OF EUROPE" 2
add_question France Paris 1
add_question Spain Madrid 2
send_keys q
wait_for_text "View a Quiz" 5
expect_eq "source size (12 header records and 2 questions)" 1442 "$(stat -c %s "$work/CAPITALS.QRC")"
expect_eq "play file size" 1442 "$(stat -c %s "$work/CAPITALS.qiz")"

# Play it.
send_keys Right Enter
choose_capitals
wait_for_text "CAPITALS OF EUROPE" 5
wait_for_text "contains 2 question(s)." 5
expect_eq "first play asks" "France Spain " "$(play_two)"

# Back to the editor through the list: add Italy, delete France.
send_keys Left Enter
wait_for_text "<ENTER> for directory.  Esc to exit." 5
send_keys Enter
choose_capitals
wait_for_text "Final Score Comments" 5
wait_for_text "Capitals of Europe" 2
send_keys c
wait_for_text "Introduction" 5
send_keys c
wait_for_text "contains 2 question(s)." 5
add_question Italy Rome 3
send_keys e
wait_for_text "Question # 1" 5
wait_for_text "France" 2
send_keys d
wait_for_text "DELETED" 5
send_keys e
wait_for_text "contains 3 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5

send_keys Right Enter
choose_capitals
wait_for_text "contains 2 question(s)." 5
expect_eq "second play asks" "Italy Spain " "$(play_two)"

quit_program
echo "PASS: a quiz created, played, changed and played again"
