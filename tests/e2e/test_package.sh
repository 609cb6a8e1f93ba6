#!/usr/bin/env bash
# The Debian package: cpack builds it from the build the test is given, lintian finds no
# error and no warning in it, its library dependencies (from dpkg-shlibdeps) cover every
# library its programs need and hold no desktop library, and it holds the stripped
# programs, the data, the manual pages and the changelog. Unpacked into a scratch root,
# the installed ovanedit answers --help and --version without a terminal, finds its
# instructions in its own data folder, and plays a quiz from a copy of the installed demo
# sets, named on its command line, with sound on through ALSA (its file device, which
# needs no card).
# Arguments: the ovanedit binary (in the build to package), the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"
export LC_ALL=C.UTF-8

build_dir="$(cd "$(dirname "$1")" && pwd)"
[ -f "$build_dir/CPackConfig.cmake" ] || fail "no CPackConfig.cmake in $build_dir"

# Build the package.
package_dir="$E2E_TMP/package"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$package_dir" >"$E2E_TMP/cpack.log" 2>&1; then
  cat "$E2E_TMP/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$package_dir"/*.deb)
expect_eq "packages made" 1 "${#debs[@]}"
deb="${debs[0]}"
[ -f "$deb" ] || fail "no package in $package_dir"

if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (tools/setup.sh test installs it)"
fi
lintian --pedantic --info "$deb" >"$E2E_TMP/lintian.log" 2>&1
if grep -qE '^[EW]: ' "$E2E_TMP/lintian.log"; then
  cat "$E2E_TMP/lintian.log" >&2
  fail "lintian finds errors or warnings in the package"
fi

# Unpack it and look at what it holds.
root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
root="$(cd "$root" && pwd -P)"
for path in usr/bin/ovanedit usr/bin/ovanvoice usr/bin/ovanset usr/share/ovanter/INSTRUCT.OVN \
            usr/share/ovanter/demo/CAPITALS.qiz usr/share/ovanter/demo/CAPITALS.QRC \
            usr/share/ovanter/xmplvoi.lib usr/share/ovanter/xmplvoi.ndx \
            usr/share/man/man1/ovanedit.1.gz usr/share/man/man1/ovanvoice.1.gz usr/share/man/man1/ovanset.1.gz \
            usr/share/doc/ovanter/copyright usr/share/doc/ovanter/changelog.gz; do
  [ -f "$root/$path" ] || fail "the package lacks $path"
done

# Depends names the package of every library a program of the package needs, and no
# library of a desktop.
depends="$(dpkg-deb -f "$deb" Depends)"
depended_on="$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for program in "$root"/usr/bin/*; do
  for library in $(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    package="$(dpkg -S "*/$multiarch/$library" 2>/dev/null | sed -n "s|^\([^:,]*\)[^ ]* .*/$library\$|\1|p" | head -n 1)"
    [ -n "$package" ] || fail "no installed package holds $library, which $(basename "$program") needs"
    grep -qxF "$package" <<<"$depended_on" || fail "Depends lacks $package ($library, needed by $(basename "$program")): $depends"
  done
done
desktop="$(grep -iE '^lib(sdl|x11|xcb|xext|xrandr|xi|xss|xcursor|xkbcommon|wayland|gbm|gl|egl|drm|pulse|decor|dbus)' <<<"$depended_on")"
[ -z "$desktop" ] || fail "Depends holds desktop libraries: $desktop"

ovanedit="$root/usr/bin/ovanedit"
sections="$(readelf -SW "$ovanedit")"
grep -qF ".symtab" <<<"$sections" && fail "the packaged ovanedit is not stripped"
grep -qF ".ovanter.farewell" <<<"$sections" || fail "the packaged ovanedit lacks its farewell section"
if command -v man >/dev/null; then
  for page in "$root"/usr/share/man/man*/*.gz; do
    warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man $(basename "$page") warns: $warnings"
  done
fi

# The command line, without a terminal, from a folder without instructions.
cd "$E2E_TMP" || fail "cannot enter $E2E_TMP"
help="$("$ovanedit" --help </dev/null)" || fail "--help did not exit 0"
grep -qF "usage: ovanedit [--linear] [FOLDER]" <<<"$help" || fail "--help shows no usage: $help"
grep -qF "Instructions: $root/usr/share/ovanter/INSTRUCT.OVN" <<<"$help" \
  || fail "--help does not find the installed instructions: $help"
version="$("$ovanedit" --version </dev/null)" || fail "--version did not exit 0"
grep -qF "GPL-3.0-or-later" <<<"$version" || fail "--version names no licence: $version"
"$ovanedit" --no-such-option </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err"
expect_eq "exit status of an unknown option" 2 "$?"
[ -s "$E2E_TMP/out" ] && fail "an unknown option printed on stdout"
grep -qF "usage: ovanedit" "$E2E_TMP/err" || fail "an unknown option printed no usage on stderr"
"$root/usr/bin/ovanvoice" --help </dev/null >/dev/null || fail "ovanvoice --help did not exit 0"
"$root/usr/bin/ovanset" list "$root/usr/share/ovanter/demo" </dev/null | grep -qF "CAPITALS  quiz" \
  || fail "the packaged ovanset does not list the demo sets"

# A quiz from a copy of the installed demo sets, the folder given on the command line,
# with sound on: ALSA's default device is its file device for this test's home.
work="$E2E_TMP/my sets"
cp -r "$root/usr/share/ovanter/demo" "$work"
sound="$E2E_TMP/sound.raw"
cat >"$E2E_TMP/.asoundrc" <<ASOUNDRC
pcm.!default {
  type file
  slave.pcm "null"
  file "$sound"
  format "raw"
}
ASOUNDRC
e2e_start "$E2E_TMP" "OVANTER_AUDIO=auto '$ovanedit' '$work'"
skip_title_screens
send_keys Right Enter
wait_for_text "CAPITALS" 10
send_keys Enter
wait_for_text "contains 24 question(s)." 5
send_keys Enter
wait_for_text "How many questions do you want to try ?" 5
send_text "2"
send_keys Enter
wait_for_text "Welcome to the Capitals of Europe quiz!" 5
send_keys Space
wait_for_text "Use Arrow keys or Mouse to move." 5
answer_page
expect_eq "page size" 2 "$page_size"
wait_for_text "Press <ENTER> to Continue." 15
send_keys Enter
# The perfect score plays the installed demo fanfare.
wait_for_text "Press any key or Mouse Right Button to continue" 15
send_keys Space
wait_for_text "contains 24 question(s)." 5
send_keys q
wait_for_text "View a Quiz" 10
quit_program
# The fanfare and the farewell clip went through ALSA: seconds of sound in the file.
sounding="$(perl -e 'local $/; my $f = <STDIN>; print scalar(grep { abs($_) > 0.05 } unpack("f<*", $f)), "\n"' <"$sound")"
((sounding > 48000)) || fail "only $sounding samples of sound went through ALSA"
echo "PASS: the package builds, passes lintian, unpacks and runs with sound"
