#!/usr/bin/env bash
# The demo quiz played to its final comment in a real terminal: from the main menu to
# "View a Quiz", the quiz chosen from the list, 20 questions asked in pages of 8, 6 and
# 6, each country paired with its capital by reading the page off the screen, the full
# score bar and the top band's comment; then back through the menus and out.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

declare -A capital_of=(
  [France]=Paris [Spain]=Madrid [Portugal]=Lisbon [Italy]=Rome [Germany]=Berlin
  [Austria]=Vienna [Switzerland]=Bern [Belgium]=Brussels [The Netherlands]=Amsterdam
  [Denmark]=Copenhagen [Norway]=Oslo [Sweden]=Stockholm [Finland]=Helsinki
  [Iceland]=Reykjavik [Ireland]=Dublin [Poland]=Warsaw [Czechia]=Prague
  [Hungary]=Budapest [Greece]=Athens [Romania]=Bucharest [Bulgaria]=Sofia
  [Croatia]=Zagreb [Estonia]=Tallinn [Lithuania]=Vilnius
)

# Pairs every question of the page on the screen with its capital. Questions stand on
# rows 3.. with labels " A.", " B." ... at column 10; answers on rows 11.. below them.
# Sends Down to each question in turn, Enter, Down to its answer row, Enter. Sets
# page_size.
page_size=0
answer_page() {
  local screen size=0 i j question wanted keys=()
  screen="$(capture)"
  while ((size < 8)) && [ "$(text_at "$screen" $((size + 3)) 11 1)" = "$(printf "\\x$(printf %x $((65 + size)))")" ]; do
    size=$((size + 1))
  done
  ((size >= 2)) || fail "no page of questions on the screen"
  for ((i = 1; i <= size; i++)); do
    question="$(text_at "$screen" $((i + 2)) 14 50)"
    wanted="${capital_of[$question]:-}"
    [ -n "$wanted" ] || fail "unknown question '$question'"
    ((i > 1)) && keys+=(Down)
    keys+=(Enter)
    for ((j = 1; j <= size; j++)); do
      [ "$(text_at "$screen" $((j + 10)) 14 50)" = "$wanted" ] && break
      keys+=(Down)
    done
    ((j <= size)) || fail "answer '$wanted' of '$question' not on the page"
    keys+=(Enter)
  done
  send_keys "${keys[@]}"
  page_size=$size
}

start_at_main_menu "$1" "$2"
send_keys Right Enter
wait_for_text "CAPITALS" 10
send_keys Enter
wait_for_text "CAPITALS OF EUROPE" 10
wait_for_text "contains 24 question(s)." 5
start_play 20
wait_for_text "Welcome to the Capitals of Europe quiz!" 5
send_keys Space
wait_for_text "Use Arrow keys or Mouse to move." 5
wait_for_text "Capitals of Europe by Ovanter Demo" 5

sizes=()
for page in 1 2 3; do
  answer_page
  sizes+=("$page_size")
  wait_for_text "Press <ENTER> to Continue." 15
  send_keys Enter
  wait_for_gone "Press <ENTER> to Continue." 5
  ((page < 3)) && wait_for_text "Use Arrow keys or Mouse to move." 5
done
expect_eq "page sizes" "8 6 6" "${sizes[*]}"

wait_for_text "Perfect! Every capital in its place!" 10
expect_eq "score bar" 49 "$(score_bar_cells)"
leave_play 24
wait_for_text "View a Quiz" 10
quit_program
echo "PASS: demo quiz played to its final comment"
