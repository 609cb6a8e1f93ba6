# Helpers for end-to-end tests: a program runs in a detached tmux session of exactly
# 80 x 25 on a private tmux server, driven with keys and read back from the pane.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$work_dir" "NO_COLOR=1 $binary"   # runs in a plain bash in the pane
#   wait_for_text "Main menu" 10
#   reach_main_menu                             # past the title screens of ovanedit
#   send_keys Down Enter                          # tmux key names
#   send_text "CAPITALS"                          # literal text
#   screen="$(capture)"; coloured="$(capture_colours)"
#   status="$(wait_for_exit 10)"                  # exit status of the command
#   pane_flag alternate_on                        # any tmux pane format variable
#
# Every function fails the test (exit 1, with the screen printed) on a timeout. The
# tmux server, its socket and the scratch directory are removed on exit.

set -uo pipefail

# A busy machine is slow, not wrong: every wait allows this many times the seconds it
# names (what an idle machine needs, with room) before it fails.
E2E_PATIENCE="${E2E_PATIENCE:-4}"

# e2e_deadline SECONDS: the value of $SECONDS at which a wait of that many seconds ends.
e2e_deadline() { echo $((SECONDS + $1 * E2E_PATIENCE)); }

E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/ovanter-e2e.XXXXXX")"
E2E_SOCKET="$E2E_TMP/tmux.sock"
E2E_TARGET="e2e:0.0"
E2E_EXIT_FILE="$E2E_TMP/exit-status"

e2e_cleanup() {
  tmux -S "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_tmux() { tmux -u -S "$E2E_SOCKET" "$@"; }

# fail MESSAGE: prints the message and the screen, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  echo "----- screen -----" >&2
  e2e_tmux capture-pane -p -t "$E2E_TARGET" >&2 2>/dev/null || true
  echo "------------------" >&2
  exit 1
}

# e2e_start DIR COMMAND_LINE: starts a plain bash in an 80 x 25 pane (E2E_ROWS rows when
# set) in DIR and types the command line there. Environment assignments may lead the command line
# (NAME=value command ...). The shell records the exit status of every command
# before it shows its prompt again, also when Ctrl-C ended the command. It keeps no
# history file, which it would write into the scratch directory as that is removed.
e2e_start() {
  local dir="$1" command_line="$2"
  cat >"$E2E_TMP/bashrc" <<RC
PS1='\$ '
# No history file: the shell would write it into the scratch directory as it is removed.
unset HISTFILE
PROMPT_COMMAND='echo "EXIT:\$?" > "$E2E_EXIT_FILE"'
unset HISTFILE
# Plain lines from the shell too, for tests that record what the pane gets.
bind 'set enable-bracketed-paste off' 2>/dev/null
RC
  e2e_tmux -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$dir" \
    "env -i HOME='$E2E_TMP' PATH='$PATH' TERM=screen LANG=C.UTF-8 OVANTER_AUDIO=none bash --noprofile --rcfile '$E2E_TMP/bashrc' -i" \
    || fail "tmux would not start"
  e2e_tmux set-option -g status off >/dev/null
  e2e_tmux set-option -g escape-time 0 >/dev/null
  e2e_tmux resize-window -t e2e -x 80 -y 25 >/dev/null 2>&1 || true
  local size
  size="$(pane_flag pane_width)x$(pane_flag pane_height)"
  [ "$size" = "80x25" ] || fail "pane is $size, not 80x25"
  # E2E_ROWS: a pane of that many rows instead, for the program to start in.
  if [ "${E2E_ROWS:-25}" != 25 ]; then
    e2e_tmux resize-window -t e2e -x 80 -y "$E2E_ROWS" >/dev/null 2>&1
    expect_eq "pane rows" "$E2E_ROWS" "$(pane_flag pane_height)"
  fi
  wait_for_text '$' 5
  # The first prompt writes an exit status of its own: gone before the command starts.
  local deadline
  deadline="$(e2e_deadline 5)"
  until [ -s "$E2E_EXIT_FILE" ]; do
    ((SECONDS <= deadline)) || fail "the shell showed no prompt"
    sleep 0.1
  done
  rm -f "$E2E_EXIT_FILE"
  send_text "$command_line"
  send_keys Enter
}

