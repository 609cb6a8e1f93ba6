#!/usr/bin/env bash
# A teacher's GIFT bank imported with ovanset and played at once in a real terminal: the
# quiz, the test and the multiple-choice test it makes, two questions of each answered
# right (looked up from the sets with ovanset show), each to the comment of a full score.
# Arguments: the ovanedit binary (ovanset beside it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

ovanedit="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ovanset="$(dirname "$ovanedit")/ovanset"
work="$E2E_TMP/sets"
"$ovanset" import "$2/tests/banks/data/solar_system.gift" --into "$work" --name SOLAR \
  --title "The Solar System" --author "K. Ashworth" >/dev/null 2>"$E2E_TMP/report"
expect_eq "import exit status" 1 "$?"
grep -qF "73 questions: 31 multiple choice, 19 typed answer, 23 matching pairs; 5 left out, 13 changed" "$E2E_TMP/report" \
  || fail "the import's summary: $(tail -n 1 "$E2E_TMP/report")"

# answers FILE LABEL: "first line<TAB>answer" for each question of the set, the answer
# taken from the line of `ovanset show` that starts with LABEL.
answers() {
  "$ovanset" show "$work/$1" | awk -v label="   $2: " '
    /^[0-9]+\. / { sub(/^[0-9]+\. /, ""); question = $0 }
    index($0, label) == 1 { answer = substr($0, length(label) + 1); sub(/ \|.*/, "", answer); print question "\t" answer }'
}

# play KEYS_TO_VIEW: from the start of ovanedit to the player of the kind, Play with two
# questions; then back out of the final comment and the program.
start_player() {
  e2e_start "$work" "'$ovanedit'"
  reach_main_menu
  send_keys "$@" Enter
  wait_for_text "SOLAR" 10
  send_keys Enter
  wait_for_text "THE SOLAR SYSTEM" 10
  wait_for_text "K. Ashworth" 5
  start_play 2
}
finish_play() {
  wait_for_text "Fantastic! Go to the top of the class!!" 15
  expect_eq "score bar" 49 "$(score_bar_cells)"
  leave_play "$1"
  wait_for_text "View a Quiz" 10
  quit_program
  e2e_stop
}

# The quiz: one page of two pairs.
declare -A capital_of=()
while IFS=$'\t' read -r question answer; do capital_of[$question]="$answer"; done < <(answers SOLAR.qiz Answer)
expect_eq "pairs in the quiz" 23 "${#capital_of[@]}"
start_player Right
wait_for_text "Use Arrow keys or Mouse to move." 5
answer_page
expect_eq "page size" 2 "$page_size"
wait_for_text "Press <ENTER> to Continue." 15
send_keys Enter
finish_play 23

# The test: each answer typed as its first match.
declare -A typed_answer=()
while IFS=$'\t' read -r question answer; do typed_answer[$question]="$answer"; done < <(answers SOLAR.tst Matches)
start_player Down Right
for number in 1 2; do
  wait_for_text "Question #$number of 2." 5
  wait_for_text "Type in your answer then press <ENTER> to continue." 5
  question="$(text_at "$(capture)" 5 10 60)"
  answer="${typed_answer[$question]:-}"
  [ -n "$answer" ] || fail "unknown question '$question'"
  send_text "$answer"
  send_keys Enter
  wait_for_text "Press <ENTER> to Continue." 5
  send_keys c
done
finish_play 19

# The multiple-choice test: the right response chosen with the arrow keys.
declare -A correct_of=()
while IFS=$'\t' read -r question answer; do correct_of[$question]="$answer"; done < <(answers SOLAR.MLT Right)
start_player Down Down Right
for number in 1 2; do
  wait_for_text "Question #$number of 2." 5
  wait_for_text " A." 5
  choose_correct_response
  wait_for_text "Press <ENTER> to Continue." 5
  send_keys c
done
finish_play 31
echo "PASS: a GIFT bank imported and each of its sets played"
