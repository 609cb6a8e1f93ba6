#!/usr/bin/env bash
# The music editor in a real terminal: from the utilities menu a tune is created in the
# form, played (the speaker captured to a WAV file, whose first note must be middle C at
# its length), saved as one line, then opened again with "Edit a Music File" and shown
# back in the form; out through the menus. The capture holds the tune and the farewell
# clip sample for sample as they sound on exact times.
# Arguments: the ovanedit binary (wav_tones and wav_reference are built beside it), the
# source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
helpers="$(dirname "$binary")"
work="$E2E_TMP/work"
capture_file="$E2E_TMP/speaker.wav"
mkdir -p "$work"

e2e_start "$work" "OVANTER_AUDIO='wav:$capture_file' '$binary'"
reach_main_menu
send_keys End Up Enter
wait_for_text "Adding a Music File" 5
send_keys Down Down Enter
wait_for_text "Create a Music File" 5
wait_for_text "Norwend  RARARUVUDE" 5

# --- Create: the form, Play, Save --------------------------------------------------------
send_keys Enter
wait_for_text "Enter name of MUSIC file:" 5
send_text "mytune"
send_keys Enter
wait_for_text "Tempo (40 - 240) :" 5
wait_for_text "F1-HELP." 5
expect_eq "tempo" "120" "$(text_at "$(capture)" 6 22 3)"
send_keys Enter Enter Enter
send_text "cdefgab"
send_keys F10
wait_for_text "Abandon" 5
expect_eq "action list at column 65, row 17" "Play" "$(text_at "$(capture)" 18 67 4)"
send_keys Enter
# The tune (4 s) plays, then the form is back.
wait_for_gone "Abandon" 10
wait_for_text "Tempo (40 - 240) :" 5
send_keys F10
wait_for_text "Abandon" 5
send_keys Down Enter
wait_for_text "Create a Music File" 5
expect_eq "saved line" "T120SNO4CDEFGAB" "$(tr -d '\r' <"$work/mytune.MUS")"
expect_eq "line end" "0d0a" "$(tail -c 2 "$work/mytune.MUS" | od -An -tx1 | tr -d ' ')"

# --- Edit it back ------------------------------------------------------------------------
send_keys Down Down Enter
wait_for_text "Enter name of MUSIC file:" 5
send_text "mytune"
send_keys Enter
wait_for_text "Tempo (40 - 240) :" 5
screen="$(capture)"
expect_eq "tempo back" "120" "$(text_at "$screen" 6 22 3)"
expect_eq "style back" "N" "$(text_at "$screen" 6 47 1)"
expect_eq "octave back" "4" "$(text_at "$screen" 6 72 1)"
expect_eq "notes back" "CDEFGAB" "$(text_at "$screen" 8 20 40)"
send_keys F10
wait_for_text "Abandon" 5
send_keys Escape
wait_for_text "Create a Music File" 5

# --- Out: the editor, the utilities menu, the program --------------------------------------
send_keys Escape
wait_for_gone "Create a Music File" 5
wait_for_text "Adding a Music File" 5
send_keys End Enter
wait_for_text "View a Quiz" 5
send_keys End Enter
wait_for_text "Free software for the text screen" 5
send_keys Space
expect_eq "exit status" 0 "$(wait_for_exit 20)"

# The tune's first note: C of octave 4 (262 Hz), one beat at tempo 120 sounding 437 ms.
tones="$("$helpers/wav_tones" "$capture_file")" || fail "capture not readable"
read -r _ length pitch <<<"$(head -n 1 <<<"$tones")"
[ -n "${pitch:-}" ] || fail "no tune in the capture"
((pitch >= 258 && pitch <= 266)) || fail "first note at $pitch Hz, not 262 Hz (tones: $tones)"
((length >= 422 && length <= 452)) || fail "first note $length ms long, not 437 ms (tones: $tones)"
# Then D, E, F, G, A and B, each near its pitch.
pitches=($(head -n 7 <<<"$tones" | awk '{ print $3 }'))
expected=(262 294 330 349 392 440 494)
for i in "${!expected[@]}"; do
  p="${pitches[$i]:-0}"
  ((p >= expected[i] - 4 && p <= expected[i] + 4)) || fail "note $((i + 1)) at $p Hz, not ${expected[$i]} Hz (tones: $tones)"
done

# Sample for sample, the tune and the farewell clip as the same players make them on a
# virtual clock: the capture keeps the program's times exactly, however busy the machine.
"$helpers/wav_reference" tune "T120SNO4CDEFGAB" "$E2E_TMP/tune.wav" || fail "no reference for the tune"
"$helpers/wav_reference" clip "$2/data/farewell.voi" "$E2E_TMP/clip.wav" || fail "no reference for the clip"
wav_holds "$capture_file" "$E2E_TMP/tune.wav" || fail "the capture's tune differs from the tune on exact times"
wav_holds "$capture_file" "$E2E_TMP/clip.wav" || fail "the capture's farewell clip differs from the clip on exact times"
echo "PASS: a tune created, played, saved and edited back"
