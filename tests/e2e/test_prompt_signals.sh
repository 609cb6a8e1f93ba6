#!/usr/bin/env bash
# "Press any key to return." after a command, in a real terminal: a signal that ends the
# program while it waits there (INT, TERM, HUP, QUIT, USR1, USR2, ALRM) gives the shell
# its own modes back, so that stty -a shows echo, icanon and isig on again. First with
# the terminal probe for each signal, then with ovanedit after a set's "#U" command.
# Arguments: the ovanedit binary (terminal_probe and make_comment_quiz are built beside
# it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
helpers="$(dirname "$binary")"
probe="$helpers/terminal_probe"
[ -x "$probe" ] || fail "no terminal_probe beside $1"
work="$E2E_TMP/work"
mkdir -p "$work"

# start_under_sh COMMAND: runs the command under sh, which writes the terminal's modes to
# a file as soon as it ends. An interactive bash would put its own saved modes back after a
# job killed by a signal and hide what the program left; sh leaves them as they are.
modes="$E2E_TMP/stty.txt"
start_under_sh() {
  rm -f "$modes"
  e2e_start "$work" "sh -c '$1; stty -a > \"$modes\"'"
}

# expect_shell_modes: the modes the program left: echo, line editing and signals on.
expect_shell_modes() {
  local deadline=$((SECONDS + 5))
  until [ -s "$modes" ] || ((SECONDS > deadline)); do sleep 0.1; done
  [ -s "$modes" ] || fail "the modes were not written"
  local flag
  for flag in echo icanon isig; do
    tr ' ' '\n' <"$modes" | grep -qx -- "$flag" || fail "$flag is off after the signal: $(cat "$modes")"
  done
}

for signal in INT TERM HUP QUIT USR1 USR2 ALRM; do
  start_under_sh "PROBE_COMMAND=true \"$probe\""
  wait_for_text "PROBE ══" 10
  pid="$(capture | sed -n 's/.*pid: \([0-9]*\).*/\1/p' | head -1)"
  [ -n "$pid" ] || fail "no pid shown"
  send_keys s
  wait_for_text "Press any key to return." 5
  kill "-$signal" "$pid"
  expect_shell_modes
  e2e_stop
done

# --- ovanedit, after a set's command ---------------------------------------------------------
bands=()
for band in 0 1 2 3 4 5 6 7 8 9; do bands+=("$band=#Utrue"); done
"$helpers/make_comment_quiz" "$work" SKY "${bands[@]}" || fail "could not write the quiz"
start_under_sh "OVANTER_COMMANDS=on \"$binary\""
reach_main_menu
pid="$(pgrep -n -f "^$binary\$")"
[ -n "$pid" ] || fail "no ovanedit running"
open_sky_quiz
play_sky_to_its_end
wait_for_text "Press any key to return." 10
kill -TERM "$pid"
expect_shell_modes
expect_terminal_restored
echo "PASS: the shell's modes came back after every signal at the prompt"
