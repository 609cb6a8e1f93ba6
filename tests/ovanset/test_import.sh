#!/usr/bin/env bash
# ovanset import: a teacher's GIFT bank becomes three sets with a report of what did not
# fit; names, headers, existing sets, several banks and broken banks.
# Arguments: the ovanset binary, the source dir.
source "$(dirname "$0")/lib.sh"
bank="$SOURCE_DIR/tests/banks/data/solar_system.gift"

# The teacher's bank: three sets, each as source and play file; the report on stderr.
cp "$bank" .
run import solar_system.gift --into sets --title "The Solar System" --author "K. Ashworth"
expect_status 1
expect_eq "sets written" "solar_system.QRC, solar_system.qiz: a quiz of 23 questions
solar_system.trc, solar_system.tst: a test of 19 questions
solar_system.mrc, solar_system.MLT: a multiple-choice test of 31 questions" "$out"
expect_in "$err" "solar_system.gift:36: changed: 5 wrong answers, the first 4 kept"
expect_in "$err" "solar_system.gift:262: left out: an essay question"
expect_eq "summary" "73 questions: 31 multiple choice, 19 typed answer, 23 matching pairs; 5 left out, 13 changed" \
  "$(tail -n 1 <<<"$err")"
expect_files sets "solar_system.MLT solar_system.QRC solar_system.mrc solar_system.qiz solar_system.trc solar_system.tst"
run show sets/solar_system.tst
expect_in "$out" "Title: The Solar System"
expect_in "$out" "Author: K. Ashworth"
expect_in "$out" "Review before playing: offered"

# A set of that name is there: nothing is written without --replace.
before="$(md5sum sets/*)"
run import solar_system.gift --into sets
expect_status 2
expect_in "$err" "sets/solar_system.QRC is there already: --replace writes over it"
expect_eq "sets untouched" "$before" "$(md5sum sets/*)"
# A set open in an editor (which holds a lock on its source) is not written, nor any other.
before="$(md5sum sets/*)"
flock -n sets/solar_system.mrc "$OVANSET" import solar_system.gift --into sets --replace </dev/null >"$WORK/.out" 2>"$WORK/.err"
status=$?; err="$(cat "$WORK/.err")"
expect_status 2
expect_in "$err" "ovanset: solar_system is being edited in another window"
expect_eq "sets untouched" "$before" "$(md5sum sets/*)"
run import solar_system.gift --into sets --replace --title "Planets"
expect_status 1
run show sets/solar_system.qiz
expect_in "$out" "Title: Planets"
expect_files sets "solar_system.MLT solar_system.QRC solar_system.mrc solar_system.qiz solar_system.trc solar_system.tst"

# The name of the sets: the bank's name without its extension (dots made "_"), or --name;
# banks of one name make one family of sets; the default title is the name.
printf 'Which? {=a ~b}\n' > 'my.first bank.gift'
printf 'question,answer\nFrance,Paris\nItaly,Rome\n' > capitals.csv
printf 'Q?\nA. yes\nB. no\nANSWER: A\n' > yes.aiken
run import 'my.first bank.gift' capitals.csv yes.aiken --into named
expect_status 0
expect_files named "capitals.QRC capitals.qiz my_first bank.MLT my_first bank.mrc yes.MLT yes.mrc"
expect_eq "summary" "4 questions: 2 multiple choice, 0 typed answer, 2 matching pairs; 0 left out, 0 changed" "$err"
run show named/capitals.qiz
expect_in "$out" "Title: capitals"
run import 'my.first bank.gift' yes.aiken --into merged --name both
expect_status 0
run list merged
expect_eq "list" "SET   KIND                  QUESTIONS  TITLE
both  multiple-choice test          2  both" "$out"

# More than a hundred questions of a kind go on in BASE2.
for i in $(seq 1 150); do printf 'Question %s? {=right ~wrong}\n\n' "$i"; done > many.gift
run import many.gift --into many
expect_status 0
expect_files many "many.MLT many.mrc many2.MLT many2.mrc"
run list many
expect_in "$out" "many   multiple-choice test        100  many"
expect_in "$out" "many2  multiple-choice test         50  many"

# Two banks that would write the same set: many2 goes on from many, and is a bank too.
mkdir -p a && cp yes.aiken many2.aiken
run import many.gift many2.aiken --into clash
expect_status 2
expect_in "$err" "two banks would both be written as many2.mrc: give them names of their own with --name"
[ -e clash ] && fail "sets were written for a clash of names"

# Usage errors and banks that cannot be read: exit 2, nothing written.
check_refused() {
  local message="$1"; shift
  run "$@"
  expect_status 2
  expect_in "$err" "$message"
  [ -e refused ] && fail "something was written for: $*"
  return 0
}
check_refused "import: name a bank to import" import --into refused
check_refused "missing.gift could not be opened: it is not there" import missing.gift --into refused
check_refused "a is a folder, not a file" import a --into refused
check_refused "unknown option --colour" import yes.aiken --colour --into refused
check_refused "--from: gift, aiken or csv" import yes.aiken --from xml --into refused
check_refused "--title: at most 40 characters" import yes.aiken --title "$(printf 'x%.0s' $(seq 41))" --into refused
check_refused "--author: characters that code page 437 lacks: €" import yes.aiken --author "5 €" --into refused
check_refused "--name: a set's name holds no" import yes.aiken --name ../evil --into refused
check_refused "--into needs a value" import yes.aiken --into
printf 'just some notes\nand more\n' > notes.dat
check_refused "cannot tell the format of notes.dat: name it with --from gift, aiken or csv" import notes.dat --into refused
printf 'question,answer\nSay "hi",x\n' > broken.csv
check_refused "cannot read broken.csv:2: a quote out of place" import broken.csv --into refused
printf 'front,back\na,b\n' > anki.csv
check_refused "cannot read anki.csv:1: the header row names no question column" import anki.csv --into refused

# --from reads a bank whatever its name says.
cp yes.aiken yes.gift
run import yes.gift --from aiken --into from
expect_status 0
expect_files from "yes.MLT yes.mrc"

# A bank with nothing to import, and one whose every question is left out.
: > empty.gift
run import empty.gift --into nothing
expect_status 1
expect_in "$err" "no question to import"
printf 'Write an essay. {}\n' > essay.gift
run import essay.gift --into nothing
expect_status 1
expect_in "$err" "essay.gift:1: left out: an essay question"
[ -e nothing ] && fail "sets were written for banks without questions"

# A bank in Latin-1 with Windows line ends is read and said to be.
printf 'Caf\xe9? {=\xe9t\xe9 ~hiver}\r\n' > latin1.gift
run import latin1.gift --into latin1
expect_status 0
expect_in "$err" "latin1.gift: not UTF-8: read as Latin-1 (Windows-1252)"
run show latin1/latin1.MLT
expect_in "$out" "1. Café?"
expect_in "$out" "Right: été"

# A bank's name is shown with its control characters escaped.
cp yes.aiken $'evil\e]0;title\a.aiken'
run import $'evil\e]0;title\a.aiken' --name evil --into evil
expect_status 0
printf 'Essay? {}\n' > $'evil\e[31m.gift'
run import $'evil\e[31m.gift' --name red --into evil
expect_in "$err" 'evil\x1b[31m.gift:1: left out: an essay question'
echo "PASS: ovanset import"
