#!/usr/bin/env bash
# The mouse never types, in a real terminal: an author types a quiz question while the
# pointer moves across the whole screen (any-motion SGR reports between the keys), the
# wheel turns and a click lands beside the fields, and saves it with F10. The source
# file holds exactly the words typed. The right button then leaves a form as Esc does.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

# mouse_report BUTTON COLUMN ROW [m]: an SGR mouse report as the terminal sends it.
mouse_report() { send_text $'\e'"[<$1;$2;$3${4:-M}"; }

# sweep ROW: the pointer moved across the screen along ROW, a report every few cells.
sweep() {
  local column
  for ((column = 1; column <= 80; column += 9)); do mouse_report 35 "$column" "$1"; done
}

e2e_start "$work" "'$binary'"
reach_main_menu
new_quiz_form MOUSE
send_text "Typed"
sweep 5
send_text " while"
mouse_report 65 40 12
mouse_report 64 40 12
send_text " the pointer"
mouse_report 0 75 3
mouse_report 0 75 3 m
sweep 20
send_text " moves"
send_keys Down
send_text "Still"
sweep 14
send_text " exact"
send_keys F10
wait_for_text "contains 1 question(s)." 5

# The first question record follows the twelve header records of 103 bytes: the
# question's text at offset 0, the answer's at 51.
expect_eq "question in the source" "Typed while the pointer moves" "$(slot_text "$work/MOUSE.QRC" $((12 * 103)))"
expect_eq "answer in the source" "Still exact" "$(slot_text "$work/MOUSE.QRC" $((12 * 103 + 51)))"

# The right button leaves the form as Esc does: the question is not added.
send_keys a
wait_for_text "Quiz Question" 5
send_text "Dropped"
mouse_report 2 40 12
mouse_report 2 40 12 m
wait_for_gone "Quiz Question" 5
wait_for_text "contains 1 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5
expect_eq "source size (12 header records and 1 question)" $((13 * 103)) "$(stat -c %s "$work/MOUSE.QRC")"
quit_program
echo "PASS: the mouse never reaches the source file"