# send_keys KEY...: tmux key names (Up, F1, Escape, C-c, Enter, ...).
send_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@" || fail "send-keys $*"; }

# send_text TEXT: the text typed literally.
send_text() { e2e_tmux send-keys -t "$E2E_TARGET" -l "$1" || fail "send-keys -l $1"; }

# capture: the pane as plain text; capture_colours: with colour and attribute escapes.
capture() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
capture_colours() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }

# pane_flag NAME: a tmux pane format variable (alternate_on, mouse_any_flag, ...).
pane_flag() { e2e_tmux display-message -p -t "$E2E_TARGET" "#{$1}"; }

# wait_for_text TEXT [SECONDS]: waits until the pane shows the text (fixed string).
wait_for_text() {
  local text="$1" timeout="${2:-10}"
  local deadline
  deadline="$(e2e_deadline "$timeout")"
  while ((SECONDS <= deadline)); do
    capture | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "timed out after ${timeout}s waiting for: $text"
}

# wait_for_gone TEXT [SECONDS]: waits until the pane no longer shows the text.
wait_for_gone() {
  local text="$1" timeout="${2:-10}"
  local deadline
  deadline="$(e2e_deadline "$timeout")"
  while ((SECONDS <= deadline)); do
    capture | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  fail "timed out after ${timeout}s waiting for this to go: $text"
}

# wait_for_exit [SECONDS]: prints the exit status of the command started by e2e_start.
wait_for_exit() {
  local timeout="${1:-10}"
  local deadline
  deadline="$(e2e_deadline "$timeout")"
  while ((SECONDS <= deadline)); do
    if [ -s "$E2E_EXIT_FILE" ]; then
      sed -n 's/^EXIT://p' "$E2E_EXIT_FILE"
      return 0
    fi
    sleep 0.1
  done
  fail "the command did not end within ${timeout}s"
}

# e2e_stop: ends the tmux server of this test (the next e2e_start begins afresh).
e2e_stop() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  local tries=0
  while e2e_tmux has-session >/dev/null 2>&1 && ((tries++ < 50)); do sleep 0.1; done
  rm -f "$E2E_SOCKET"
}

# skip_title_screens: from ovanedit's start to its main menu, each timed screen ended
# by a key.
skip_title_screens() {
  wait_for_text "Free software for the text screen" 10
  send_keys Space
  wait_for_text "Q U E S T I O N   S E T S" 5
  send_keys Space
  wait_for_text "see the file INSTRUCT.OVN" 5
  send_keys Space
  wait_for_text "* * *  VARNESK  * * *" 5
}

