#!/usr/bin/env bash
# The demo test played in a real terminal: from the main menu to "View a Test", the test
# chosen from the list, two questions asked, the first answered right (looked up from the
# question on the screen) and the second wrong; the question's own model answer shows
# after each, the score bar grows only for the right one, and the final comment is that
# of 50 %.
# Arguments: the ovanedit binary, the source dir.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

# For the first line of each question of the demo test: an accepted answer as a player
# would type it, and the model answer the test shows after it.
declare -A answers_of=(
  ["What is the highest mountain on Earth, measured from"]="Mount Everest|Mount Everest"
  ["Which is the largest and deepest ocean?"]="the Pacific|The Pacific Ocean"
  ["What is the largest hot desert in the world?"]="Sahara|The Sahara"
  ["What is the capital city of Australia?"]="canberra|Canberra"
  ["Which continent has the most countries?"]="Africa|Africa"
  ["What is the smallest country in the world?"]="Vatican City|Vatican City"
  ["What is the largest country in the world by area?"]="Russia|Russia"
  ["Which river flows through the middle of Paris?"]="The Seine|The Seine"
  ["Which mountain range is taken as the border between"]="The Urals|The Ural Mountains"
  ["What is the largest lake in Africa?"]="Lake Victoria|Lake Victoria"
  ["What is the deepest lake in the world?"]="lake baikal|Lake Baikal"
  ["Which narrow strait joins the Atlantic Ocean to the"]="Gibraltar|The Strait of Gibraltar"
  ["What is the largest island in the world that is not a"]="Greenland|Greenland"
  ["In which country does most of the Amazon rainforest lie?"]="Brazil|Brazil"
  ["Which canal joins the Atlantic and Pacific Oceans?"]="Panama Canal|The Panama Canal"
  ["Which canal joins the Mediterranean Sea to the Red Sea?"]="Suez|The Suez Canal"
  ["What is the highest waterfall in the world?"]="Angel Falls|Angel Falls, Venezuela"
  ["What is the capital city of Canada?"]="Ottawa|Ottawa"
  ["What is the longest mountain range on land?"]="the Andes|The Andes"
  ["On which continent is the South Pole?"]="Antarctica|Antarctica"
  ["Which European country is shaped like a boot?"]="Italy|Italy"
  ["What is the name of the imaginary line that divides the"]="The Equator|The Equator"
  ["What is the highest mountain in Africa?"]="Kilimanjaro|Kilimanjaro"
  ["What is the longest river in Africa?"]="The Nile|The Nile"
)

# read_question: the answers of the question on the screen, into answer and model_answer.
read_question() {
  local question entry
  question="$(text_at "$(capture)" 5 10 60)"
  entry="${answers_of[$question]:-}"
  [ -n "$entry" ] || fail "unknown question '$question'"
  answer="${entry%%|*}"
  model_answer="${entry#*|}"
}

start_at_main_menu "$1" "$2"
send_keys Down Right Enter
wait_for_text "WORLD" 10
send_keys Enter
wait_for_text "WORLD GEOGRAPHY" 10
wait_for_text "contains 24 question(s)." 5
start_play 2
wait_for_text "Welcome to the World Geography test!" 5
send_keys Space

# Question 1: the right answer, typed.
wait_for_text "Question #1 of 2." 5
wait_for_text "Type in your answer then press <ENTER> to continue." 5
read_question
send_text "$answer"
wait_for_text "$answer" 5
send_keys Enter
wait_for_text "Press <ENTER> to Continue." 5
expect_eq "model answer after the first question" "$model_answer" "$(text_at "$(capture)" 15 10 60)"
expect_eq "bar after a right answer" 25 "$(score_bar_cells)"
if capture | grep -qF "Information"; then
  send_keys i
  wait_for_text "Press any key or Mouse Right Button to continue" 5
  send_keys Space
  wait_for_text "Press <ENTER> for further information on this question." 5
fi
send_keys c

# Question 2: a wrong answer.
wait_for_text "Question #2 of 2." 5
wait_for_text "Type in your answer then press <ENTER> to continue." 5
read_question
send_text "no idea at all"
send_keys Enter
wait_for_text "Press <ENTER> to Continue." 5
expect_eq "model answer after the second question" "$model_answer" "$(text_at "$(capture)" 15 10 60)"
expect_eq "bar after a wrong answer" 25 "$(score_bar_cells)"
send_keys c

wait_for_text "Over half way around the world!" 5
leave_play 24
wait_for_text "View a Test" 10
quit_program
echo "PASS: demo test played with a right and a wrong answer"
