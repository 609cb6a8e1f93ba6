#!/usr/bin/env bash
# A folder shared with someone who plants links, as an attacker would, at every name the
# program once used for its temporary files, and links a set to a file of the victim's:
# creating a quiz, editing and leaving a quiz (compaction and publishing), saving a tune
# and saving a voice phrase write nothing through them, and the set that is a link is
# refused with a message. Every victim stays byte for byte as it was, and every file the
# program writes is a file of its own, not a link.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
home="$E2E_TMP/home"
mkdir -p "$work" "$home" "$E2E_TMP/copies"
cp "$2/data/demo/CAPITALS.QRC" "$work/"
cp "$2/data/demo/CAPITALS.QRC" "$home/linked.QRC"
for victim in notes.txt v2.txt tune.txt voice.txt; do head -c 3000 /dev/urandom >"$home/$victim"; done
cp "$home"/* "$E2E_TMP/copies/"

ln -s "$home/notes.txt" "$work/NEWQ.tmp"
ln -s "$home/v2.txt" "$work/CAPITALS.tmp"
ln -s "$home/tune.txt" "$work/.TUNE.MUS.partial"
ln -s "$home/voice.txt" "$work/.PAIR.voi.partial"
ln -s "$home/linked.QRC" "$work/LINKED.QRC"

# A phrase library of one clip.
head -c 300 /dev/zero | tr '\0' 'A' >"$work/xmplvoi.lib"
{
  printf '\x05alpha'
  head -c 58 /dev/zero
  printf '\x00\x00\x00\x00\x2c\x01\x00\x00'
} >"$work/xmplvoi.ndx"

# expect_whole VICTIM: the victim's bytes are what they were.
expect_whole() { cmp -s "$E2E_TMP/copies/$1" "$home/$1" || fail "$1 was written through a link"; }

e2e_start "$work" "'$binary'"
reach_main_menu

# A new quiz, left on its first screen.
open_set_editor NEWQ
wait_for_text "Final Score Comments" 5
send_keys q
wait_for_text "View a Quiz" 5
expect_whole notes.txt

# CAPITALS through its header screens and left: compacted and published.
open_set_editor CAPITALS
pass_quiz_header_stages 24
send_keys q
wait_for_text "View a Quiz" 5
expect_whole v2.txt

# The set that is a link: refused, the menu back.
open_set_editor LINKED
wait_for_text "LINKED.QRC is a link to another file" 5
send_keys Enter
wait_for_gone "LINKED.QRC is a link" 5
wait_for_text "View a Quiz" 5

# A tune saved.
send_keys End Up Enter
wait_for_text "Adding a Music File" 5
send_keys Down Down Enter
wait_for_text "Create a Music File" 5
send_keys Enter
wait_for_text "Enter name of MUSIC file:" 5
send_text "TUNE"
send_keys Enter
wait_for_text "Tempo (40 - 240) :" 5
send_keys Enter Enter Enter
send_text "cde"
send_keys F10
wait_for_text "Abandon" 5
send_keys Down Enter
wait_for_text "Create a Music File" 5
send_keys Escape
wait_for_text "Adding a Music File" 5
expect_whole tune.txt

# A phrase saved.
send_keys Up Enter
wait_for_text "Create a Voice File" 5
send_keys Enter
wait_for_text "alpha" 5
send_keys Enter
wait_for_text "Test Sound" 5
send_keys Down Down Enter
wait_for_text "Your phrase" 5
send_keys Down Down Down Down Enter
wait_for_text "Enter name of VOICE file:" 5
send_text "PAIR"
send_keys Enter
wait_for_gone "Your phrase" 5
leave_voice_editor

expect_whole voice.txt
expect_whole linked.QRC
for made in NEWQ.QRC CAPITALS.QRC CAPITALS.qiz TUNE.MUS PAIR.voi; do
  [ -f "$work/$made" ] && [ ! -L "$work/$made" ] || fail "$made is not a file of its own"
done
expect_eq "new quiz" 1236 "$(stat -c %s "$work/NEWQ.QRC")"
expect_eq "tune" "T120SNO4CDE" "$(tr -d '\r' <"$work/TUNE.MUS")"
expect_eq "phrase" 300 "$(stat -c %s "$work/PAIR.voi")"
[ -L "$work/LINKED.QRC" ] || fail "the linked set was replaced"
echo "PASS: nothing written through a planted link"
