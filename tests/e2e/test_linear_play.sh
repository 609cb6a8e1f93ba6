#!/usr/bin/env bash
# The three demo sets played to their final comments on the linear display, once with
# the keys and the lines through pipes (TERM=dumb) and once in the tmux pane
# (OVANTER_LINEAR=1): each page, question and response read from what was said, never
# from a screen. The transcript holds every question, every answer chosen or typed, the
# score as a number and each final comment, and no escape byte or drawing character.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

# said_question CHUNK TABLE: the first key of the associative array TABLE that CHUNK holds.
said_question() {
  local -n table="$2"
  local question
  for question in "${!table[@]}"; do
    grep -qF -- "$question" <<<"$1" && { printf '%s' "$question"; return; }
  done
  fail "no known question said in: $1"
}

# down_to LETTER: Down from A to LETTER.
down_to() { local i; for ((i = 0; i < $(printf '%d' "'$1") - 65; i++)); do linear_keys Down; done; }

# start_play SET COUNT KEY...: from the main menu, Home and the keys to a player's topic,
# the set chosen from the list, Play, COUNT questions, past the introduction.
start_play() {
  linear_start_play "$@"
  linear_wait "Press any key to continue"
  linear_keys Space
}

play_quiz() {
  start_play CAPITALS 3 Right
  linear_wait "> A. "
  pair_said_page wrong_first
  linear_wait "Score: 2 of 3"
  linear_wait "Press <ENTER> to Continue."
  linear_keys Enter
  linear_wait "Good travelling. A few more to learn."
  linear_leave_play "View a Quiz"
}

play_test() {
  local question
  start_play WORLD 2 Down Right
  # The first answered right, the second wrong; each key of a typed answer said as typed.
  linear_wait "Answer:"
  question="$(said_question "$(linear_said)" answers_of)"
  linear_type "${answers_of[$question]%%|*}"
  questions+=("$question")
  linear_keys Enter
  linear_wait "${answers_of[$question]#*|}"
  linear_wait "Score: 1 of 2"
  linear_wait "> Continue"
  linear_keys c
  linear_wait "Answer:"
  question="$(said_question "$(linear_said)" answers_of)"
  questions+=("$question")
  linear_type "no idea"
  linear_keys Enter
  linear_wait "${answers_of[$question]#*|}"
  linear_wait "> Continue"
  linear_keys c
  linear_wait "Over half way around the world!"
  linear_leave_play "View a Test"
}

play_choice() {
  local question letter n
  start_play SCIENCE 2 Down Down Right
  for n in 1 2; do
    linear_wait "Question #$n of 2."
    linear_wait "> A. "
    question="$(said_question "$(linear_said)" correct_of)"
    questions+=("$question")
    letter="$(linear_said | grep -m 1 -xE "[A-E]\. ${correct_of[$question]}" | cut -c1)"
    [ -n "$letter" ] || fail "the right response to '$question' was not said"
    down_to "$letter"
    linear_keys Enter
    chosen+=("> $letter. ${correct_of[$question]}")
    linear_wait "Score: $n of 2"
    linear_wait "> Continue"
    linear_keys c
  done
  linear_wait "Perfect! A Nobel Prize is waiting!"
  linear_leave_play "View Mult-Choice Test"
}

# expect_said LINE...: each line said whole somewhere in the transcript.
expect_said() {
  local line
  for line in "$@"; do grep -qF -- "$line" "$E2E_TRANSCRIPT" || fail "never said: $line"; done
}

for start in linear_start_piped linear_start_in_tmux; do
  # The questions asked and the responses chosen, as each play said them.
  questions=()
  chosen=()
  work="$E2E_TMP/work-$start"
  mkdir -p "$work"
  cp "$2"/data/demo/* "$work"/
  "$start" "$1" "$work"
  linear_reach_main_menu
  play_quiz
  play_test
  play_choice
  linear_quit_program
  expect_plain_transcript
  expect_focus_named
  ((${#questions[@]} == 7 && ${#chosen[@]} == 5)) || fail "questions ${questions[*]}, responses ${chosen[*]}"
  expect_said "${questions[@]}" "${chosen[@]}"
  e2e_stop
done
echo "PASS: the demo sets played to their final comments on the linear display"
