#!/usr/bin/env bash
# ovanvoice from the command line, on what a stranger might hand it: recordings that hold
# no usable sound (a rate of 1 Hz, no frames, 65,535 channels over two frames), a length
# beyond any clip, an output name that is a pipe, a link to a device or a folder, and a
# full disk. Each is refused at once with a message (status 2 for the length, a wrong
# command line; 1 for the rest), and an existing voice file of that name is left byte for
# byte as it was; a good recording then replaces it.
# Arguments: the ovanedit binary (ovanvoice is built beside it), the source dir.
source "$(dirname "$0")/lib.sh"

ovanvoice="$(cd "$(dirname "$1")" && pwd)/ovanvoice"
work="$E2E_TMP/work"
mkdir -p "$work"

# le16 N, le32 N: N as two or four little-endian bytes.
le16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

# pcm_wav FILE RATE CHANNELS BITS DATA_FILE: a PCM WAV file of the data's bytes.
pcm_wav() {
  local bytes block=$(($3 * $4 / 8))
  bytes=$(stat -c %s "$5")
  { printf RIFF; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16
    le16 1; le16 "$3"; le32 "$2"; le32 $(($2 * block)); le16 $((block & 65535)); le16 "$4"
    printf data; le32 "$bytes"; cat "$5"; } >"$1"
}

head -c 44100 /dev/urandom >"$E2E_TMP/noise"
: >"$E2E_TMP/nothing"
head -c 131070 /dev/zero >"$E2E_TMP/two_frames"
pcm_wav "$work/good.wav" 22050 1 16 "$E2E_TMP/noise"
pcm_wav "$work/one_hertz.wav" 1 1 16 "$E2E_TMP/noise"
pcm_wav "$work/no_frames.wav" 22050 1 16 "$E2E_TMP/nothing"
pcm_wav "$work/channels.wav" 22050 65535 8 "$E2E_TMP/two_frames"

cd "$work" || fail "no work folder"
"$ovanvoice" good.wav old.voi || fail "a good recording was refused"
cp old.voi "$E2E_TMP/old.voi"

# refused MESSAGE ARGUMENT...: ovanvoice ARGUMENT... ends with status 1 within seconds,
# saying MESSAGE, and old.voi is as it was.
refused() {
  local message="$1" status
  shift
  timeout 20 "$ovanvoice" "$@" 2>"$E2E_TMP/said"
  status=$?
  expect_eq "status of ovanvoice $*" 1 "$status"
  grep -qF -- "$message" "$E2E_TMP/said" || fail "ovanvoice $* said '$(cat "$E2E_TMP/said")', not '$message'"
  cmp -s old.voi "$E2E_TMP/old.voi" || fail "ovanvoice $* changed old.voi"
}

refused "cannot use one_hertz.wav: its sample rate, 1 Hz, is not between 1,000 and 384,000 Hz" one_hertz.wav old.voi
refused "cannot use no_frames.wav: it holds no sound" no_frames.wav old.voi
refused "cannot use channels.wav: it lasts less than a millisecond" channels.wav old.voi

# A clip longer than any recording makes is no length to pad to.
"$ovanvoice" --bytes 100000000 good.wav old.voi 2>"$E2E_TMP/said"
expect_eq "status of --bytes 100000000" 2 "$?"
grep -qF "ovanvoice: --bytes takes a number of bytes from 1 to 623,521, not 100000000" "$E2E_TMP/said" \
  || fail "--bytes 100000000 said '$(cat "$E2E_TMP/said")'"
cmp -s old.voi "$E2E_TMP/old.voi" || fail "--bytes 100000000 changed old.voi"

mkfifo PIPE.voi
ln -s /dev/null DEVICE.voi
mkdir FOLDER.voi
refused "PIPE.voi is not a plain file" good.wav PIPE.voi
refused "DEVICE.voi is not a plain file" good.wav DEVICE.voi
refused "FOLDER.voi is a folder, not a file" good.wav FOLDER.voi

# A full disk: a small tmpfs filled up where one can be mounted, else a file-size limit
# (its signal ignored, so that the write fails as on a full disk).
disk="$E2E_TMP/disk"
mkdir -p "$disk"
full_disk="${OVANTER_E2E_FULL_DISK:-tmpfs}"
if [ "$full_disk" = tmpfs ] && mount -t tmpfs -o size=64k,mode=0755 ovanter-e2e "$disk" 2>/dev/null; then
  trap 'umount -l "$disk"; e2e_cleanup' EXIT
  cp old.voi good.wav "$disk/"
  cd "$disk" || fail "no disk"
  dd if=/dev/zero of=filler bs=4k 2>/dev/null
  refused "old.voi could not be saved: the disk is full" good.wav old.voi
  rm filler
else
  (trap '' XFSZ; ulimit -S -f 2; exec "$ovanvoice" good.wav old.voi) 2>"$E2E_TMP/said"
  expect_eq "status on a full disk" 1 "$?"
  grep -qF "old.voi could not be saved" "$E2E_TMP/said" || fail "on a full disk ovanvoice said '$(cat "$E2E_TMP/said")'"
  cmp -s old.voi "$E2E_TMP/old.voi" || fail "the full disk changed old.voi"
fi
expect_eq "temporary files left" "" "$(ls -A | grep '\.tmp$')"

head -c 22050 /dev/urandom >"$E2E_TMP/other"
pcm_wav "$work/other.wav" 22050 1 16 "$E2E_TMP/other"
"$ovanvoice" "$work/other.wav" old.voi || fail "a good recording was refused after the full disk"
cmp -s old.voi "$E2E_TMP/old.voi" && fail "old.voi was not replaced"
echo "ovanvoice refusals: ok"
