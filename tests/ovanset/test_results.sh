#!/usr/bin/env bash
# ovanset results: the sets with plays, a set's plays, score bands and questions, CSV per
# play and per question asked, one player's plays, and a database that is off, missing
# or damaged. The plays are written by seed_results, beside the ovanset binary.
# Arguments: the ovanset binary, the source dir.
source "$(dirname "$0")/lib.sh"
"$(dirname "$OVANSET")/seed_results" || fail "could not seed the results"

run results
expect_status 0
expect_in "$out" "CAPITALS.qiz     Capitals of Europe                         2    75%"
expect_in "$out" "GEO.tst          Geography                                  1   100%"

run results CAPITALS.qiz
expect_status 0
expect_in "$out" "  100%  ########################################  1"
expect_in "$out" "50-59%  ########################################  1"
# Newest play first; the question missed first.
expect_eq "plays" "=HYPERLINK(\"x\") Anna" "$(grep -E '^(Anna|=HY)' <<<"$out" | cut -d' ' -f1 | tr '\n' ' ' | sed 's/ $//')"
expect_in "$out" "Spain                                                 2       1    50%"

run results CAPITALS.qiz --csv
expect_status 0
expect_eq "plays as CSV" 'set,kind,title,player,started,seconds,questions,right,score
CAPITALS.qiz,quiz,Capitals of Europe,"'"'"'=HYPERLINK(""x"")",2024-09-03 10:00,61,2,1,50
CAPITALS.qiz,quiz,Capitals of Europe,Anna,2024-09-02 10:00,61,2,2,100' "$out"

run results --csv --questions --player Anna
expect_status 0
expect_eq "Anna's questions as CSV" 'set,player,started,turn,position,question_hash,question,right,answered
CAPITALS.qiz,Anna,2024-09-02 10:00,1,1,h1,France,1,Paris
CAPITALS.qiz,Anna,2024-09-02 10:00,2,2,h2,Spain,1,"Madrid, ""the"" capital"' "$out"

run results GEO.tst --player Anna
expect_in "$err" "no plays of GEO.tst"

OVANTER_RESULTS=off run results
expect_status 2
expect_in "$err" "results are off"

mkdir empty && (cd empty && XDG_STATE_HOME="$WORK/state" "$OVANSET" results >"$WORK/.out" 2>"$WORK/.err"; echo $? >"$WORK/.status")
expect_eq "status without plays" 0 "$(cat "$WORK/.status")"
expect_in "$(cat "$WORK/.err")" "no play has been recorded yet in $WORK/state/ovanter/ovanter-results.sqlite"

mkdir damaged && printf 'not a database at all, not even close to one......................................................' >damaged/ovanter-results.sqlite
run results damaged/CAPITALS.qiz
expect_status 2
expect_in "$err" "ovanter-results.sqlite is not a results database"
echo "PASS: ovanset results"
