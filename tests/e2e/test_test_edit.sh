#!/usr/bin/env bash
# A test created in a real terminal: "Create/Edit a Test", the new name WORLD, a title,
# an author and the review option, two questions typed into the test form (with a help
# window on the way), browsed and quit; the source and the play file checked byte by
# byte, the matches of the play file in capitals without blanks. "View a Test" plays it:
# one right and one wrong typed answer. Then back into the editor through the list of
# sources: no review, the second question deleted, quit.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

record=998               # bytes of a test record
question_1=$((2 * record))
question_2=$((3 * record))
match_0=305 match_1=326 key=494 text_0=535

e2e_start "$work" "'$binary'"
reach_main_menu

# "Create/Edit a Test" stands under "Create/Edit a Quiz".
send_keys Down Enter
wait_for_text "Enter filename :" 5
wait_for_text "Press Esc to exit" 2
send_text "WORLD"
send_keys Enter
pass_test_header_stages "World Capitals" "Ann" y
wait_for_text "contains 0 question(s)." 5
wait_for_text "The Test" 2

# Question 1: two question lines, the answer, two matches (F1 on the second), a review
# key and a line of review text.
send_keys a
wait_for_text "Test Question" 5
wait_for_text "# 1" 2
send_text "What is the capital"
send_keys Down
send_text "of France?"
down_keys 3
send_text "Paris"
send_keys Down
send_text " paris "
send_keys Down
send_text "Paris, France"
send_keys F1
wait_for_text "Blank spaces in both the answer and the Match are removed and both" 5
send_keys Space
wait_for_gone "Blank spaces in both the answer" 5
down_keys 8
send_text "France"
send_keys Down
send_text "Paris lies on the Seine."
send_keys F10
wait_for_text "contains 1 question(s)." 5

# Question 2: one line and one match.
send_keys a
wait_for_text "# 2" 5
send_text "Capital of Italy?"
down_keys 5
send_text "rome"
send_keys F10
wait_for_text "contains 2 question(s)." 5

# Browse both, then quit.
send_keys e
wait_for_text "What is the capital" 5
wait_for_text "Paris lies on the Seine." 2
send_keys n
wait_for_text "Capital of Italy?" 5
send_keys e
wait_for_text "contains 2 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5

source_file="$work/WORLD.trc" play_file="$work/WORLD.tst"
expect_eq "source size (2 header records and 2 questions)" $((4 * record)) "$(stat -c %s "$source_file")"
expect_eq "play file size" $((4 * record)) "$(stat -c %s "$play_file")"
expect_eq "title" "World Capitals" "$(slot_text "$play_file" 0)"
expect_eq "author" "Ann" "$(slot_text "$play_file" $match_0)"
expect_eq "review allowed" 1 "$(byte_at "$play_file" $((2 * record - 1)))"
expect_eq "second question line" "of France?" "$(slot_text "$play_file" $((question_1 + 61)))"
expect_eq "answer" "Paris" "$(slot_text "$play_file" $((question_1 + 244)))"
expect_eq "first match as typed" " paris " "$(slot_text "$source_file" $((question_1 + match_0)))"
expect_eq "first match as played" "PARIS" "$(slot_text "$play_file" $((question_1 + match_0)))"
expect_eq "second match as typed" "Paris, France" "$(slot_text "$source_file" $((question_1 + match_1)))"
expect_eq "second match as played" "PARIS,FRANCE" "$(slot_text "$play_file" $((question_1 + match_1)))"
expect_eq "review key" "France" "$(slot_text "$play_file" $((question_1 + key)))"
expect_eq "review text" "Paris lies on the Seine." "$(slot_text "$play_file" $((question_1 + text_0)))"
expect_eq "match of question 2 as played" "ROME" "$(slot_text "$play_file" $((question_2 + match_0)))"

# "View a Test" lists the new test.
send_keys Right Enter
wait_for_text "Files" 5
wait_for_text "WORLD" 5

# Played: both questions, in whichever order they come; the France one answered right in
# a sentence (the model answer and the review text follow), the Italy one wrong.
send_keys Enter
wait_for_text "contains 2 question(s)." 5
start_play 2
for n in 1 2; do
  wait_for_text "Question #$n of 2." 5
  wait_for_text "Type in your answer then press <ENTER> to continue." 5
  question="$(text_at "$(capture)" 5 10 60)"
  case "$question" in
    "What is the capital") send_text "I think it is Paris" ;;
    "Capital of Italy?") send_text "Milan" ;;
    *) fail "unknown question '$question'" ;;
  esac
  send_keys Enter
  wait_for_text "Press <ENTER> to Continue." 5
  if [ "$question" = "What is the capital" ]; then
    expect_eq "model answer" "Paris" "$(text_at "$(capture)" 15 10 60)"
    send_keys i
    wait_for_text "Paris lies on the Seine." 5
    send_keys Space
    wait_for_text "Press <ENTER> for further information on this question." 5
  fi
  send_keys c
done
wait_for_text "Press any key or Mouse Right Button to continue" 5
expect_eq "bar after one right answer of two" 25 "$(score_bar_cells)"
leave_play 2
wait_for_text "View a Quiz" 5

# Back into the editor through the list: no review this time, question 2 deleted.
send_keys Left Enter
wait_for_text "<ENTER> for directory.  Esc to exit." 5
send_keys Enter
wait_for_text "Files" 5
wait_for_text "WORLD" 5
send_keys Enter
wait_for_text "Final Score Comments" 5
wait_for_text "World Capitals" 2
send_keys c
wait_for_text "Do you want to allow a Review Option ( y/n) ?" 5
send_keys n
wait_for_text "Introduction" 5
send_keys c
wait_for_text "contains 2 question(s)." 5
send_keys e
wait_for_text "# 1" 5
send_keys l
wait_for_text "Capital of Italy?" 5
send_keys d
wait_for_text "DELETED" 5
send_keys e q
wait_for_text "View a Quiz" 5
expect_eq "source size after the deletion" $((3 * record)) "$(stat -c %s "$source_file")"
expect_eq "play file size after the deletion" $((3 * record)) "$(stat -c %s "$play_file")"
expect_eq "review not allowed" 0 "$(byte_at "$play_file" $((2 * record - 1)))"
expect_eq "question 1 kept" "What is the capital" "$(slot_text "$play_file" "$question_1")"

quit_program
echo "PASS: a test created in the editor, published with normalised matches, and changed"
