#!/usr/bin/env bash
# Makes the voice editor's phrase library, data/xmplvoi.lib and its index data/xmplvoi.ndx,
# from synthetic speech: espeak-ng speaks each phrase, sox trims the silence around it and
# makes it 16-bit mono, and ovanvoice turns it into one-bit samples. The clips lie one
# after the other in xmplvoi.lib; xmplvoi.ndx holds a 72-byte record per clip: its name
# (a length byte, then the characters, in 64 bytes), then its offset and its length in
# bytes, each a little-endian signed 32-bit number. The two files are committed, so
# building the program needs none of these tools.
# Usage: tools/make_phrase_library.sh [OVANVOICE]   (default: build/release/ovanvoice)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
ovanvoice=${1:-$root/build/release/ovanvoice}

# The clips, in the order they are listed; each is named as it is spoken.
phrases=(
  zero one two three four five six seven eight nine ten
  eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty
  thirty forty fifty sixty seventy eighty ninety "one hundred"
  percent "out of" points questions "you scored" "your score is" "you got" "right" "answers"
  "correct" "wrong" "incorrect" "that's right" "not quite" "the answer is"
  "well done" "excellent" "very good" "great job" "perfect score" "brilliant" "fantastic"
  "outstanding" "superb" "bravo" "nice work" "well played" "congratulations"
  "good try" "try again" "please try again" "almost" "keep going" "keep practising"
  "better luck next time" "one more time" "you passed" "you did not pass"
  "hello" "welcome" "good morning" "good afternoon" "good luck" "let's begin" "your turn"
  "listen carefully" "choose an answer" "question" "next question" "last question"
  "first" "second" "third" "seconds" "minutes" "time is up"
  "yes" "no" "and" "of" "the end" "thank you" "see you soon" "goodbye"
)

for tool in espeak-ng sox python3 "$ovanvoice"; do
  command -v "$tool" >/dev/null || { echo "make_phrase_library: $tool is not available" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: > "$work/names"
for i in "${!phrases[@]}"; do
  phrase=${phrases[$i]}
  espeak-ng -v en -s 150 -w "$work/speech.wav" "$phrase"
  # -D: no dither (the modulator adds its own noise shaping); silence trimmed at both
  # ends (the reverse trims the tail); norm: full level.
  sox -D "$work/speech.wav" -b 16 -c 1 "$work/prepared.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -1
  "$ovanvoice" "$work/prepared.wav" "$work/clip$i.voi"
  printf '%s\n' "$phrase" >> "$work/names"
done

python3 - "$work" "$root/data" <<'PY'
import os, struct, sys
work, data = sys.argv[1], sys.argv[2]
names = open(os.path.join(work, "names")).read().splitlines()
library, index = bytearray(), bytearray()
for i, name in enumerate(names):
    clip = open(os.path.join(work, f"clip{i}.voi"), "rb").read()
    encoded = name.encode("ascii")
    index += bytes([len(encoded)]) + encoded.ljust(63, b"\0")
    index += struct.pack("<ii", len(library), len(clip))
    library += clip
open(os.path.join(data, "xmplvoi.lib"), "wb").write(library)
open(os.path.join(data, "xmplvoi.ndx"), "wb").write(index)
print(f"made {data}/xmplvoi.lib ({len(library)} bytes, {len(names)} clips) and xmplvoi.ndx ({len(index)} bytes)")
PY
