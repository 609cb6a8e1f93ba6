#!/usr/bin/env bash
# Makes the farewell clip data/farewell.voi (exactly 6,020 bytes, 2.9 s) from synthetic
# speech: espeak-ng speaks, sox trims the leading silence and makes it 16-bit mono, and
# ovanvoice turns it into one-bit samples. The clip is committed, so building the program
# needs none of these tools. The prepared recording is kept as bench/farewell_source.wav, the
# reference the voice benchmarks compare the played clip with.
# Usage: tools/make_farewell.sh [OVANVOICE]   (default: build/release/ovanvoice)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
ovanvoice=${1:-$root/build/release/ovanvoice}
words="Goodbye. Thank you for using Ovanter."

for tool in espeak-ng sox "$ovanvoice"; do
  command -v "$tool" >/dev/null || { echo "make_farewell: $tool is not available" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

espeak-ng -v en -s 165 -w "$work/speech.wav" "$words"
# -D: no dither (the modulator adds its own noise shaping); norm: full level.
sox -D "$work/speech.wav" -b 16 -c 1 "$work/prepared.wav" silence 1 0.01 0.5% norm -1
"$ovanvoice" --bytes 6020 "$work/prepared.wav" "$root/data/farewell.voi"
cp "$work/prepared.wav" "$root/bench/farewell_source.wav"
echo "made $root/data/farewell.voi ($(stat -c %s "$root/data/farewell.voi") bytes)"
