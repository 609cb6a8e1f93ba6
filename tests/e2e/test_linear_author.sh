#!/usr/bin/env bash
# A blind author's other work on the linear display, through pipes and in tmux: a
# typed-answer test and a multiple-choice test created and each played to its final
# comment, the Results screen after the plays, a tune typed and saved in the music editor
# and a phrase saved in the voice editor. Each field is said with its label when the
# focus comes to it and each key as its character, each focus line names the item under
# the cursor, and the transcript holds no
# escape byte and no drawing character. Then the same keys make the same files on the
# painted screen in tmux, and every file must be the same byte for byte.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
made_files=(WORLD.trc WORLD.tst SCI.mrc SCI.MLT mytune.MUS PAIR.voi)

# step SAID [SHOWN]: on the linear display, waits until SAID is said; on the painted
# screen, until SHOWN shows (SAID when not given). Neither waits for "-".
step() {
  local shown="${2:-$1}"
  if [ "$mode" = linear ]; then
    [ "$1" = - ] || linear_wait "$1"
  elif [ "$shown" != - ]; then
    wait_for_text "$shown" 10
  fi
}

# fill LABEL TEXT: on the field said as "LABEL:" when the focus came to it, TEXT typed,
# each character said as it is typed on the linear display.
fill() {
  if [ "$mode" = linear ]; then
    linear_wait "$1:"
    linear_type "$2"
  else
    linear_text "$2"
  fi
}

# The header stages of a test or multiple-choice test: a title, an author, a review.
pass_header_stages() {
  step "> Edit" "Final Score Comments"
  linear_keys e
  fill "Screen Title" "$1"
  linear_keys Down
  fill "created by" Ann
  linear_keys F10
  step "> Edit" -
  linear_keys c
  step "Do you want to allow a Review Option ( y/n) ?"
  linear_keys y
  step "Intro :" "Introduction"
  linear_keys c
  step "contains 0 question(s)."
  step "> Add" -
}

# back_at_main_menu TOPIC: the main menu with TOPIC in focus.
back_at_main_menu() { step "> $1" "View Mult-Choice Test"; }

author_test() {
  linear_keys Home Down Enter
  step - "Enter filename :"
  fill "Enter filename" WORLD
  linear_keys Enter
  pass_header_stages "World Capitals"
  linear_keys a
  step "Test Question"
  fill Question "Capital of France?"
  linear_keys Down Down Down Down
  fill Answer Paris
  linear_keys Down
  fill "Match 1" "paris"
  linear_keys F10
  step "contains 1 question(s)."
  step "> Add" -
  linear_keys q
  back_at_main_menu "Create/Edit a Test"
}

author_choice() {
  linear_keys Home Down Down Enter
  step - "Enter filename :"
  fill "Enter filename" SCI
  linear_keys Enter
  pass_header_stages "Science"
  linear_keys a
  step "Multiple-Choice Question"
  fill Question "Capital of France?"
  linear_keys Down Down Down Down
  fill Correct Paris
  linear_keys Down
  fill Wrong1 Lyon
  linear_keys F10
  step "contains 1 question(s)."
  step "> Add" -
  linear_keys q
  back_at_main_menu "Create/Edit Mult-Choice"
}

# From the main menu to the utilities with their first topic in focus.
open_utilities() {
  linear_keys End Up Enter
  step "> Instructions" "Adding a Music File"
}

# From the utilities back to the main menu, by their last topic.
leave_utilities() {
  linear_keys End Enter
  back_at_main_menu "Utility Programs"
}

make_tune() {
  open_utilities
  linear_keys Down Down Enter
  step "> Create a Music File" "Norwend  RARARUVUDE"
  linear_keys Enter
  fill "Enter name of MUSIC file" mytune
  linear_keys Enter
  step "Tempo (40 - 240): 120" "F1-HELP."
  linear_keys Enter Enter Enter
  fill Music CDEFGAB
  linear_keys F10
  step "> Play" "Abandon"
  linear_keys Down Enter
  step "> Create a Music File" "Create a Music File"
  linear_keys Escape
  step "> Adding a Music File" "Executable Files"
  leave_utilities
}

