#!/usr/bin/env bash
# A program that may be run but not read (mode 0711, started by another user) is whole:
# it passes its self-check, reaches the main menu and speaks its farewell, all from the
# clip it carries in memory. Needs root to start it as another user; skipped otherwise.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"

if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "SKIP: starting the program as another user needs root and setpriv"
  exit 0
fi
binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
other_user=65534  # nobody

# The other user may pass through the scratch folder and use a folder of its own there.
chmod 0711 "$E2E_TMP"
shared="$E2E_TMP/shared"
mkdir -m 0777 "$shared" "$shared/work"
cp "$2"/data/demo/* "$shared/work"/
chmod 0666 "$shared"/work/*
program="$shared/ovanedit"
cp "$binary" "$program"
chmod 0711 "$program"
setpriv --reuid=$other_user --regid=$other_user --clear-groups cat "$program" >/dev/null 2>&1 \
  && fail "the other user can read the program, so this test proves nothing"

capture_wav="$shared/exit.wav"
e2e_start "$E2E_TMP" "setpriv --reuid=$other_user --regid=$other_user --clear-groups env OVANTER_AUDIO=wav:$capture_wav '$program' '$shared/work'"
skip_title_screens
quit_program
loud="$(sound_at_end "$capture_wav" 2)"
((loud > 2000)) || fail "the farewell clip was not heard at the end ($loud loud samples in the last 2 s)"
echo "PASS: an execute-only program starts for another user and speaks its farewell"