# expect_terminal_restored: the shell has the terminal again: every mode the program
# turned on is off, and typing in the shell echoes at once.
expect_terminal_restored() {
  # The exit status reaches its file straight from the shell, while the program's last
  # bytes still pass through tmux: give tmux a moment to read them.
  local deadline
  deadline="$(e2e_deadline 5)"
  while [ "$(pane_flag alternate_on)" != 0 ] && ((SECONDS <= deadline)); do sleep 0.1; done
  expect_eq "alternate screen" 0 "$(pane_flag alternate_on)"
  expect_eq "mouse tracking" 0 "$(pane_flag mouse_any_flag)"
  expect_eq "SGR mouse reports" 0 "$(pane_flag mouse_sgr_flag)"
  expect_eq "cursor keys mode" 0 "$(pane_flag keypad_cursor_flag)"
  expect_eq "cursor shown" 1 "$(pane_flag cursor_flag)"
  local word="typed-$RANDOM"
  send_text "echo $word"
  send_keys Enter
  wait_for_text "$word" 5
  # The typed line shows before the command's output: wait for both.
  deadline="$(e2e_deadline 5)"
  while [ "$(capture | grep -c "$word")" -lt 2 ] && ((SECONDS <= deadline)); do sleep 0.1; done
  [ "$(capture | grep -c "$word")" -ge 2 ] || fail "typing in the shell did not echo"
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"; }

# --- The program -----------------------------------------------------------------------

# text_at SCREEN ROW COLUMN WIDTH: the cells of a row of a captured screen, trailing
# blanks removed (counted in characters: run with a UTF-8 LC_ALL).
text_at() {
  local line
  line="$(sed -n "${2}p" <<<"$1")"
  line="${line:$(($3 - 1)):$4}"
  printf '%s' "${line%"${line##*[! ]}"}"
}

# reach_main_menu: the title screens and the note given way to a key each, until the
# main menu shows.
reach_main_menu() {
  skip_title_screens
  wait_for_text "View a Quiz" 10
}

# score_bar_cells: the filled cells of a player's score bar (row 20, columns 18 to 66).
score_bar_cells() {
  local bar
  bar="$(text_at "$(capture)" 20 18 49)"
  bar="${bar//[^█]/}"
  printf '%s' "${#bar}"
}

# start_play COUNT: from a player's menu with Play highlighted, Play, and COUNT given
# at the count prompt.
start_play() {
  send_keys Enter
  wait_for_text "How many questions do you want to try ?" 5
  send_text "$1"
  send_keys Enter
}

# leave_play SET_SIZE: from the final comment back to the player's menu of a set of
# SET_SIZE questions, and Quit from it.
leave_play() {
  wait_for_text "Press any key or Mouse Right Button to continue" 5
  send_keys Space
  wait_for_text "contains $1 question(s)." 5
  send_keys q
}

# start_at_main_menu BINARY SOURCE_DIR: starts the program in a scratch copy of the demo
# sets and gets past the title screens and the note, to the main menu.
start_at_main_menu() {
  local binary work="$E2E_TMP/work"
  binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  mkdir -p "$work"
  cp "$2"/data/demo/* "$work"/
  e2e_start "$work" "'$binary'"
  reach_main_menu
}

# quit_program: Quit from the main menu, the closing screen left with a key; the program
# must end with status 0 and give the terminal back (no alternate screen, no mouse tracking).
quit_program() {
  send_keys End Enter
  wait_for_text "Free software for the text screen" 5
  send_keys Space
  expect_eq "exit status" 0 "$(wait_for_exit 10)"
  expect_eq "alternate screen after exit" 0 "$(pane_flag alternate_on)"
  expect_eq "mouse tracking after exit" 0 "$(pane_flag mouse_any_flag)"
}

# slot_text FILE OFFSET: the text of the length-prefixed field at OFFSET of a set file.
slot_text() {
  local length
  length="$(od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' ')"
  [ -n "$length" ] || fail "no byte at $2 of $1"
  dd if="$1" bs=1 skip=$(($2 + 1)) count="$length" 2>/dev/null
}

# byte_at FILE OFFSET: one byte of a file, as a decimal number.
byte_at() { od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' '; }

# pass_test_header_stages TITLE AUTHOR REVIEW_KEY: the header stages of a new test or
# multiple-choice test: the title and the author on the comments screen (F10, Continue),
# the review question answered with REVIEW_KEY (y or n), Continue on the introduction.
pass_test_header_stages() {
  wait_for_text "Final Score Comments" 5
  send_keys e
  send_text "$1"
  send_keys Down
  send_text "$2"
  send_keys F10
  wait_for_text "Press <ENTER> to edit screen." 5
  send_keys c
  wait_for_text "Do you want to allow a Review Option ( y/n) ?" 5
  send_keys "$3"
  wait_for_text "Introduction" 5
  send_keys c
}

# new_quiz_form NAME: from the main menu, a new quiz NAME through its header screens to
# the form of its first question.
new_quiz_form() {
  send_keys Enter
  wait_for_text "Enter filename :" 5
  send_text "$1"
  send_keys Enter
  wait_for_text "Final Score Comments" 5
  send_keys c
  wait_for_text "Introduction" 5
  send_keys c
  wait_for_text "contains 0 question(s)." 5
  send_keys a
  wait_for_text "Quiz Question" 5
}

# down_keys N: N presses of Down.
down_keys() {
  local i
  for ((i = 0; i < $1; i++)); do send_keys Down; done
}

# --- The linear display ---------------------------------------------------------------
#
#   linear_start_piped BINARY DIR      # ovanedit --linear, keys from a pipe, lines to a file
#   linear_start_in_tmux BINARY DIR    # the same in the tmux pane, its output recorded
#   linear_wait "Press a key to go on"  # waits in what was said since the last wait
#   said="$(linear_said)"              # what that wait read over
#   linear_keys Down Enter             # tmux key names, also for the pipe
#   linear_text "CAPITALS"
#   linear_type "CAPITALS"             # typed into a field, each character waited for
#   status="$(linear_exit 10)"
#
# The transcript is $E2E_TMP/transcript either way: in tmux every byte the pane got.

E2E_TRANSCRIPT="$E2E_TMP/transcript"
E2E_LINEAR_PIPED=0
E2E_READ_FROM=0
E2E_WAITED_FROM=0

# linear_start_piped BINARY DIR: starts the binary with --linear in DIR under TERM=dumb,
# its input a FIFO this shell holds open and its output the transcript.
linear_start_piped() {
  local binary
  binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  E2E_LINEAR_PIPED=1
  E2E_READ_FROM=0
  rm -f "$E2E_TMP/keys"
  mkfifo "$E2E_TMP/keys"
  : >"$E2E_TRANSCRIPT"
  (cd "$2" && env -i HOME="$E2E_TMP" PATH="$PATH" TERM=dumb LANG=C.UTF-8 OVANTER_AUDIO=none \
    "$binary" --linear <"$E2E_TMP/keys" >"$E2E_TRANSCRIPT" 2>"$E2E_TMP/errors"
   echo "EXIT:$?" >"$E2E_EXIT_FILE") &
  exec 7>"$E2E_TMP/keys"
}

# linear_start_in_tmux BINARY DIR: starts the binary with OVANTER_LINEAR=1 in the tmux
# pane (TERM=screen), everything the pane receives from then on copied to the transcript.
linear_start_in_tmux() {
  local binary
  binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  E2E_LINEAR_PIPED=0
  E2E_READ_FROM=0
  : >"$E2E_TRANSCRIPT"
  e2e_start "$2" "clear"
  wait_for_exit 5 >/dev/null
  rm -f "$E2E_EXIT_FILE"
  e2e_tmux pipe-pane -o -t "$E2E_TARGET" "cat >>'$E2E_TRANSCRIPT'" || fail "pipe-pane"
  send_text "OVANTER_LINEAR=1 '$binary'"
  send_keys Enter
}

# linear_wait TEXT [SECONDS]: waits until the transcript holds TEXT (a fixed string)
# after the place where the last wait found its text; the next wait reads on from it.
linear_wait() { linear_wait_for "$1" "${2:-10}" -F -- "$1"; }

# linear_wait_line LINE [SECONDS]: as linear_wait, for a line that is LINE and no more.
linear_wait_line() { linear_wait_for "$1" "${2:-10}" -x -F -e "$1" -e "$1"$'\r'; }

# linear_wait_for WHAT SECONDS GREP_ARGUMENT...: waits until grep finds a line in what was
# said after the place where the last wait found its line; the next wait reads on from it.
linear_wait_for() {
  local what="$1" timeout="$2" found
  shift 2
  local deadline=$((SECONDS + timeout))
  E2E_WAITED_FROM=$E2E_READ_FROM
  while ((SECONDS <= deadline)); do
    found="$(tail -c +$((E2E_READ_FROM + 1)) "$E2E_TRANSCRIPT" | grep -b -m 1 "$@")" && {
      E2E_READ_FROM=$((E2E_READ_FROM + ${found%%:*} + $(printf '%s' "${found#*:}" | wc -c) + 1))
      return 0
    }
    sleep 0.1
  done
  echo "----- transcript since the last wait -----" >&2
  tail -c +$((E2E_READ_FROM + 1)) "$E2E_TRANSCRIPT" | tail -n 40 >&2
  fail "timed out after ${timeout}s waiting to be said: $what"
}

# linear_type TEXT: the text typed into the empty field in focus, and each of its
# characters waited for as it is said, on a line of its own. A blank at the end of a
# field leaves its cells as they were: the character after it says the whole field.
linear_type() {
  local i
  linear_text "$1"
  for ((i = 0; i < ${#1}; i++)); do
    if [ "${1:i:1}" = " " ]; then
      continue
    elif ((i > 0)) && [ "${1:i-1:1}" = " " ]; then
      linear_wait ": ${1:0:i+1}"
    else
      linear_wait_line "${1:i:1}"
    fi
  done
}

# linear_said: what was said from where the last wait began to read up to the line it
# found, lines ended by a newline alone (a terminal gets a carriage return before it).
linear_said() {
  tail -c +$((E2E_WAITED_FROM + 1)) "$E2E_TRANSCRIPT" | head -c $((E2E_READ_FROM - E2E_WAITED_FROM)) | tr -d '\r'
}

# linear_keys KEY...: tmux key names (Enter, Space, Down, Up, Right, Left, End, Home, F10,
# Escape, BSpace) or single characters; through the pipe as a terminal sends them.
linear_keys() {
  local key bytes
  if ((E2E_LINEAR_PIPED == 0)); then
    send_keys "$@"
    return
  fi
  for key in "$@"; do
    case "$key" in
      Enter) bytes='\r' ;; Space) bytes=' ' ;; BSpace) bytes='\177' ;; Escape) bytes='\033' ;;
      Up) bytes='\033[A' ;; Down) bytes='\033[B' ;; Right) bytes='\033[C' ;; Left) bytes='\033[D' ;;
      Home) bytes='\033[H' ;; End) bytes='\033[F' ;; F10) bytes='\033[21~' ;;
      ?) bytes="$key" ;;
      *) fail "no bytes for key $key" ;;
    esac
    printf '%b' "$bytes" >&7 || fail "the program's input is closed"
    # A lone Esc is told from a sequence by the pause after it.
    [ "$key" = Escape ] && sleep 0.1
  done
}

# linear_text TEXT: the text typed literally.
linear_text() {
  if ((E2E_LINEAR_PIPED == 0)); then send_text "$1"; else printf '%s' "$1" >&7; fi
}

# linear_exit [SECONDS]: the exit status of the program, once it ended.
linear_exit() { wait_for_exit "${1:-10}"; }

# linear_reach_main_menu: past the title screens, each said and ended by a key, to the
# main menu with its first topic in focus.
linear_reach_main_menu() {
  linear_wait "Press a key to go on" 15
  linear_keys Space
  linear_wait "Press a key to go on"
  linear_keys Space
  linear_wait "see the file INSTRUCT.OVN"
  linear_keys Space
  linear_wait "> Create/Edit a Quiz"
}

# linear_quit_program: Quit from the main menu, the closing screen left with a key; the
# program must end with status 0.
linear_quit_program() {
  linear_keys End Enter
  linear_wait "Free software for the text screen"
  linear_keys Space
  expect_eq "exit status" 0 "$(linear_exit 10)"
}

# linear_start_play SET COUNT KEY...: from the main menu, Home and the keys to a player's
# topic, SET chosen from the list, Play, and COUNT questions asked for.
linear_start_play() {
  local set="$1" count="$2"
  shift 2
  linear_keys Home "$@" Enter
  linear_wait "> $set"
  linear_keys Enter
  linear_wait "> Play"
  linear_keys Enter
  linear_wait "Enter Total:"
  linear_type "$count"
  linear_keys Enter
}

# linear_leave_play TOPIC: from a final comment back to the player's menu, and Quit from
# it to the main menu with TOPIC in focus.
linear_leave_play() {
  linear_wait "Press any key to continue"
  linear_keys Space
  linear_wait "> Play"
  linear_keys q
  linear_wait "> $1"
}

# expect_plain_transcript: the transcript holds no escape byte and no box-drawing, block
# or shade character, only lines of text.
expect_plain_transcript() {
  ! grep -q $'\033' "$E2E_TRANSCRIPT" || fail "an escape byte in the transcript"
  local drawn='[\x{2500}-\x{259F}]'
  ! grep -qP "$drawn" "$E2E_TRANSCRIPT" ||
    fail "a box-drawing, block or shade character in the transcript: $(grep -m 3 -P "$drawn" "$E2E_TRANSCRIPT")"
}

# expect_focus_named: every focus line names an item ("> " and its text) that was said
# on a row of the screen before it.
expect_focus_named() {
  local unnamed
  unnamed="$(perl -ne '
    s/\r//g; chomp;
    if (/^> ?(.*)$/) { print "$_\n" if $1 eq "" || index($said, $1) < 0; } else { $said .= "$_\n"; }
  ' "$E2E_TRANSCRIPT" | head -n 3)"
  [ -z "$unnamed" ] || fail "focus lines that name no item said on the screen: $unnamed"
}
