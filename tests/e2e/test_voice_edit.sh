#!/usr/bin/env bash
# The voice editor in a real terminal: from the utilities menu, "Create a Voice File" on
# a phrase library of three clips made here, two clips added to a phrase and saved as
# sub/PAIR.txt; the voice file written is PAIR.voi in the working directory, the first
# clip's bytes followed by the second's.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

work="$E2E_TMP/work"
mkdir -p "$work"

head -c 300 /dev/zero | tr '\0' 'A' > "$E2E_TMP/alpha"
head -c 200 /dev/zero | tr '\0' 'B' > "$E2E_TMP/beta"
head -c 100 /dev/zero | tr '\0' 'C' > "$E2E_TMP/gamma"
cat "$E2E_TMP/alpha" "$E2E_TMP/beta" "$E2E_TMP/gamma" > "$work/xmplvoi.lib"
{ index_record alpha 0 300; index_record beta 300 200; index_record gamma 500 100; } > "$work/xmplvoi.ndx"
expect_eq "index size" 216 "$(stat -c %s "$work/xmplvoi.ndx")"

start_at_main_menu "$1" "$2"
send_keys Down Down Down Enter
wait_for_text "Adding a Voice File" 5
send_keys Down Enter
wait_for_text "Create a Voice File" 5
send_keys Enter
wait_for_text "gamma" 5
send_keys Enter
wait_for_text "Test Sound" 5
send_keys Down Down Enter
wait_for_text "Your phrase" 5
send_keys Down Enter
wait_for_gone "Test Sound" 5
send_keys Down Enter
wait_for_text "Test Sound" 5
send_keys Down Down Enter
wait_for_text "beta" 5
[ "$(text_at "$(capture)" 19 5 10)" = beta ] || fail "the second clip is not listed under the phrase"
send_keys Down Down Down Down Enter
wait_for_text "Enter name of VOICE file:" 5
send_text "sub/PAIR.txt"
send_keys Enter
wait_for_gone "Your phrase" 5
leave_voice_editor

[ -f "$work/PAIR.voi" ] || fail "PAIR.voi was not written"
cat "$E2E_TMP/alpha" "$E2E_TMP/beta" | cmp - "$work/PAIR.voi" || fail "PAIR.voi is not the two clips joined"
[ ! -e "$work/sub" ] || fail "a directory was made"
echo "voice edit: ok"
