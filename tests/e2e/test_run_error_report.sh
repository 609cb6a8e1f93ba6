#!/usr/bin/env bash
# A run-time error stop on a file whose name is made of terminal control sequences: the
# quiz listed under that name is opened, it is too short to be a quiz, and the report
# says so after the terminal is given back, with every control byte of the name shown
# as \xNN: the window title, the clipboard and the colours stay as they were.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
name=$'\e]0;PWNED\a\e]52;c;cm0gLXJmIH4=\a\e[31mJUNK.qiz'
head -c 37 /dev/zero >"$work/$name"

e2e_start "$work" "$binary"
title_before="$(pane_flag pane_title)"
skip_title_screens
send_keys Right Enter                 # View a Quiz
wait_for_text "?]0;PWNE" 5        # as much of it as the list shows
send_keys Enter                       # the one file listed
expect_eq "exit status" 1 "$(wait_for_exit 10)"
expect_eq "alternate screen after the stop" 0 "$(pane_flag alternate_on)"
expect_eq "window title" "$title_before" "$(pane_flag pane_title)"

report='Runtime error 5: read \x1b]0;PWNED\x07\x1b]52;c;cm0gLXJmIH4=\x07\x1b[31mJUNK.qiz: too short to be a quiz (37 bytes; a quiz has at least 1,236)'
e2e_tmux capture-pane -p -J -t "$E2E_TARGET" | grep -qF -- "$report" || fail "report not shown as: $report"
# Nothing of the name changed the colours: the prompt after the report is not red.
capture_colours | grep -q $'\e\[[0-9;]*31m' && fail "the name's colour sequence reached the terminal"
echo "PASS"
