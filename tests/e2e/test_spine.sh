#!/usr/bin/env bash
# The real program in a real terminal: the timed screens skipped by keys, the banner and
# the nine topics in their colours, a highlight move, Quit, the closing screen, exit
# status 0 and the shell's screen back as it was.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/ovanter_steps.sh"

binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$E2E_TMP/work"
mkdir -p "$work"
cp "$2"/data/demo/* "$work"/

e2e_start "$work" "echo shell-before; $binary"
skip_title_screens
expect_eq "alternate screen while running" 1 "$(pane_flag alternate_on)"

screen="$(capture)"
for topic in "Create/Edit a Quiz" "View a Quiz" "Create/Edit a Test" "View a Test" \
             "Create/Edit Mult-Choice" "View Mult-Choice Test" "Utility Programs" \
             "Other Programs" "Quit"; do
  grep -qF -- "$topic" <<<"$screen" || fail "topic missing: $topic"
done

# colour_at TEXT: the foreground and background in force where TEXT first starts, as
# "fg;bg" SGR codes. tmux carries colours over from row to row, so every colour escape
# from the top of the pane up to the text counts.
colour_at() {
  capture_colours | TEXT="$1" perl -ne '
    BEGIN { ($fg, $bg) = (39, 49) }
    my $i = index($_, $ENV{TEXT});
    for my $codes (substr($_, 0, $i < 0 ? length($_) : $i) =~ /\e\[([0-9;]*)m/g) {
      for my $c (split /;/, ($codes eq "" ? "0" : $codes)) {
        if ($c == 0) { ($fg, $bg) = (39, 49) }
        elsif (($c >= 30 && $c <= 37) || ($c >= 90 && $c <= 97) || $c == 39) { $fg = $c }
        elsif (($c >= 40 && $c <= 47) || $c == 49) { $bg = $c }
      }
    }
    if ($i >= 0) { print "$fg;$bg\n"; exit }'
}

# White on red for the highlighted topic, black on cyan for the others.
expect_eq "first topic colours" "97;41" "$(colour_at "Create/Edit a Quiz")"
expect_eq "other topic colours" "30;46" "$(colour_at "View a Quiz")"
expect_eq "banner colours" "97;41" "$(colour_at "* * *  VARNESK")"

send_keys Right
deadline="$(e2e_deadline 5)"
until [ "$(colour_at "View a Quiz")" = "97;41" ] || ((SECONDS > deadline)); do sleep 0.1; done
expect_eq "highlight after Right" "97;41" "$(colour_at "View a Quiz")"
expect_eq "first topic after Right" "30;46" "$(colour_at "Create/Edit a Quiz")"

quit_program
wait_for_text "shell-before" 2
echo "PASS"
