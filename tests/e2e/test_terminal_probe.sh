#!/usr/bin/env bash
# The real terminal in tmux: keys and characters decoded, colours shown, the screen
# kept to 80 x 25 and centred in a larger terminal, the shell given the terminal and back, and the terminal restored
# after a normal end, SIGTERM, Ctrl-C, an abort and a call of exit().
# Arguments: the ovanedit binary (terminal_probe is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"

probe="$(cd "$(dirname "$1")" && pwd)/terminal_probe"
[ -x "$probe" ] || fail "no terminal_probe beside $1"
work="$E2E_TMP/work"
mkdir -p "$work"

# wait_for_lines TEXT N: waits until at least N whole lines of the pane read TEXT.
wait_for_lines() {
  local text="$1" count="$2" deadline
  deadline="$(e2e_deadline 5)"
  while ((SECONDS <= deadline)); do
    (($(capture | grep -cxF -- "$text") >= count)) && return 0
    sleep 0.1
  done
  fail "timed out waiting for $count lines of: $text"
}

# --- keys, colours, size -----------------------------------------------------
e2e_start "$work" "PROBE_COMMAND='printf SHELL-RAN; read line; exit 4' '$probe'"
wait_for_text "PROBE ══" 10
expect_eq "alternate screen on" 1 "$(pane_flag alternate_on)"
expect_eq "any-motion mouse on" 1 "$(pane_flag mouse_any_flag)"
screen="$(capture)"
grep -qF "╔══ PROBE ══╗" <<<"$screen" || fail "box drawing not shown"
grep -qF "░░▒▒▓▓  café ☺☻ ►◄" <<<"$screen" || fail "shades and symbols not shown"
[ "$(sed -n 25p <<<"$screen")" = "bottom-right corner$(printf '%60s' '')#" ] || fail "row 25 not drawn whole"

send_keys Up Down Left Right F1 F5 F10 Home End PageUp PageDown IC DC
wait_for_text "keys: 200 208 203 205 187 191 196 199 207 201 209 210 211" 5
send_keys Escape
wait_for_text "keys: 200 208 203 205 187 191 196 199 207 201 209 210 211 27" 5
send_text "é"
send_keys BSpace Tab C-a Enter
wait_for_text "211 27 c130 8 9 1 13" 5
# A character code page 437 lacks, then a click and its release, motion and the wheel
# (SGR reports): never a key or a character.
send_text "€"
send_text $'\e[<0;12;7M\e[<0;12;7m\e[<35;13;7M\e[<65;13;7M'
wait_for_text "13 c0 mp12,7 mr12,7 mm13,7 md13,7" 5

coloured="$(capture_colours)"
grep -q $'\e\[[0-9;]*93[;m]' <<<"$coloured" && grep -q $'\e\[[0-9;]*44[;m]' <<<"$coloured" \
  || fail "yellow on blue not shown"
grep -q $'\e\[[0-9;]*5[;m]' <<<"$coloured" || fail "blink not shown"

e2e_tmux resize-window -t e2e -x 60 -y 20
wait_for_text "Please enlarge the terminal to 80 x 25 (now 60 x 20)" 5
send_keys Up  # held back while the terminal is too small
e2e_tmux resize-window -t e2e -x 100 -y 30
wait_for_text "PROBE ══" 5
wait_for_gone "Please enlarge" 5
capture | grep -qF "211 27 c130 8 9 1 13" || fail "screen not repainted after resize"
capture | grep -qF "md13,7 200" && fail "a key typed while too small was delivered"
# A larger terminal shows the screen centred: 10 columns and 2 rows in.
[ "$(capture | sed -n 27p)" = "$(printf '%10s' '')bottom-right corner$(printf '%60s' '')#" ] \
  || fail "the screen is not centred in 100 x 30"
[ -z "$(capture | sed -n 1,2p | tr -d ' ')" ] || fail "rows above the centred screen are not blank"
e2e_tmux resize-window -t e2e -x 80 -y 25

send_keys s
wait_for_text "SHELL-RAN" 5
expect_eq "alternate screen left for the shell" 0 "$(pane_flag alternate_on)"
expect_eq "mouse reporting off for the shell" 0 "$(pane_flag mouse_any_flag)"
expect_eq "cursor shown for the shell" 1 "$(pane_flag cursor_flag)"
send_keys Enter
wait_for_lines "Press any key to return." 1
expect_eq "the shell's screen kept until a key" 0 "$(pane_flag alternate_on)"
send_keys Up  # the whole key is taken: nothing of it reaches the probe
wait_for_text "shell: 4" 5
expect_eq "alternate screen back" 1 "$(pane_flag alternate_on)"
expect_eq "mouse reporting back" 1 "$(pane_flag mouse_any_flag)"
capture | grep -qF "211 27 c130 8 9 1 13" || fail "keys line changed by the shell"
capture | grep -qF "md13,7 200" && fail "the key that returned from the shell was delivered"

# Ctrl-C ends the command, not the probe; at the prompt it is just a key. The shell's
# screen still holds the first run.
send_keys s
wait_for_lines "SHELL-RAN" 2
send_keys C-c
wait_for_lines "Press any key to return." 2
send_keys C-c
wait_for_text "shell: 130" 5

send_keys q
expect_eq "exit status after q" 0 "$(wait_for_exit 5)"
expect_terminal_restored
e2e_stop

# --- SIGTERM -----------------------------------------------------------------
e2e_start "$work" "'$probe'"
wait_for_text "PROBE ══" 10
pid="$(capture | sed -n 's/.*pid: \([0-9]*\).*/\1/p' | head -1)"
[ -n "$pid" ] || fail "no pid shown"
kill -TERM "$pid"
expect_eq "exit status after SIGTERM" 143 "$(wait_for_exit 5)"
expect_terminal_restored
e2e_stop

# --- Ctrl-C, a crash, exit() --------------------------------------------------
for case in "C-c 130" "! 134" "x 5"; do
  read -r key expected <<<"$case"
  e2e_start "$work" "'$probe'"
  wait_for_text "PROBE ══" 10
  send_keys "$key"
  expect_eq "exit status after $key" "$expected" "$(wait_for_exit 5)"
  expect_terminal_restored
  e2e_stop
done

# --- not a terminal ----------------------------------------------------------
message="$("$probe" </dev/null 2>&1 >/dev/null)"
status=$?
expect_eq "exit status without a terminal" 1 "$status"
grep -q "must both be a terminal" <<<"$message" || fail "no clear message without a terminal: $message"

echo "PASS"
