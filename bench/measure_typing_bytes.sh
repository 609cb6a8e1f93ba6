#!/usr/bin/env bash
# Bytes the terminal receives per character typed into a text field, in a real terminal
# (tmux, TERM=screen): the real program's quiz question field, and whiptail's and
# dialog's input boxes beside it where they are installed.
# Usage: bench/measure_typing_bytes.sh [path/to/ovanedit]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$(realpath "${1:-$here/../build/release/ovanedit}")"
source "$here/../tests/e2e/lib.sh"
typed="abcdefghijklmnop"

# settled FILE: waits until FILE has stopped growing for a moment.
settled() {
  local size=-1 now
  for _ in $(seq 100); do
    now="$(stat -c %s "$1" 2>/dev/null || echo 0)"
    [ "$now" = "$size" ] && return 0
    size="$now"
    sleep 0.2
  done
}

# measure NAME: with the field on the screen and empty, types two characters, then the
# rest of $typed one by one, each awaited on the screen; prints the bytes per character
# of the second part.
measure() {
  local out="$E2E_TMP/$1.out" before after shown="${typed:0:2}"
  send_text "$shown"
  wait_for_text "$shown" 5
  e2e_tmux pipe-pane -o -t "$E2E_TARGET" "cat >> '$out'"
  settled "$out"
  before="$(stat -c %s "$out" 2>/dev/null || echo 0)"
  for ((i = 2; i < ${#typed}; i++)); do
    shown="${typed:0:i+1}"
    send_text "${typed:i:1}"
    wait_for_text "$shown" 5
  done
  settled "$out"
  after="$(stat -c %s "$out")"
  e2e_tmux pipe-pane -t "$E2E_TARGET"
  awk -v n=$((${#typed} - 2)) -v b=$((after - before)) -v name="$1" \
    'BEGIN { printf "%-10s %5.1f bytes per typed character\n", name, b / n }'
}

mkdir -p "$E2E_TMP/work"
e2e_start "$E2E_TMP/work" "'$binary'"
reach_main_menu
new_quiz_form BYTES
measure ovanedit
send_keys Escape
wait_for_text "contains 0 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5
quit_program

for other in whiptail dialog; do
  command -v "$other" >/dev/null || { echo "$other: not installed"; continue; }
  e2e_stop
  e2e_start "$E2E_TMP/work" "$other --inputbox Name 10 40"
  wait_for_text "Name" 5
  measure "$other"
  send_keys Escape
  wait_for_exit 5 >/dev/null
done
