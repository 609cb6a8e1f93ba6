#!/usr/bin/env bash
# A multiple-choice test created in a real terminal: "Create/Edit Mult-Choice ", the new
# name ANDES, three questions typed into the form: one with its only wrong response in
# the third slot, one complete, one without any wrong response. After Quit the play file
# stands as ANDES.MLT with the two complete questions and the wrong response moved up
# to the first slot; "View Mult-Choice Test " finds it and plays it, both questions
# answered right. Back in the editor the moved response shows as the first wrong one.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

record=1053              # bytes of a multiple-choice record
question_1=$((2 * record))
question_2=$((3 * record))
correct=244 wrong_0=305 wrong_1=366 wrong_2=427

# add_choice QUESTION CORRECT COUNT_AFTER [SLOT WRONG]...: Add, the question's first
# line, the correct response, each wrong response in its slot (1 to 4), F10.
add_choice() {
  local question="$1" right="$2" count="$3" at=1
  shift 3
  send_keys a
  wait_for_text "Multiple-Choice Question" 5
  send_text "$question"
  down_keys 4
  send_text "$right"
  while (($# >= 2)); do
    down_keys $(($1 - at + 1))
    at=$(($1 + 1))
    send_text "$2"
    shift 2
  done
  send_keys F10
  wait_for_text "contains $count question(s)." 5
}

e2e_start "$work" "'$binary'"
reach_main_menu

# "Create/Edit Mult-Choice " stands two rows under "Create/Edit a Quiz".
send_keys Down Down Enter
wait_for_text "Enter filename :" 5
send_text "ANDES"
send_keys Enter
pass_test_header_stages "Capitals of the Andes" "Ann" n
wait_for_text "contains 0 question(s)." 5
wait_for_text "The Multiple Choice Test" 2

add_choice "Capital of Peru?" "Lima" 1 3 "Cusco"
add_choice "Capital of Chile?" "Santiago" 2 1 "Lima" 2 "Quito"
add_choice "Capital of Bolivia?" "Sucre" 3

# Browsing shows the third wrong slot as typed, then every question in turn.
send_keys e
wait_for_text "# 1" 5
screen="$(capture)"
expect_eq "Wrong3 before quitting" "Cusco" "$(text_at "$screen" 11 14 60)"
expect_eq "Wrong1 before quitting" "" "$(text_at "$screen" 9 14 60)"
send_keys l
wait_for_text "Capital of Bolivia?" 5
send_keys p
wait_for_text "Capital of Chile?" 5
send_keys e
wait_for_text "contains 3 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5

source_file="$work/ANDES.mrc" play_file="$work/ANDES.MLT"
[ -f "$play_file" ] || fail "no ANDES.MLT: $(ls "$work")"
expect_eq "source size (2 header records and 3 questions)" $((5 * record)) "$(stat -c %s "$source_file")"
expect_eq "play file size (the complete questions only)" $((4 * record)) "$(stat -c %s "$play_file")"
expect_eq "title" "Capitals of the Andes" "$(slot_text "$play_file" 0)"
expect_eq "author" "Ann" "$(slot_text "$play_file" $correct)"
expect_eq "correct response" "Lima" "$(slot_text "$play_file" $((question_1 + correct)))"
expect_eq "wrong response moved up" "Cusco" "$(slot_text "$play_file" $((question_1 + wrong_0)))"
expect_eq "third wrong slot emptied" "" "$(slot_text "$play_file" $((question_1 + wrong_2)))"
expect_eq "the same in the source" "Cusco" "$(slot_text "$source_file" $((question_1 + wrong_0)))"
expect_eq "second question" "Capital of Chile?" "$(slot_text "$play_file" "$question_2")"
expect_eq "its second wrong response" "Quito" "$(slot_text "$play_file" $((question_2 + wrong_1)))"
expect_eq "the question without a wrong response stays in the source" "Capital of Bolivia?" \
  "$(slot_text "$source_file" $((4 * record)))"

# "View Mult-Choice Test " (beside the entry taken last) finds ANDES.MLT under "*.mlt".
send_keys Right Enter
wait_for_text "Files" 5
wait_for_text "ANDES" 5

# Played: both questions, each answered by moving the highlight down to the correct
# response and pressing Enter.
send_keys Enter
wait_for_text "contains 2 question(s)." 5
start_play 2
for n in 1 2; do
  wait_for_text "Question #$n of 2." 5
  wait_for_text " A." 5
  screen="$(capture)"
  question="$(text_at "$screen" 5 10 60)"
  case "$question" in
    "Capital of Peru?") wanted="Lima" ;;
    "Capital of Chile?") wanted="Santiago" ;;
    *) fail "unknown question '$question'" ;;
  esac
  keys=()
  for ((row = 12; row <= 16; row++)); do
    [ "$(text_at "$screen" "$row" 10 60)" = "$wanted" ] && break
    keys+=(Down)
  done
  ((row <= 16)) || fail "response '$wanted' of '$question' not on the screen"
  send_keys "${keys[@]}" Enter
  wait_for_text "Press <ENTER> to Continue." 5
  send_keys c
done
wait_for_text "Press any key or Mouse Right Button to continue" 5
expect_eq "bar after two right responses" 49 "$(score_bar_cells)"
leave_play 2
wait_for_text "View a Quiz" 5

# Back in the editor through the list: the moved response shows as Wrong1.
send_keys Left Enter
wait_for_text "<ENTER> for directory.  Esc to exit." 5
send_keys Enter
wait_for_text "ANDES" 5
send_keys Enter
wait_for_text "Final Score Comments" 5
send_keys c
wait_for_text "Do you want to allow a Review Option ( y/n) ?" 5
send_keys n
wait_for_text "Introduction" 5
send_keys c
wait_for_text "contains 3 question(s)." 5
send_keys e
wait_for_text "Capital of Peru?" 5
screen="$(capture)"
expect_eq "Wrong1 after quitting" "Cusco" "$(text_at "$screen" 9 14 60)"
expect_eq "Wrong3 after quitting" "" "$(text_at "$screen" 11 14 60)"
send_keys e q
wait_for_text "View a Quiz" 5

quit_program
echo "PASS: a multiple-choice test created in the editor, published as .MLT and found again"
