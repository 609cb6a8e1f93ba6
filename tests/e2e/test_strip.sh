#!/usr/bin/env bash
# A stripped copy of the program still carries its farewell clip: strip keeps the clip's
# own section, the copy starts past its self-check to the main menu, and at Quit the clip
# is heard last (captured through OVANTER_AUDIO=wav:). A copy whose clip bytes were
# changed is called damaged and ends with a warning.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
cp "$2"/data/demo/* "$work"/

stripped="$E2E_TMP/ovanedit-stripped"
cp "$binary" "$stripped"
strip "$stripped" || fail "strip failed"
sections="$(readelf -SW "$stripped")"
grep -qF ".symtab" <<<"$sections" && fail "strip left the symbol table"
grep -qF ".ovanter.farewell" <<<"$sections" || fail "strip removed the farewell section"

capture_wav="$E2E_TMP/exit.wav"
e2e_start "$work" "OVANTER_AUDIO=wav:$capture_wav '$stripped'"
skip_title_screens
quit_program
[ -s "$capture_wav" ] || fail "no sound was captured"
# The clip lasts 2.9 s and is the last thing played: its speech fills most of the final
# two seconds (the closing screen before it is silent).
loud="$(sound_at_end "$capture_wav" 2)"
((loud > 2000)) || fail "the farewell clip was not heard at the end ($loud loud samples in the last 2 s)"
e2e_stop

# Change one byte in the middle of the clip, found through the section table.
damaged="$E2E_TMP/ovanedit-damaged"
cp "$stripped" "$damaged"
offset_hex="$(awk '$0 ~ /\.ovanter\.farewell/ { for (i = 1; i <= NF; i++) if ($i == ".ovanter.farewell") print $(i + 3) }' <<<"$sections")"
[ -n "$offset_hex" ] || fail "no offset for the farewell section"
byte_at=$((16#$offset_hex + 3000))
printf '\x5a' | dd of="$damaged" bs=1 seek="$byte_at" conv=notrunc status=none
cmp -s "$stripped" "$damaged" && printf '\xa5' | dd of="$damaged" bs=1 seek="$byte_at" conv=notrunc status=none
e2e_start "$work" "'$damaged'"
wait_for_text "The program file OVANEDIT has been damaged" 10
send_keys Space
expect_eq "exit status of a damaged program" 1 "$(wait_for_exit 10)"
echo "PASS: a stripped program starts, and speaks its farewell at the end ($loud loud samples in the last 2 s)"
