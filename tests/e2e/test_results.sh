#!/usr/bin/env bash
# Results in a real terminal: the demo quiz played twice in one folder by two players
# named with OVANTER_PLAYER (all pairs right, then every question paired with the first
# answer row, which is right for exactly one of two), then ovanset results --csv and the
# Results screen list the set with both plays and their scores, newest first.
# Arguments: the ovanedit binary (ovanset beside it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
cp "$2"/data/demo/* "$work"/

# play_demo_quiz PLAYER KEYS...: a two-question play of the demo quiz by PLAYER, its one
# page answered with KEYS (or, with none, every pair right), then out of the program.
play_demo_quiz() {
  local player="$1"
  shift
  e2e_start "$work" "OVANTER_PLAYER='$player' '$binary'"
  reach_main_menu
  send_keys Right Enter
  wait_for_text "CAPITALS" 10
  send_keys Enter
  wait_for_text "contains 24 question(s)." 10
  start_play 2
  wait_for_text "Welcome to the Capitals of Europe quiz!" 5
  send_keys Space
  wait_for_text "Use Arrow keys or Mouse to move." 5
  if (($#)); then send_keys "$@"; else answer_page; fi
  wait_for_text "Press <ENTER> to Continue." 15
  send_keys Enter
  wait_for_text "Press any key or Mouse Right Button to continue" 15
  capture | grep -qF "Result not recorded" && fail "the play was not recorded"
  leave_play 24
  wait_for_text "View a Quiz" 10
  quit_program
  e2e_stop
}

play_demo_quiz "Anna Berg"
# Enter chooses question A and Enter pairs it with answer row 1; Enter on the answered A
# moves to B, Enter chooses it and Enter pairs it with row 1 too: one pair of two is right.
play_demo_quiz "Ben Ek" Enter Enter Enter Enter Enter
[ -f "$work/ovanter-results.sqlite" ] || fail "no results database in the set folder"
csv="$(cd "$work" && "$(dirname "$binary")/ovanset" results --csv)" || fail "ovanset results --csv failed"
expect_eq "CSV rows" 3 "$(wc -l <<<"$csv")"
grep -qE '^CAPITALS\.qiz,quiz,Capitals of Europe,Ben Ek,[0-9: -]+,[0-9]+,2,1,50$' <<<"$(sed -n 2p <<<"$csv")" \
  || fail "Ben's play is not the newest row of the CSV, 1 of 2: $csv"
grep -qE '^CAPITALS\.qiz,quiz,Capitals of Europe,Anna Berg,[0-9: -]+,[0-9]+,2,2,100$' <<<"$(sed -n 3p <<<"$csv")" \
  || fail "Anna's play is not in the CSV, 2 of 2: $csv"

e2e_start "$work" "'$binary'"
reach_main_menu
send_keys Down Down Down Enter
wait_for_text "Utilities" 5
send_keys Down Down Down Down Enter
wait_for_text "Kept in $work/ovanter-results.sqlite" 10
screen="$(capture)"
grep -qE "CAPITALS\.qiz +Capitals of Europe +2 +75%" <<<"$screen" || fail "the set's row is not as expected"
send_keys Enter
wait_for_text "2 plays by 2 players   mean score 75%" 5
send_keys p
wait_for_text "Player" 5
screen="$(capture)"
first="$(grep -n "Ben Ek" <<<"$screen" | cut -d: -f1)"
second="$(grep -n "Anna Berg" <<<"$screen" | cut -d: -f1)"
[ -n "$first" ] && [ -n "$second" ] && ((first < second)) || fail "the plays are not listed newest first"
grep -qE "Ben Ek .* 2 +1 +50%" <<<"$screen" || fail "Ben's play is not 1 of 2, 50%"
grep -qE "Anna Berg .* 2 +2 +100%" <<<"$screen" || fail "Anna's play is not 2 of 2, 100%"
send_keys Escape
wait_for_gone "Anna Berg" 5
send_keys q
wait_for_text "Kept in" 5
send_keys Escape
wait_for_text "Executable Files" 5
send_keys End Enter
wait_for_text "View a Quiz" 5
quit_program
expect_terminal_restored
echo "PASS: two plays recorded and shown on the Results screen"
