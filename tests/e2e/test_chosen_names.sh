#!/usr/bin/env bash
# The editors' chooser in a real terminal opens the very file chosen, whatever its name:
# "my.set.QRC" (beside "my.QRC"), "ab  .QRC" (beside "ab.QRC"), "x\y.QRC" (beside
# "y.QRC") and "dup.qrc" (beside "DUP.QRC"). Each is chosen from the list, shows its own
# comment on the header screen, and on Quit is published under its own name; the sets
# beside it stay byte for byte as they were. Then typed names: "*" and "ut?" are refused
# with a message and the prompt asks again; "  CAFé  " makes "CAFé.QRC" in UTF-8, and
# "koło" (a letter code page 437 lacks) "koło.QRC".
# Arguments: the ovanedit binary (make_comment_quiz is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
helpers="$(dirname "$binary")"
work="$E2E_TMP/work"
mkdir -p "$work"

# make_source FILE MARK: a two-question quiz source named FILE whose first comment is MARK.
make_source() {
  "$helpers/make_comment_quiz" "$work" MADE "0=$2" || fail "could not write $1"
  mv "$work/MADE.qiz" "$work/$1"
}

chosen=("my.set.QRC" "ab  .QRC" 'x\y.QRC' "dup.qrc")
beside=("my.QRC" "ab.QRC" "y.QRC" "DUP.QRC")
for i in "${!chosen[@]}"; do
  make_source "${chosen[$i]}" "chosen $i"
  make_source "${beside[$i]}" "beside $i"
done
declare -A sum_before
for name in "${beside[@]}"; do sum_before[$name]="$(md5sum <"$work/$name")"; done

# choose_source FILE: from the main menu, "Create/Edit a Quiz", Enter for the list, and
# the list's entry of FILE (the list is in directory order).
choose_source() {
  local index
  index="$(ls -U "$work" | grep -i '\.qrc$' | grep -nxF -- "$1" | cut -d: -f1)"
  [ -n "$index" ] || fail "$1 is not in the folder"
  send_keys Enter
  wait_for_text "Enter filename :" 5
  send_keys Enter
  wait_for_text "Files" 5
  local i
  for ((i = 1; i < index; i++)); do send_keys Down; done
  send_keys Enter
}

e2e_start "$work" "'$binary'"
reach_main_menu
for i in "${!chosen[@]}"; do
  choose_source "${chosen[$i]}"
  wait_for_text "Final Score Comments" 5
  [ "$(text_at "$(capture)" 8 36 40)" = "chosen $i" ] || fail "choosing ${chosen[$i]} opened another set"
  send_keys c c
  wait_for_text "contains 2 question(s)." 5
  send_keys q
  wait_for_text "View a Quiz" 10
done

# --- typed names --------------------------------------------------------------------------
send_keys Enter
wait_for_text "Enter filename :" 5
for refused in '*' 'ut?'; do
  send_text "$refused"
  send_keys Enter
  wait_for_text "No * or ? in a file name, please." 5
  capture | grep -qF "Enter filename :" || fail "the prompt did not ask again after '$refused'"
  send_keys Home DC DC DC
done
send_text "  CAFé  "
send_keys Enter
wait_for_text "Final Score Comments" 5
send_keys q
wait_for_text "View a Quiz" 10
# A letter code page 437 lacks is kept too; the field shows it as "?".
send_keys Enter
wait_for_text "Enter filename :" 5
send_text "koło"
wait_for_text "ko?o" 5
send_keys Enter
wait_for_text "Final Score Comments" 5
send_keys q
wait_for_text "View a Quiz" 10
quit_program

for i in "${!chosen[@]}"; do
  play="${chosen[$i]%.*}.qiz"
  [ -f "$work/$play" ] || fail "no play file $play for ${chosen[$i]}"
done
for name in "${beside[@]}"; do
  [ "$(md5sum <"$work/$name")" = "${sum_before[$name]}" ] || fail "$name changed"
done
for name in my.qiz ab.qiz y.qiz; do
  [ ! -e "$work/$name" ] || fail "$name was published from a set not chosen"
done
[ -f "$work/CAFé.QRC" ] || fail "CAFé.QRC not made: $(ls "$work")"
[ -f "$work/koło.QRC" ] || fail "koło.QRC not made: $(ls "$work")"
ls "$work" | grep -q '[*?]' && fail "a file with a wildcard in its name: $(ls "$work")"
echo "PASS: the editors opened the very files chosen, and typed names were made safe"
