#!/usr/bin/env bash
# What F10 confirmed on the Final Score Comments screen stays confirmed: a new quiz, a
# title and an author kept with F10, a later run typed over and left with Esc, which
# shows the kept title again, then Continue: the source holds the title and the author
# kept with F10 and nothing of the run left with Esc.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

e2e_start "$work" "'$binary'"
reach_main_menu

send_keys Enter
wait_for_text "Enter filename :" 5
send_text "KEPT"
send_keys Enter
wait_for_text "Final Score Comments" 5

# Confirmed: a title and an author, F10.
send_keys e
send_text "Kept title"
send_keys Down
send_text "Ann"
send_keys F10
wait_for_text "Press <ENTER> to edit screen." 5

# Abandoned: the title typed over, Esc; the screen shows the kept title again.
send_keys e
wait_for_text "ESC - Exit & abandon changes" 5
send_text "XXX"
wait_for_text "XXX" 5
send_keys Escape
wait_for_text "Press <ENTER> to edit screen." 5
screen="$(capture)"
expect_eq "title after Esc" "Kept title" "$(text_at "$screen" 4 26 40)"
expect_eq "author after Esc" "Ann" "$(text_at "$screen" 6 26 20)"

send_keys c
wait_for_text "Introduction" 5
send_keys c
wait_for_text "contains 0 question(s)." 5
wait_for_text "KEPT TITLE" 2
send_keys q
wait_for_text "View a Quiz" 5

expect_eq "title in the source" "Kept title" "$(slot_text "$work/KEPT.QRC" 0)"
expect_eq "author in the source" "Ann" "$(slot_text "$work/KEPT.QRC" 51)"
grep -q XXX "$work/KEPT.QRC" && fail "the abandoned title reached the source"

quit_program
echo "PASS: the title and author confirmed with F10 survive a later Esc"
