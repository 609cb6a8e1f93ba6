# Helpers for the command-line tests of ovanset: each test runs the binary it is given in
# a scratch directory and checks its output, its exit status and the files it leaves.
#
#   source "$(dirname "$0")/lib.sh"      # then: $OVANSET, $SOURCE_DIR, $WORK
#   run import bank.gift --into sets      # sets $status, $out (stdout), $err (stderr)
#   expect_status 1
#   expect_in "$err" "left out: an essay question"

set -uo pipefail

OVANSET="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
SOURCE_DIR="$(cd "$2" && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/ovanset-test.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  echo "--- stdout ---" >&2; printf '%s\n' "${out:-}" >&2
  echo "--- stderr ---" >&2; printf '%s\n' "${err:-}" >&2
  exit 1
}

# run ARGS...: runs ovanset with no input, keeping its exit status, stdout and stderr.
run() {
  "$OVANSET" "$@" </dev/null >"$WORK/.out" 2>"$WORK/.err"
  status=$?
  out="$(cat "$WORK/.out")"
  err="$(cat "$WORK/.err")"
}

expect_status() { [ "$status" = "$1" ] || fail "exit status: expected $1, got $status"; }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"; }
expect_in() { grep -qF -- "$2" <<<"$1" || fail "missing: $2"; }
expect_not_in() { grep -qF -- "$2" <<<"$1" && fail "unexpected: $2"; return 0; }
expect_files() {
  local dir="$1" expected="$2" actual
  actual="$(cd "$dir" && ls | tr '\n' ' ')"
  expect_eq "files in $dir" "$expected" "${actual% }"
}
