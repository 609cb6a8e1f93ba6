#!/usr/bin/env bash
# Two instances of the program on one folder, both opening CAPITALS in the editor: the
# second is refused with "CAPITALS is being edited in another window" and comes back to
# its menu with the set unchanged; the first adds a question and saves it, and nothing is
# lost. Players are never held up meanwhile.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
cp "$2/data/demo/CAPITALS.QRC" "$2/data/demo/CAPITALS.qiz" "$work/"
cp "$work/CAPITALS.QRC" "$E2E_TMP/before.QRC"

# in_second_window COMMAND...: runs a helper of lib.sh on the second window's pane.
in_second_window() {
  local first="$E2E_TARGET"
  E2E_TARGET="e2e:second.0"
  "$@"
  E2E_TARGET="$first"
}

e2e_start "$work" "'$binary'"
reach_main_menu
open_set_editor CAPITALS
pass_quiz_header_stages 24

# The second instance, in a window of its own.
e2e_tmux new-window -d -t e2e: -n second -c "$work" \
  "env -i HOME='$E2E_TMP' PATH='$PATH' TERM=screen LANG=C.UTF-8 OVANTER_AUDIO=none '$binary'; sleep 60"
in_second_window reach_main_menu
in_second_window open_set_editor CAPITALS
in_second_window wait_for_text "CAPITALS is being edited in another window" 5
cmp -s "$E2E_TMP/before.QRC" "$work/CAPITALS.QRC" || fail "the refused editor changed the set"
in_second_window send_keys Enter
in_second_window wait_for_gone "being edited in another window" 5
in_second_window wait_for_text "View a Quiz" 5

# The player of the second window is not held up by the editor of the first.
in_second_window send_keys Right Enter
in_second_window wait_for_text "CAPITALS" 5
in_second_window send_keys Enter
in_second_window wait_for_text "contains 24 question(s)." 5
in_second_window send_keys q
in_second_window wait_for_text "View a Quiz" 5

# The first editor goes on and saves.
type_quiz_question Norway Oslo
wait_for_text "contains 25 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5
expect_last_quiz_question "$work" 3811 Norway Oslo

# The set is free again: the second window edits it now.
in_second_window send_keys Left
in_second_window open_set_editor CAPITALS
in_second_window wait_for_text "Final Score Comments" 5
in_second_window send_keys q
in_second_window wait_for_text "View a Quiz" 5
quit_program
echo "PASS: a second editor of one set is refused, the first saves"