make_phrase() {
  open_utilities
  linear_keys Down Enter
  step "> Create a Voice File" "New Voice Files"
  linear_keys Enter
  step "> alpha" "alpha"
  linear_keys Enter
  step "> Test Sound" "Test Sound"
  linear_keys Down Down Enter
  step "Your phrase" "Your phrase"
  step "> Test Sound" -
  linear_keys Down Down Down Down Enter
  fill "Enter name of VOICE file" PAIR
  linear_keys Enter
  step "> alpha" -
  wait_for_file "$work/PAIR.voi"
  linear_keys Escape
  step "> Create a Voice File" "New Voice Files"
  linear_keys Escape
  step "> Adding a Voice File" "Executable Files"
  leave_utilities
}

# make_voice_library DIR: a phrase library of two clips, alpha and beta, in DIR.
make_voice_library() {
  { head -c 300 /dev/zero | tr '\0' 'A'; head -c 200 /dev/zero | tr '\0' 'B'; } >"$1/xmplvoi.lib"
  { index_record alpha 0 300; index_record beta 300 200; } >"$1/xmplvoi.ndx"
}

# wait_for_file PATH: waits until the file is there.
wait_for_file() {
  local deadline
  deadline=$(e2e_deadline 10)
  until [ -f "$1" ]; do
    ((SECONDS <= deadline)) || fail "$1 was not written"
    sleep 0.1
  done
}

# play_test, play_choice: from the main menu, the set just made played with one question,
# the test's answer typed right, the wrong response chosen.
play_test() {
  linear_start_play WORLD 1 Down Right
  linear_wait "Capital of France?"
  fill Answer paris
  linear_keys Enter
  linear_wait "Score: 1 of 1"
  linear_wait "> Continue"
  linear_keys c
  linear_wait "Fantastic! Go to the top of the class!!"
  linear_leave_play "View a Test"
}

play_choice() {
  local wrong
  linear_start_play SCI 1 Down Down Right
  linear_wait "Capital of France?"
  linear_wait "> A. "
  # The wrong response chosen: the one said after A, or A itself.
  if grep -qx "> A. Lyon" <<<"$(linear_said)"; then wrong=A; else wrong=B; linear_keys Down; linear_wait "> B. Lyon"; fi
  linear_keys Enter
  linear_wait "$wrong. Lyon (your answer)"
  linear_wait "> Continue"
  linear_keys c
  linear_wait "What happened? Better do some studying!"
  linear_leave_play "View Mult-Choice Test"
}

show_results() {
  open_utilities
  linear_keys Down Down Down Down Enter
  linear_wait "> SCI.MLT  Science  1  0%"
  local said
  said="$(linear_said)"
  # A long folder's name is shortened at its front to fit.
  grep -qE "^Kept in .*/$(basename "$work")/ovanter-results\.sqlite$" <<<"$said" || fail "the database is not named: $said"
  grep -qxF "WORLD.tst  World Capitals  1  100%" <<<"$said" || fail "the test's play is not listed: $said"
  linear_keys Escape
  linear_wait "> Results"
  leave_utilities
}

# The linear display, through pipes and in the tmux pane.
mode=linear
for start in linear_start_piped linear_start_in_tmux; do
  work="$E2E_TMP/$start"
  mkdir -p "$work"
  make_voice_library "$work"
  "$start" "$binary" "$work"
  linear_reach_main_menu
  author_test
  author_choice
  play_test
  play_choice
  show_results
  make_tune
  make_phrase
  linear_quit_program
  expect_plain_transcript
  expect_focus_named
  e2e_stop
done

# The painted screen, the same keys, now to the tmux pane.
mode=painted
E2E_LINEAR_PIPED=0
work="$E2E_TMP/painted"
mkdir -p "$work"
make_voice_library "$work"
e2e_start "$work" "'$binary'"
reach_main_menu
author_test
author_choice
make_tune
make_phrase
quit_program

for start in linear_start_piped linear_start_in_tmux; do
  for file in "${made_files[@]}"; do
    [ -f "$E2E_TMP/$start/$file" ] || fail "$file was not written on the linear display ($start)"
    cmp "$E2E_TMP/$start/$file" "$work/$file" || fail "$file differs between the linear ($start) and the painted display"
  done
done
echo "PASS: a test, a multiple-choice test, a tune and a phrase made and played on the linear display, the same files as painted"
