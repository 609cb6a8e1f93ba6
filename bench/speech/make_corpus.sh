#!/usr/bin/env bash
# Makes the speech corpus of the intelligibility benchmark: single words and sentences,
# each spoken by several synthetic speakers (espeak-ng and flite voices, at two rates),
# trimmed of the silence around them and made 16-bit mono, as the phrase library's clips
# are. Writes DIR/<speaker>-<n>.wav and DIR/corpus.tsv (file, kind, text per line).
#   bench/speech/make_corpus.sh DIR [short]
# "short" makes the few clips of the quick check that ./test runs.
set -euo pipefail

out=${1:?usage: make_corpus.sh DIR [short]}
size=${2:-full}

words=(
  zero one two three four five six seven eight nine ten eleven twelve twenty thirty
  forty fifty hundred yes no right wrong correct score question answer excellent perfect
  welcome goodbye hello again first second third next
)
# Quiz feedback, and sentences from the Harvard lists of phonetically balanced speech.
sentences=(
  "you scored seven out of ten"
  "the answer is forty two"
  "well done that is the right answer"
  "please try again"
  "your score is ninety percent"
  "the birch canoe slid on the smooth planks"
  "glue the sheet to the dark blue background"
  "it is easy to tell the depth of a well"
  "these days a chicken leg is a rare dish"
  "rice is often served in round bowls"
  "the juice of lemons makes fine punch"
  "the box was thrown beside the parked truck"
)
# speaker name, then the command that speaks "$text" into "$raw".
speakers=(
  "espeak-us-140|espeak-ng -v en-us -s 140 -w \"\$raw\" \"\$text\""
  "espeak-us-180|espeak-ng -v en-us -s 180 -w \"\$raw\" \"\$text\""
  "espeak-f3-140|espeak-ng -v en-us+f3 -s 140 -w \"\$raw\" \"\$text\""
  "espeak-f3-180|espeak-ng -v en-us+f3 -s 180 -w \"\$raw\" \"\$text\""
  "espeak-rp-160|espeak-ng -v en-gb-x-rp+m3 -s 160 -w \"\$raw\" \"\$text\""
  "flite-slt|flite -voice slt -t \"\$text\" -o \"\$raw\""
  "flite-rms|flite -voice rms -t \"\$text\" -o \"\$raw\""
  "flite-awb|flite -voice awb -t \"\$text\" -o \"\$raw\""
  "flite-kal16|flite -voice kal16 -t \"\$text\" -o \"\$raw\""
  "flite-slt-fast|flite -voice slt --setf duration_stretch=0.8 -t \"\$text\" -o \"\$raw\""
)
if [ "$size" = short ]; then
  words=(seven hello correct)
  sentences=("you scored seven out of ten" "the birch canoe slid on the smooth planks")
  speakers=("${speakers[0]}" "${speakers[5]}")
fi

for tool in espeak-ng flite sox; do
  command -v "$tool" >/dev/null || { echo "make_corpus: $tool is not available" >&2; exit 1; }
done
mkdir -p "$out"
raw=$(mktemp --suffix=.wav)
trap 'rm -f "$raw"' EXIT
: > "$out/corpus.tsv"
for entry in "${speakers[@]}"; do
  speaker=${entry%%|*}
  speak=${entry#*|}
  n=0
  for kind in word sentence; do
    if [ $kind = word ]; then texts=("${words[@]}"); else texts=("${sentences[@]}"); fi
    for text in "${texts[@]}"; do
      name=$speaker-$((n += 1))
      eval "$speak"
      # Silence trimmed at both ends (the reverse trims the tail); norm: full level.
      sox -D "$raw" -b 16 -c 1 "$out/$name.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -1
      printf '%s\t%s\t%s\n' "$name.wav" "$kind" "$text" >> "$out/corpus.tsv"
    done
  done
done
