#!/usr/bin/env bash
# "#V" naming something that is no voice file, in a real terminal: a two-question quiz
# whose every score comment is "#VODD" is played three times, with ODD.voi a named pipe,
# a link to the terminal and a directory. Each time the play passes over it as over a
# missing file and reaches its end bar at once: nothing hangs, reads the keyboard as
# speech or stops the program.
# Arguments: the ovanedit binary (make_comment_quiz is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
bands=()
for band in 0 1 2 3 4 5 6 7 8 9; do bands+=("$band=#VODD"); done
"$(dirname "$binary")/make_comment_quiz" "$work" SKY "${bands[@]}" || fail "could not write the quiz"

# play_to_end_bar: from the quiz's menu, a play of both questions, each paired with the
# first answer, to the final comment's end bar, and back to the menu.
play_to_end_bar() {
  play_sky_to_its_end
  wait_for_text "Press any key or Mouse Right Button to continue" 3
  send_keys Space
  wait_for_text "contains 2 question(s)." 5
}

e2e_start "$work" "'$binary'"
reach_main_menu
send_keys Right Enter
wait_for_text "SKY" 10
send_keys Enter
wait_for_text "contains 2 question(s)." 5

mkfifo "$work/ODD.voi"
play_to_end_bar
rm "$work/ODD.voi"
ln -s /dev/tty "$work/ODD.voi"
play_to_end_bar
rm "$work/ODD.voi"
mkdir "$work/ODD.voi"
play_to_end_bar

send_keys q
wait_for_text "View a Quiz" 5
quit_program
echo "voice comment on what is not a file: ok"
