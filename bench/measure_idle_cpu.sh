#!/usr/bin/env bash
# CPU used by the real program while the main menu waits 10 s for a key, in a real
# terminal (tmux). Usage: bench/measure_idle_cpu.sh [path/to/ovanedit]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$(realpath "${1:-$here/../build/release/ovanedit}")"
source "$here/../tests/e2e/lib.sh"
mkdir -p "$E2E_TMP/work"
cp "$here"/../data/demo/* "$E2E_TMP/work"/

e2e_start "$E2E_TMP/work" "$binary"
wait_for_text "Free software for the text screen" 10
send_keys Space; wait_for_text "Q U E S T I O N" 5
send_keys Space; wait_for_text "INSTRUCT.OVN" 5
send_keys Space; wait_for_text "VARNESK" 5

pid="$(pgrep -P "$(pane_flag pane_pid)" -f ovanedit | head -1)"
[ -n "$pid" ] || fail "ovanedit is not running"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
before="$(ticks)"; start="$(date +%s.%N)"
sleep 10
after="$(ticks)"; end="$(date +%s.%N)"
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { cpu = t / hz; printf "idle main menu: %.3f s CPU in %.2f s = %.3f%% of a core\n", cpu, e - s, 100 * cpu / (e - s) }'
send_keys End Enter
wait_for_text "Free software" 5
send_keys Space
wait_for_exit 10 >/dev/null
