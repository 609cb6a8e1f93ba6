#!/usr/bin/env bash
# The usual terminal of 80 x 24, one row short: the program waits with a request to enlarge
# it that says how to leave, starts when the window grows, waits again when it shrinks, and
# leaves with Esc, saying why, the terminal given back as it was. (tmux does not take the
# request to grow that the program sends first.)
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
cp "$2"/data/demo/* "$work"/

E2E_ROWS=24 e2e_start "$work" "'$binary' 2>'$E2E_TMP/errors.txt'"
wait_for_text "Please enlarge the terminal to 80 x 25 (now 80 x 24)" 10
wait_for_text "or leave with q, Esc or Ctrl-C" 5

e2e_tmux resize-window -t e2e -x 80 -y 25
wait_for_text "Free software for the text screen" 10
e2e_tmux resize-window -t e2e -x 80 -y 24
wait_for_text "Please enlarge the terminal to 80 x 25 (now 80 x 24)" 10

send_keys Escape
expect_eq "exit status" 1 "$(wait_for_exit 10)"
expect_eq "reason" "ovanedit: the terminal is 80 x 24; the screen needs 80 x 25" "$(cat "$E2E_TMP/errors.txt")"
expect_terminal_restored
echo "PASS: an 80 x 24 terminal is asked to grow, and can be left"
