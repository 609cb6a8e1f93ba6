#!/usr/bin/env bash
# ovanset export, show and list: the demo sets written as GIFT, Aiken and CSV, to standard
# output or a file; what a format cannot hold is told; the written banks import again as
# the same sets.
# Arguments: the ovanset binary, the source dir.
source "$(dirname "$0")/lib.sh"
cp "$SOURCE_DIR"/data/demo/* .

# Every set in every format that holds it, and back: the questions are the same.
questions() { "$OVANSET" show "$1" | sed -n '/^1\. /,$p'; }
for set in CAPITALS.qiz WORLD.tst SCIENCE.MLT CAPITALS.QRC WORLD.trc SCIENCE.mrc; do
  for format in gift csv aiken; do
    run export "$set" --to "$format" -o "back.$format"
    if [ "$format" = aiken ] && [ "${set%%.*}" != SCIENCE ]; then
      expect_status 2
      expect_in "$err" "Aiken holds only multiple-choice questions: $set is a"
      continue
    fi
    [ "$format" = aiken ] && expect_status 1 || expect_status 0
    run import "back.$format" --into "back-$set-$format"
    expect_status 0
    for played in "back-$set-$format"/*.qiz "back-$set-$format"/*.tst "back-$set-$format"/*.MLT; do
      [ -f "$played" ] || continue
      ext="${played##*.}"
      original="$(ls "${set%%.*}".* | grep -i "\.$ext\$")"
      if [ "$format" = aiken ]; then
        expect_eq "$set through $format" "$(questions "$original" | grep -v '^   Review\|^     ')" "$(questions "$played")"
      else
        expect_eq "$set through $format" "$(questions "$original")" "$(questions "$played")"
      fi
    done
  done
done

# Written to standard output by default, as GIFT; the format follows -o's extension.
run export WORLD.tst
expect_status 0
expect_in "$out" "// World Geography, by Ovanter Demo"
expect_in "$out" "::Mount Everest::What is the highest mountain on Earth, measured from\\nsea level? {"
run export CAPITALS.qiz -o capitals.csv
expect_status 0
expect_eq "csv header" "question,answer" "$(head -n 1 capitals.csv)"
expect_eq "csv rows" 25 "$(wc -l <capitals.csv)"

# What Aiken cannot hold is told, question by question.
run export SCIENCE.MLT --to aiken
expect_status 1
expect_in "$err" "ovanset: SCIENCE.MLT: question 1: the review key and text not kept: Aiken has no place for them"
expect_in "$out" "ANSWER: A"

# An output file is replaced whole; a folder or a device is never written over.
echo old > out.gift
run export SCIENCE.MLT -o out.gift
expect_status 0
expect_in "$(head -n 1 out.gift)" "// General Science"
mkdir folder
run export SCIENCE.MLT -o folder
expect_status 2
expect_in "$err" "folder is a folder, not a file"
run export SCIENCE.MLT -o /dev/null
expect_status 2
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# Files that are no sets, or cannot be read.
run export notes.txt
expect_status 2
expect_in "$err" "not a set file: notes.txt"
run export missing.qiz
expect_status 2
expect_in "$err" "missing.qiz could not be opened: it is not there"
head -c 37 CAPITALS.qiz > short.qiz
run show short.qiz
expect_status 2
expect_in "$err" "short.qiz is too short to be a quiz (37 bytes; a quiz has at least 1,236)"
run export WORLD.tst --to pdf
expect_status 2
expect_in "$err" "--to: gift, aiken or csv"

# show: the whole set, readably.
run show capitals.QIZ
expect_status 0
expect_in "$out" "capitals.QIZ: a quiz of 24 questions"
expect_in "$out" "Title: Capitals of Europe"

# list: each set with its kind, playable questions and title; a source never published.
printf 'Which? {=a ~b}\n' > draft.gift
"$OVANSET" import draft.gift --into drafts >/dev/null 2>&1
rm drafts/draft.MLT
cp drafts/draft.mrc .
run list
expect_status 0
expect_eq "list" "SET       KIND                  QUESTIONS  TITLE
CAPITALS  quiz                         24  Capitals of Europe
draft     multiple-choice test          1  draft (not yet published)
SCIENCE   multiple-choice test         22  General Science
short     quiz                             short.qiz is too short to be a quiz (37 bytes; a quiz has at least 1,236)
WORLD     test                         24  World Geography" "$out"
run list missing-folder
expect_status 2
mkdir empty
run list empty
expect_status 0
expect_in "$err" "no sets in empty"

# The command line as a whole.
run
expect_status 2
expect_in "$err" "usage: ovanset import BANK..."
run frobnicate
expect_status 2
expect_in "$err" "unknown command frobnicate"
run --help
expect_status 0
expect_in "$out" "ovanset export SET [--to gift|aiken|csv] [-o FILE]"
run export --help
expect_status 0
expect_eq "command help" "usage: ovanset export SET [--to gift|aiken|csv] [-o FILE]" "$out"
run --version
expect_status 0
expect_in "$out" "GPL-3.0-or-later"
echo "PASS: ovanset export, show and list"
