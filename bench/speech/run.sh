#!/usr/bin/env bash
# The speech intelligibility benchmark: makes the corpus (once), codes every clip with each
# encoder given, plays the clips through the speaker as OVANTER_AUDIO=wav: captures them,
# and prints the table of score.py (STOI and pocketsphinx, with the reference rows).
#   bench/speech/run.sh [--short] [WORK_DIR] [NAME=ENCODER]...
# ENCODER is any command that takes RECORDING.wav CLIP.voi, as ovanvoice does; the default
# is build/release/ovanvoice. --short is the quick check of ./test: a few clips, STOI only,
# failing when the median falls below a floor that only a broken encoder reaches.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/bench/speech
short=
if [ "${1:-}" = --short ]; then short=1; shift; fi
work=${1:-$root/build/speech-bench}
shift || true
encoders=("$@")
build=${BUILD_DIR:-$root/build/release}
((${#encoders[@]})) || encoders=("ovanvoice=$build/ovanvoice")
capture=$build/capture_clips
# The floor of the quick check: a working encoder scores about 0.9, a silent or
# garbled one below 0.5.
min_stoi=0.6

corpus=$work/corpus${short:+-short}
[ -s "$corpus/corpus.tsv" ] || "$here/make_corpus.sh" "$corpus" ${short:+short}
systems=()
for entry in "${encoders[@]}"; do
  name=${entry%%=*}
  encoder=${entry#*=}
  clips=$work/$name/clips
  captures=$work/$name/captures${short:+-short}
  mkdir -p "$clips" "$captures"
  read -r -a command <<<"$encoder"
  pairs=()
  while IFS=$'\t' read -r file _ _; do
    "${command[@]}" "$corpus/$file" "$clips/${file%.wav}.voi"
    pairs+=("$clips/${file%.wav}.voi" "$captures/$file")
  done < "$corpus/corpus.tsv"
  "$capture" "${pairs[@]}"
  systems+=("$name=$captures")
done
if [ -n "$short" ]; then
  /usr/bin/python3 "$here/score.py" --short --min-stoi "$min_stoi" "$corpus" "${systems[@]}"
else
  nice -n 10 /usr/bin/python3 "$here/score.py" "$corpus" "${systems[@]}"
fi
