#!/usr/bin/env bash
# One damaged set among good ones never ends the session. A quiz too short to be one,
# named with terminal control sequences, is chosen from the list: a message names it and
# says what is wrong, with every control byte of the name drawn as a character (the
# window title, the clipboard and the colours stay as they were); a key brings the main
# menu back, and a good quiz is played to its end in the same session. A folder named
# like a test is refused by the test editor the same way.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work/sub.trc"
cp "$2/data/demo/CAPITALS.qiz" "$work/"
name=$'\e]0;PWNED\a\e]52;c;cm0gLXJmIH4=\a\e[31mJUNK.qiz'
head -c 37 /dev/zero >"$work/$name"

# quiz_downs NAME: how many times Down moves from the first listed quiz to NAME (the list
# is in directory order).
quiz_downs() {
  local downs=0 entry
  while IFS= read -r -d '' entry; do
    case "${entry,,}" in *.qiz) ;; *) continue ;; esac
    [ "$entry" = "$1" ] && break
    downs=$((downs + 1))
  done < <(cd "$work" && find . -mindepth 1 -maxdepth 1 -printf '%f\0')
  printf '%s' "$downs"
}
# choose_quiz NAME: from the list of quizzes, NAME.
choose_quiz() {
  wait_for_text "Files" 5
  down_keys "$(quiz_downs "$1")"
  send_keys Enter
}

e2e_start "$work" "'$binary'"
title_before="$(pane_flag pane_title)"
reach_main_menu

# The damaged quiz: told, and the menu back.
send_keys Right Enter                 # View a Quiz
wait_for_text "?]0;PWNE" 5            # as much of its name as the list shows
choose_quiz "$name"
wait_for_text "(37 bytes; a quiz has at least 1,236)" 5
wait_for_text "JUNK.qiz is too short to" 2
expect_eq "window title" "$title_before" "$(pane_flag pane_title)"
capture_colours | grep -q $'\e\[[0-9;]*31m' && fail "the name's colour sequence reached the terminal"
send_keys Enter
wait_for_gone "(37 bytes;" 5
wait_for_text "View a Quiz" 5

# A good quiz plays to its end in the same session.
send_keys Enter
choose_quiz CAPITALS.qiz
wait_for_text "contains 24 question(s)." 5
start_play 2
wait_for_text "Welcome to the Capitals of Europe quiz!" 5
send_keys Space
wait_for_text "Use Arrow keys or Mouse to move." 5
answer_page
wait_for_text "Press <ENTER> to Continue." 10
send_keys Enter
leave_play 24
wait_for_text "View a Quiz" 5

# A folder where a test's source would be.
send_keys Left Down                   # Create/Edit a Test
open_set_editor sub
wait_for_text "sub.trc is a folder, not a file" 5
send_keys Enter
wait_for_gone "is a folder" 5
wait_for_text "View a Quiz" 5
[ -d "$work/sub.trc" ] || fail "the folder is gone"
[ "$(stat -c %s "$work/$name")" = 37 ] || fail "the damaged quiz changed"
quit_program
echo "PASS"
