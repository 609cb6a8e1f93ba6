#!/usr/bin/env bash
# A set's "#U" command in a real terminal, under each value of OVANTER_COMMANDS: a quiz
# whose every score band runs "touch made-by-the-set". By default (and for any value not
# known) the player sees the command line and is asked; only y or Enter runs it. on, 1,
# yes, true run it unasked; off, 0, no, false (any case, blanks around) never run it and
# never ask. The file exists only where the command was meant to run.
# Arguments: the ovanedit binary (make_comment_quiz is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
helpers="$(dirname "$binary")"
work="$E2E_TMP/work"
made="$work/made-by-the-set"
mkdir -p "$work"

bands=()
for band in 0 1 2 3 4 5 6 7 8 9; do bands+=("$band=#Utouch,made-by-the-set"); done
"$helpers/make_comment_quiz" "$work" SKY "${bands[@]}" || fail "could not write the quiz"

# start_with SETTING: ovanedit with OVANTER_COMMANDS set so (unset for "-"), at the SKY
# quiz's player menu.
start_with() {
  local setting="$1"
  if [ "$setting" = "-" ]; then
    e2e_start "$work" "'$binary'"
  else
    e2e_start "$work" "OVANTER_COMMANDS='$setting' '$binary'"
  fi
  reach_main_menu
  open_sky_quiz
}

# back_to_the_menu: from the end of a play to the player menu.
back_to_the_menu() {
  wait_for_text "Press any key or Mouse Right Button to continue" 10
  capture | grep -qF "When this play ends" && fail "the consent window stands at the end of the play"
  send_keys Space
  wait_for_text "contains 2 question(s)." 5
}

# quit_from_the_player: out of the player; the program ends with the terminal.
quit_from_the_player() {
  send_keys q
  wait_for_text "View a Quiz" 10
  e2e_stop
}

# expect_asked: the consent window shows the command line.
expect_asked() {
  wait_for_text "When this play ends, the set runs this command:" 10
  capture | grep -qF "touch made-by-the-set" || fail "the command line is not shown"
  capture | grep -qF "Enter or Y runs it.   Any other key skips it." || fail "the keys are not told"
  [ ! -e "$made" ] || fail "the command ran before the player answered"
}

# --- unset: asked every time; n, Esc and the right button skip, y runs ---------------------
start_with -
for answer in n Escape; do
  play_sky_to_its_end
  expect_asked
  send_keys "$answer"
  back_to_the_menu
  [ ! -e "$made" ] || fail "the command ran after $answer"
done
play_sky_to_its_end
expect_asked
send_keys y
wait_for_text "Press any key to return." 10
[ -e "$made" ] || fail "the command did not run after y"
send_keys Space
back_to_the_menu
quit_from_the_player
rm -f "$made"

# --- values that run without asking ---------------------------------------------------------
for setting in on 1 " YES" TRUE; do
  start_with "$setting"
  play_sky_to_its_end
  wait_for_text "Press any key to return." 10
  capture | grep -qF "When this play ends" && fail "asked although OVANTER_COMMANDS='$setting'"
  [ -e "$made" ] || fail "the command did not run with OVANTER_COMMANDS='$setting'"
  send_keys Space
  back_to_the_menu
  quit_from_the_player
  rm -f "$made"
done

# --- values that never run and never ask ----------------------------------------------------
for setting in off 0 " No " FALSE; do
  start_with "$setting"
  play_sky_to_its_end
  back_to_the_menu
  [ ! -e "$made" ] || fail "the command ran with OVANTER_COMMANDS='$setting'"
  quit_from_the_player
done

# --- any other value asks -------------------------------------------------------------------
start_with "offish"
play_sky_to_its_end
expect_asked
send_keys n
back_to_the_menu
[ ! -e "$made" ] || fail "the command ran with OVANTER_COMMANDS=offish"
quit_from_the_player

echo "PASS: #U commands ran only where OVANTER_COMMANDS and the player let them"
