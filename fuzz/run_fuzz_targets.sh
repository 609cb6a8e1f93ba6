#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, with clang) and fuzzes each of them for
# a few seconds, starting from its seed corpus. New inputs go to a scratch directory; an
# input that crashes a target is kept as build/fuzz/crash-* for reproducing it.
#
#   fuzz/run_fuzz_targets.sh [SECONDS]      (default 10 per target)
#
# Exits 77 (skipped) when clang++ is not installed.
set -euo pipefail
seconds="${1:-10}"
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzz targets are not run"
  exit 77
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_targets -j2

scratch="$(mktemp -d "${TMPDIR:-/tmp}/ovanter-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
ran=0
for target in build/fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$scratch/$name"
  # A target's own seeds sit in fuzz/corpus_<what it reads>; the set reader's in fuzz/corpus.
  corpus="fuzz/corpus_${name#fuzz_}"
  [ -d "$corpus" ] || corpus=fuzz/corpus
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    "$scratch/$name" "$corpus"
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "no fuzz target was built"; exit 1; }
