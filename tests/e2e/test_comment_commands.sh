#!/usr/bin/env bash
# Score comments that act, in a real terminal (commands let run without asking): a
# two-question quiz is played three times. 100 % ends on "#P" and a tune file, whose notes
# are found at their pitches and lengths in the speaker's capture; 0 % ends on "#U" and a
# program kept beside the sets, which runs on
# the shell's own screen, leaves a file behind and gives the player's screen back whole
# after "Press any key to return."; 50 % ends on a command that does not exist, whose
# message comes from the command interpreter.
# Arguments: the ovanedit binary (make_comment_quiz and wav_tones are built beside it), the
# source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
helpers="$(dirname "$binary")"
work="$E2E_TMP/work"
capture_file="$E2E_TMP/speaker.wav"
mkdir -p "$work"

"$helpers/make_comment_quiz" "$work" SKY "9=#PFANFARE" "0=#Uleave-file,left-behind.txt" "4=#Uno-such-command-e2e" \
  || fail "could not write the quiz"
# E of octave 5 (659 Hz) for one beat, then C: at tempo 120 in normal style a beat sounds 437 ms.
printf 'T120SNO5EC\r\n' >"$work/fanfare.mus"
cat >"$work/leave-file" <<'SCRIPT'
#!/bin/sh
echo "command-ran, writing $1"
echo made-by-the-command > "$1"
SCRIPT
chmod +x "$work/leave-file"

declare -A answer_of=([Sun]=Day [Moon]=Night)

# text_at SCREEN ROW COLUMN WIDTH: the cells of a row, trailing blanks removed.
text_at() {
  local line
  line="$(sed -n "${2}p" <<<"$1")"
  line="${line:$(($3 - 1)):$4}"
  printf '%s' "${line%"${line##*[! ]}"}"
}

# answer_row SCREEN ANSWER: the answer row (1 or 2) showing that answer.
answer_row() {
  local j
  for j in 1 2; do
    [ "$(text_at "$1" $((j + 10)) 14 50)" = "$2" ] && { echo "$j"; return; }
  done
  fail "answer '$2' not on the page"
}

# play_quiz MODE: plays the quiz from its home screen to the final comment. MODE right
# pairs both questions correctly, wrong swaps their answers, half gives both the first
# question's answer.
play_quiz() {
  local mode="$1" screen first second wanted=() keys=() i row
  send_keys Enter
  wait_for_text "How many questions do you want to try ?" 5
  send_text "2"
  send_keys Enter
  wait_for_text "Use Arrow keys or Mouse to move." 5
  screen="$(capture)"
  first="$(text_at "$screen" 3 14 50)"
  second="$(text_at "$screen" 4 14 50)"
  case "$mode" in
    right) wanted=("${answer_of[$first]}" "${answer_of[$second]}") ;;
    wrong) wanted=("${answer_of[$second]}" "${answer_of[$first]}") ;;
    half) wanted=("${answer_of[$first]}" "${answer_of[$first]}") ;;
  esac
  for i in 0 1; do
    ((i > 0)) && keys+=(Down)
    keys+=(Enter)
    row="$(answer_row "$screen" "${wanted[$i]}")"
    ((row > 1)) && keys+=(Down)
    keys+=(Enter)
  done
  send_keys "${keys[@]}"
  wait_for_text "Press <ENTER> to Continue." 10
  send_keys Enter
}

# The player's screen after a command, whole: the frame, the questions, the score panel and
# the continue bar, and nothing of the command's screen.
expect_player_screen() {
  local screen
  screen="$(capture)"
  grep -qF "Comment Commands by End to End" <<<"$screen" || fail "title line missing after the command"
  [ "$(text_at "$screen" 22 17 53)" = "0         20        40        60        80        100" ] \
    || fail "score scale missing after the command"
  grep -qF "Press any key or Mouse Right Button to continue" <<<"$screen" || fail "continue bar missing"
  grep -qF "Press any key to return." <<<"$screen" && fail "the command's prompt is left on the screen"
  grep -qF "command-ran" <<<"$screen" && fail "the command's output is left on the screen"
  grep -qF "not found" <<<"$screen" && fail "the interpreter's message is left on the screen"
  [ "$(text_at "$screen" 1 1 1)" = "╔" ] || fail "frame corner missing"
}

