#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, with clang) and fuzzes each of them for
# a few seconds, starting from its seed corpus. New inputs go to a scratch directory; an
# input that crashes a target is kept as build/fuzz/crash-* (leak-*, timeout-*, ...) for
# reproducing it.
#
#   fuzz/run_fuzz_targets.sh [SECONDS]      (default 10 per target)
#
# Exits 0 when every target ran clean, 1 when any of them found a crash, a leak, a trap of
# its own checks, undefined behaviour or a timeout (or the build failed), and 77 (skipped)
# only when clang++ is not installed.
set -euo pipefail
seconds="${1:-10}"
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: the fuzz targets are not run"
  exit 77
fi
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz --target fuzz_targets -j2 || exit 1

scratch="$(mktemp -d "${TMPDIR:-/tmp}/ovanter-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
ran=0
failed=()
for target in build/fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$scratch/$name"
  # A target's own seeds sit in fuzz/corpus_<what it reads>; the set reader's in fuzz/corpus.
  corpus="fuzz/corpus_${name#fuzz_}"
  [ -d "$corpus" ] || corpus=fuzz/corpus
  echo "== $name for ${seconds}s"
  # libFuzzer's own exit code for a finding is 77, the code of a skipped test: a finding
  # exits 1 instead, and whatever a target exits with, only 0 counts as clean.
  status=0
  "$target" -max_total_time="$seconds" -print_final_stats=1 -error_exitcode=1 \
    -artifact_prefix=build/fuzz/ "$scratch/$name" "$corpus" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name exited with status $status"
    failed+=("$name")
  fi
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "no fuzz target was built"; exit 1; }
if ((${#failed[@]})); then
  echo "FAIL: ${failed[*]} (the inputs are kept in build/fuzz/)"
  exit 1
fi
echo "PASS: $ran fuzz targets ran clean"
