#!/usr/bin/env bash
# Stops, the background and resizes during a long tune, in a real terminal. The music
# editor plays a tune of 27 seconds; while it plays: a larger window shows the screen
# centred at once; Ctrl-Z gives the terminal back; bg leaves the program stopped (a program in the
# background neither draws on the shell's screen nor reads its keys); fg brings the
# screen back whole at once, before the tune has ended. Then the same on the linear
# display: back from Ctrl-Z and fg, or in a resized window, it says the whole screen and
# the focus line again at once, without a key.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

# Two notes of nine beats at tempo 40: 27 seconds.
printf 'T040SNO4C9C9\r\n' >"$work/LONG.MUS"

title="Norwend  RARARUVUDE"

# expect_tune_playing: the tune began less than 25 of its 27 seconds ago.
expect_tune_playing() { ((SECONDS - tune_start < 25)) || fail "the tune may have ended: the test was too slow to tell"; }

# wait_for_corner ROW COLUMN: the screen's top-left corner stands there.
wait_for_corner() {
  local deadline=$((SECONDS + 3))
  while ((SECONDS <= deadline)); do
    [ "$(text_at "$(capture)" "$1" "$2" 1)" = "╔" ] && return 0
    sleep 0.1
  done
  fail "the screen is not at row $1, column $2"
}

# wait_for_state STATE: the program's process state (ps) begins with it.
wait_for_state() {
  local deadline=$((SECONDS + 5)) state=""
  while ((SECONDS <= deadline)); do
    state="$(ps -o stat= -p "$pid" | tr -d ' ')"
    [[ "$state" == "$1"* ]] && return 0
    sleep 0.1
  done
  fail "the program's state is '$state', not $1"
}

e2e_start "$work" "'$binary'"
reach_main_menu
pid="$(pgrep -n -f "^$binary\$")"
[ -n "$pid" ] || fail "no ovanedit running"
send_keys End Up Enter
wait_for_text "Adding a Music File" 5
send_keys Down Down Enter
wait_for_text "Play a Music File" 5
send_keys Down Enter
wait_for_text "Enter name of MUSIC file:" 5
send_text "LONG"
send_keys Enter
# The prompt goes when the tune's first note is timed.
wait_for_gone "Enter name of MUSIC file:" 5
tune_start=$SECONDS

# --- a resize during the tune ---------------------------------------------------------------
e2e_tmux resize-window -t e2e -x 100 -y 31
wait_for_corner 4 11
expect_tune_playing
e2e_tmux resize-window -t e2e -x 80 -y 25
wait_for_corner 1 1

# --- Ctrl-Z, bg, fg during the tune ---------------------------------------------------------
send_keys C-z
wait_for_text "Stopped" 5
expect_eq "alternate screen after Ctrl-Z" 0 "$(pane_flag alternate_on)"
send_keys C-l
wait_for_gone "Stopped" 5
send_text "bg"
send_keys Enter
wait_for_state T
capture | grep -qF "$title" && fail "the program drew on the shell's screen from the background"
expect_eq "alternate screen with the program in the background" 0 "$(pane_flag alternate_on)"
send_text "fg"
send_keys Enter
wait_for_text "$title" 3
expect_eq "alternate screen after fg" 1 "$(pane_flag alternate_on)"
expect_tune_playing
capture | grep -qF "Stopped" && fail "the shell's lines are left on the screen"
wait_for_state S
e2e_stop

# --- the linear display ------------------------------------------------------------------
linear_start_in_tmux "$binary" "$work"
linear_reach_main_menu
pid="$(pgrep -n -f "$binary\$")"
[ -n "$pid" ] || fail "no ovanedit running"
send_keys C-z
linear_wait "Stopped"
wait_for_state T
# The shell noted the stop as the command's status; fg's is the program's at its end.
expect_eq "status of the stop" 148 "$(wait_for_exit 5)"
rm -f "$E2E_EXIT_FILE"
send_text "fg"
send_keys Enter
# Said again from the top, the menu's title before its topics, and the focus last.
linear_wait "VARNESK" 5
linear_wait "Create/Edit a Quiz  View a Quiz" 5
linear_wait "> Create/Edit a Quiz" 5
wait_for_state S
e2e_tmux resize-window -t e2e -x 100 -y 30
linear_wait "VARNESK" 5
linear_wait "> Create/Edit a Quiz" 5
linear_keys Down
linear_wait "> Create/Edit a Test"
linear_quit_program
expect_plain_transcript
e2e_stop
echo "PASS: the screen came back at once after a resize, a stop and the background, painted and said"
