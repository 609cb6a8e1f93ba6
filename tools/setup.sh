#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, in three sizes:
#   tools/setup.sh run    what building and running the program need
#   tools/setup.sh test   that and everything the tests, benchmarks, fuzzing and the
#                         package build need (the default)
#   tools/setup.sh bench  that and the speech recogniser of the speech benchmark
set -euo pipefail

mode="${1:-test}"
run_packages=(build-essential cmake pkg-config libncurses-dev libasound2-dev libsamplerate0-dev libcsv-dev libsqlite3-dev)
# dpkg-dev and file: cpack works out the package's library dependencies with them;
# man-db and lintian: the package test reads the manual pages and checks the package;
# dialog: the start-up benchmark measures its menu beside the program's first screen;
# espeak-ng, flite, sox and Python's numpy and scipy: the speech benchmark's quick check
# speaks its words and scores them; clang-format and clang-tidy: the style checks
# (tools/check_style.sh).
test_packages=(googletest libgtest-dev libbenchmark-dev tmux clang libclang-rt-dev clang-format clang-tidy
               dpkg-dev file man-db lintian dialog espeak-ng flite sox python3-numpy python3-scipy)
bench_packages=(pocketsphinx pocketsphinx-en-us)
case "$mode" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  *) echo "usage: tools/setup.sh [run|test|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