e2e_start "$work" "OVANTER_COMMANDS=on OVANTER_AUDIO='wav:$capture_file' '$binary'"
reach_main_menu
send_keys Right Enter
wait_for_text "SKY" 10
send_keys Enter
wait_for_text "contains 2 question(s)." 5

# --- 100 %: the tune ----------------------------------------------------------------------
play_quiz right
wait_for_text "Press any key or Mouse Right Button to continue" 10
expect_eq "alternate screen kept for a tune" 1 "$(pane_flag alternate_on)"
send_keys Space
wait_for_text "contains 2 question(s)." 5

# --- 0 %: a program beside the sets, found on the PATH --------------------------------------
play_quiz wrong
wait_for_text "Press any key to return." 10
screen="$(capture)"
grep -qF "command-ran, writing left-behind.txt" <<<"$screen" || fail "the command's output is not on its screen"
expect_eq "alternate screen left for the command" 0 "$(pane_flag alternate_on)"
expect_eq "mouse reporting off for the command" 0 "$(pane_flag mouse_any_flag)"
expect_eq "cursor shown for the command" 1 "$(pane_flag cursor_flag)"
expect_eq "file left by the command" "made-by-the-command" "$(cat "$work/left-behind.txt" 2>/dev/null)"
send_keys Up
wait_for_text "Press any key or Mouse Right Button to continue" 10
expect_eq "alternate screen back" 1 "$(pane_flag alternate_on)"
expect_eq "mouse reporting back" 1 "$(pane_flag mouse_any_flag)"
expect_player_screen
send_keys Space
wait_for_text "contains 2 question(s)." 5

# --- 50 %: a command that does not exist ----------------------------------------------------
play_quiz half
wait_for_text "Press any key to return." 10
capture | grep -qF "no-such-command-e2e" || fail "the interpreter's message is not shown"
capture | grep -qF "not found" || fail "the interpreter's message is not shown"
send_keys C-c
wait_for_text "Press any key or Mouse Right Button to continue" 10
expect_player_screen
send_keys Space
wait_for_text "contains 2 question(s)." 5

# --- out, and the tune in the capture -------------------------------------------------------
send_keys q
wait_for_text "View a Quiz" 10
send_keys End Enter
wait_for_text "Free software for the text screen" 5
send_keys Space
expect_eq "exit status" 0 "$(wait_for_exit 20)"

# The tune, read by its pitches after the answer beeps (220 Hz): E (659 Hz), then C
# (523 Hz), each sounding one beat: 437 ms and its 2 ms fade, however busy the machine
# (the capture keeps every sound at the time it was meant for). A note that begins while
# a beep still fades is told from it by its pitch.
tones="$("$helpers/wav_tones" "$capture_file")" || fail "capture not readable"
read -r _ e_length e_pitch _ c_length c_pitch <<<"$(awk '$3 < 210 || $3 > 230' <<<"$tones" | head -n 2 | tr '\n' ' ')"
[ -n "${c_pitch:-}" ] || fail "no tune in the capture: $tones"
((e_pitch >= 652 && e_pitch <= 666)) || fail "first note at $e_pitch Hz, not 659 Hz (tones: $tones)"
((c_pitch >= 518 && c_pitch <= 528)) || fail "second note at $c_pitch Hz, not 523 Hz (tones: $tones)"
for length in "$e_length" "$c_length"; do
  ((length >= 436 && length <= 442)) || fail "a note $length ms long, not 437 ms (tones: $tones)"
done
echo "PASS: score comments played a tune and ran commands"
