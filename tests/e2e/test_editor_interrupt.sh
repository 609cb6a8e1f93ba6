#!/usr/bin/env bash
# Ctrl-C while a set editor is open, in a real terminal: the editor leaves as Quit does
# (the source compacted, the play file written with every question confirmed) and the
# program ends with the terminal given back; a question half typed in the form is
# dropped as Esc would drop it. The new quiz is then in View's list.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

e2e_start "$work" "'$binary'"
reach_main_menu
open_set_editor CAPS
pass_quiz_header_stages 0
type_quiz_question France Paris
wait_for_text "contains 1 question(s)." 5
type_quiz_question Spain Madrid
wait_for_text "contains 2 question(s)." 5
send_keys a
wait_for_text "Quiz Question" 5
send_text "Half typed"
send_keys C-c
expect_eq "exit status after Ctrl-C" 130 "$(wait_for_exit 10)"
expect_terminal_restored

[ -f "$work/CAPS.qiz" ] || fail "no play file after Ctrl-C: $(ls "$work")"
expect_eq "source records" $((14 * 103)) "$(stat -c %s "$work/CAPS.QRC")"
expect_eq "play file records" $((14 * 103)) "$(stat -c %s "$work/CAPS.qiz")"
expect_eq "first question" France "$(slot_text "$work/CAPS.qiz" $((12 * 103)))"
expect_eq "second question" Spain "$(slot_text "$work/CAPS.qiz" $((13 * 103)))"
grep -q "Half typed" "$work/CAPS.QRC" "$work/CAPS.qiz" && fail "the half-typed question was kept"
e2e_stop

# The set is there to play.
e2e_start "$work" "'$binary'"
reach_main_menu
send_keys Right Enter
wait_for_text "CAPS" 10
send_keys Enter
wait_for_text "contains 2 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5
quit_program
echo "PASS: Ctrl-C in the editor left as Quit does"
