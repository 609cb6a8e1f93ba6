# Helpers for end-to-end tests: a program runs in a detached tmux session of exactly
# 80 x 25 on a private tmux server, driven with keys and read back from the pane.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$work_dir" "NO_COLOR=1 $binary"   # runs in a plain bash in the pane
#   wait_for_text "Main menu" 10
#   send_keys Down Enter                          # tmux key names
#   send_text "CAPITALS"                          # literal text
#   screen="$(capture)"; coloured="$(capture_colours)"
#   status="$(wait_for_exit 10)"                  # exit status of the command
#   pane_flag alternate_on                        # any tmux pane format variable
#
# Every function fails the test (exit 1, with the screen printed) on a timeout. The
# tmux server, its socket and the scratch directory are removed on exit.

set -uo pipefail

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

# e2e_start DIR COMMAND_LINE: starts a plain bash in an 80 x 25 pane in DIR and types
# the command line there. Environment assignments may lead the command line
# (NAME=value command ...). The shell records the exit status of every command
# before it shows its prompt again, also when Ctrl-C ended the command.
e2e_start() {
  local dir="$1" command_line="$2"
  cat >"$E2E_TMP/bashrc" <<RC
PS1='\$ '
PROMPT_COMMAND='echo "EXIT:\$?" > "$E2E_EXIT_FILE"'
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
  wait_for_text '$' 5
  local tries=0
  until [ -s "$E2E_EXIT_FILE" ] || ((tries++ > 50)); do sleep 0.1; done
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
  local deadline=$((SECONDS + timeout))
  while ((SECONDS <= deadline)); do
    capture | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "timed out after ${timeout}s waiting for: $text"
}

# wait_for_gone TEXT [SECONDS]: waits until the pane no longer shows the text.
wait_for_gone() {
  local text="$1" timeout="${2:-10}"
  local deadline=$((SECONDS + timeout))
  while ((SECONDS <= deadline)); do
    capture | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  fail "timed out after ${timeout}s waiting for this to go: $text"
}

# wait_for_exit [SECONDS]: prints the exit status of the command started by e2e_start.
wait_for_exit() {
  local timeout="${1:-10}"
  local deadline=$((SECONDS + timeout))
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

# score_bar_cells: the filled cells of a player's score bar (row 20, columns 18 to 66).
score_bar_cells() {
  local bar
  bar="$(text_at "$(capture)" 20 18 49)"
  bar="${bar//[^█]/}"
  printf '%s' "${#bar}"
}

# start_at_main_menu BINARY SOURCE_DIR: starts the program in a scratch copy of the demo
# sets and gets past the title screens and the note with a key each, to the main menu.
start_at_main_menu() {
  local binary work="$E2E_TMP/work"
  binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  mkdir -p "$work"
  cp "$2"/data/demo/* "$work"/
  e2e_start "$work" "'$binary'"
  for _ in 1 2 3 4 5; do
    capture | grep -qF "* * *  VARNESK  * * *" && break
    send_keys Space
    sleep 0.5
  done
  wait_for_text "* * *  VARNESK  * * *" 10
}

# quit_from_main_menu: Quit, the closing screen left with a key; the program must end
# with status 0 and give the terminal back (no alternate screen, no mouse tracking).
quit_from_main_menu() {
  send_keys End Enter
  wait_for_text "Free software for the text screen" 5
  send_keys Space
  expect_eq "exit status" 0 "$(wait_for_exit 10)"
  expect_eq "alternate screen after exit" 0 "$(pane_flag alternate_on)"
  expect_eq "mouse tracking after exit" 0 "$(pane_flag mouse_any_flag)"
}
