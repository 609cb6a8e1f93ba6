#!/usr/bin/env bash
# A full disk while a question is added: F10 is told that the question could not be
# saved, the set's file is as it was, and the typed question is still in the form after
# the message; once there is room again, F10 saves it and the quiz is published whole.
# The disk is a small tmpfs filled up where one can be mounted, else a file-size limit
# that is lifted again. On the tmpfs made read-only, the set is refused for editing with a
# message and still plays.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"

full_disk="${OVANTER_E2E_FULL_DISK:-tmpfs}"
if [ "$full_disk" = tmpfs ] && ! mount -t tmpfs -o size=64k,mode=0755 ovanter-e2e "$work" 2>/dev/null; then
  full_disk=ulimit
fi
if [ "$full_disk" = tmpfs ]; then
  trap 'e2e_tmux kill-server >/dev/null 2>&1; umount -l "$work"; e2e_cleanup' EXIT
fi

# CAPITALS of 27 questions: 4,017 bytes, so that a 28th question needs more than the
# 4,096 bytes of one page (tmpfs) or of the limit.
cp "$2/data/demo/CAPITALS.QRC" "$work/"
tail -c 309 "$work/CAPITALS.QRC" >>"$work/CAPITALS.QRC"
expect_eq "source of 27 questions" 4017 "$(stat -c %s "$work/CAPITALS.QRC")"
cp "$work/CAPITALS.QRC" "$E2E_TMP/before.QRC"

if [ "$full_disk" = tmpfs ]; then
  e2e_start "$work" "'$binary'"
else
  e2e_start "$work" "(echo \$BASHPID >'$E2E_TMP/pid'; ulimit -S -f 4; exec '$binary')"
fi
reach_main_menu
open_set_editor CAPITALS
pass_quiz_header_stages 27
[ "$full_disk" = tmpfs ] && { dd if=/dev/zero of="$work/filler" bs=4k 2>/dev/null; true; }

type_quiz_question Norway Oslo
wait_for_text "CAPITALS.QRC could not be saved:" 5
wait_for_text "Press F10 to save it again, or Esc to leave it." 2
cmp -s "$E2E_TMP/before.QRC" "$work/CAPITALS.QRC" || fail "the set's file changed"
send_keys Enter
wait_for_gone "could not be saved" 5
screen="$(capture)"
expect_eq "question kept" "Norway" "$(text_at "$screen" 10 19 50)"
expect_eq "answer kept" "Oslo" "$(text_at "$screen" 14 19 50)"

# Room again.
if [ "$full_disk" = tmpfs ]; then
  rm "$work/filler"
else
  prlimit --pid "$(cat "$E2E_TMP/pid")" --fsize=unlimited:unlimited || fail "the limit could not be lifted"
fi
send_keys F10
wait_for_text "contains 28 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 5
expect_last_quiz_question "$work" 4120 Norway Oslo

if [ "$full_disk" = tmpfs ] && mount -o remount,ro "$work"; then
  open_set_editor CAPITALS
  wait_for_text "CAPITALS.QRC cannot be edited here: the folder is read-only" 5
  send_keys Enter
  wait_for_text "View a Quiz" 5
  send_keys Right Enter
  wait_for_text "Files" 5
  send_keys Enter
  wait_for_text "contains 28 question(s)." 5
  send_keys q
  wait_for_text "View a Quiz" 5
fi
quit_program
echo "PASS ($full_disk)"
