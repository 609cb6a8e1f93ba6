#!/usr/bin/env bash
# Signals in a real terminal: every signal that ends the program gives the terminal back
# first; SIGPIPE and SIGXFSZ end nothing; a stop (SIGTSTP, or SIGSTOP that no program
# sees, or Ctrl-Z) and fg give the terminal back and take it again with a whole repaint; a
# file-size limit reached while capturing sound is a run-time error report, not a kill.
# Arguments: the ovanedit binary (terminal_probe is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
probe="$(dirname "$binary")/terminal_probe"
[ -x "$probe" ] || fail "no terminal_probe beside $1"
work="$E2E_TMP/work"
mkdir -p "$work"

# The probe has the terminal: its modes on, its screen drawn whole, and keys arriving
# one by one without Enter.
expect_probe_has_terminal() {
  local key="$1" code="$2"
  wait_for_text "PROBE ══" 5
  expect_eq "alternate screen" 1 "$(pane_flag alternate_on)"
  expect_eq "any-motion mouse" 1 "$(pane_flag mouse_any_flag)"
  expect_eq "cursor keys mode" 1 "$(pane_flag keypad_cursor_flag)"
  capture | grep -qF "bottom-right corner" || fail "screen not repainted whole"
  send_keys "$key"
  wait_for_text "keys: $code" 5
}

start_probe() {
  e2e_start "$work" "'$probe'"
  wait_for_text "PROBE ══" 10
  pid="$(capture | sed -n 's/.*pid: \([0-9]*\).*/\1/p' | head -1)"
  [ -n "$pid" ] || fail "no pid shown"
}

# --- signals that end the program ---------------------------------------------
for signal in USR1 USR2 ALRM XCPU VTALRM PROF; do
  start_probe
  kill "-$signal" "$pid"
  expect_eq "exit status after SIG$signal" "$((128 + $(kill -l "$signal")))" "$(wait_for_exit 5)"
  expect_terminal_restored
  e2e_stop
done

# --- signals that end nothing -------------------------------------------------
start_probe
kill -PIPE "$pid"
kill -XFSZ "$pid"
expect_probe_has_terminal Up 200
send_keys q
expect_eq "exit status after q" 0 "$(wait_for_exit 5)"
e2e_stop

# --- stop and continue ----------------------------------------------------------
start_probe
kill -TSTP "$pid"
wait_for_text "Stopped" 5
expect_terminal_restored
send_text "fg"
send_keys Enter
expect_probe_has_terminal Down 208
capture | grep -qF "Stopped" && fail "the shell's lines are left on the screen"

# SIGSTOP cannot be caught: the shell takes the terminal back as it is, and the
# program takes it again when continued.
kill -STOP "$pid"
wait_for_text "Stopped" 5
send_text "fg"
send_keys Enter
wait_for_gone "Stopped" 5
expect_probe_has_terminal Left "208 203"

# Ctrl-Z suspends as in any terminal program, and fg brings the program back whole.
send_keys C-z
wait_for_text "Stopped" 5
expect_terminal_restored
send_text "fg"
send_keys Enter
wait_for_gone "Stopped" 5
expect_probe_has_terminal Right "208 203 205"
rm -f "$E2E_EXIT_FILE"  # the shell wrote the status of each stop there
send_keys q
expect_eq "exit status after stops" 0 "$(wait_for_exit 5)"
expect_terminal_restored
e2e_stop

# --- the file-size limit while capturing sound -----------------------------------
# 64 KiB hold well under a second of captured sound; the farewell clip alone is three.
e2e_start "$work" "(ulimit -f 64; OVANTER_AUDIO=wav:capture.wav exec '$binary') 2>errors.txt"
skip_title_screens
send_keys End Enter
wait_for_text "Free software for the text screen" 5
send_keys Space
expect_eq "exit status at the file-size limit" 1 "$(wait_for_exit 10)"
expect_terminal_restored
expect_eq "report" "Runtime error 27: write capture.wav: File too large" "$(cat "$work/errors.txt")"
e2e_stop

echo "PASS"
