#!/usr/bin/env bash
# A phrase of two clips from the shipped phrase library ("eight" and "nine"), joined in
# the voice editor and played with "Test Your Phrase", captured through OVANTER_AUDIO=wav::
# at the join the sound jumps in level no more than the speech itself does anywhere in the
# phrase (no click where the first clip stops and the second starts).
# Arguments: the ovanedit binary (wav_join is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
capture_file="$E2E_TMP/speaker.wav"
mkdir -p "$work"
cp "$2"/data/xmplvoi.lib "$2"/data/xmplvoi.ndx "$work"/
# clip_bytes N: the length of the library's clip N (from 0): bytes 68 to 71 of its index
# record, little-endian.
clip_bytes() { od -An -tu4 -j $((72 * $1 + 68)) -N 4 "$work/xmplvoi.ndx" | tr -d ' '; }
first_bytes="$(clip_bytes 8)"
second_bytes="$(clip_bytes 9)"

e2e_start "$work" "OVANTER_AUDIO='wav:$capture_file' '$binary'"
reach_main_menu
send_keys Down Down Down Enter
wait_for_text "Adding a Voice File" 5
send_keys Down Enter
wait_for_text "Create a Voice File" 5
send_keys Enter
wait_for_text "ENTER or Mouse Left Button to choose." 5
send_keys Down Down Down Down Down Down Down Down Enter
wait_for_text "Test Sound" 5
send_keys Down Down Enter
wait_for_text "Your phrase" 5
send_keys Down Enter
wait_for_gone "Test Sound" 5
send_keys Down Down Down Down Down Down Down Down Down Enter
wait_for_text "Test Sound" 5
send_keys Down Down Enter
# "Test Your Phrase", then (the list opens on its first item again) "Save Your Phrase".
send_keys Down Down Down Enter
send_keys Down Down Down Down Enter
wait_for_text "Enter name of VOICE file:" 10
send_text "JOIN"
send_keys Enter
wait_for_gone "Your phrase" 5
leave_voice_editor

expect_eq "the phrase saved, two clips long" $((first_bytes + second_bytes)) "$(stat -c %s "$work/JOIN.voi" 2>/dev/null)"
read -r _ join _ speech <<<"$("$(dirname "$binary")/wav_join" "$capture_file" "$work/JOIN.voi" "$first_bytes")" \
  || fail "the capture could not be measured"
awk -v j="$join" -v s="$speech" 'BEGIN { exit !(s > 0 && j <= s) }' \
  || fail "the join steps by $join, more than the speech's largest step $speech"
echo "voice join: ok (join $join, speech $speech)"
