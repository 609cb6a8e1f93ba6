# Steps through ovanedit that several end-to-end tests share, on top of lib.sh.
#
#   source "$(dirname "$0")/lib.sh"; source "$(dirname "$0")/ovanter_steps.sh"
#   answer_page                  # pairs every country of a CAPITALS page correctly
#   find_correct_row             # the row of the right response, from correct_of
#   choose_correct_response      # that response chosen with the arrow keys
#   pair_said_page               # the same as answer_page, on the linear display
#   index_record alpha 0 300     # a record of a phrase library's index (xmplvoi.ndx)

declare -A capital_of=(
  [France]=Paris [Spain]=Madrid [Portugal]=Lisbon [Italy]=Rome [Germany]=Berlin
  [Austria]=Vienna [Switzerland]=Bern [Belgium]=Brussels [The Netherlands]=Amsterdam
  [Denmark]=Copenhagen [Norway]=Oslo [Sweden]=Stockholm [Finland]=Helsinki
  [Iceland]=Reykjavik [Ireland]=Dublin [Poland]=Warsaw [Czechia]=Prague
  [Hungary]=Budapest [Greece]=Athens [Romania]=Bucharest [Bulgaria]=Sofia
  [Croatia]=Zagreb [Estonia]=Tallinn [Lithuania]=Vilnius
)

# For the first line of each question of the demo test (WORLD): an accepted answer as a player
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


# The correct response for the first line of each question of the demo multiple-choice test (SCIENCE).
declare -A correct_of=(
  ["Which gas do green plants take in from the air to make"]="Carbon dioxide"
  ["What is the chemical symbol for gold?"]="Au"
  ["How many planets go round the Sun in our solar system?"]="Eight"
  ["What is the hardest natural substance?"]="Diamond"
  ["In which part of a plant or animal cell is most of its"]="The nucleus"
  ["At what temperature does water boil at sea level?"]="100 degrees Celsius"
  ["Which planet is known as the Red Planet?"]="Mars"
  ["Which force keeps the planets in their orbits around"]="Gravity"
  ["What is the largest organ of the human body?"]="The skin"
  ["Which blood cells fight infection?"]="White blood cells"
  ["Roughly how fast does light travel in empty space?"]="About 300,000 km per second"
  ["Who put forward the general theory of relativity?"]="Albert Einstein"
  ["Which star is closest to the Earth?"]="The Sun"
  ["What do honey bees make from the nectar of flowers?"]="Honey"
  ["How many bones are there in the skeleton of an adult"]="206"
  ["Which gas makes up most of the air we breathe?"]="Nitrogen"
  ["What kind of energy does a moving object have?"]="Kinetic energy"
  ["Which metal is liquid at room temperature?"]="Mercury"
  ["What is the pH of pure water?"]="7"
  ["Which organ pumps blood around the body?"]="The heart"
  ["At what temperature does water freeze, in degrees"]="32 degrees"
  ["What are the tiny particles that circle the nucleus of"]="Electrons"
)


# Pairs every question of the CAPITALS page on the screen with its capital. Questions
# stand on rows 3.. with labels " A.", " B." ... at column 10; answers on rows 11.. below
# them. Sends Down to each question in turn, Enter, Down to its answer row, Enter. Sets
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

# pair_said_page [wrong_first]: on the linear display, pairs each country of the page of
# capitals just said (the countries "A. Czechia" ..., then the capitals mixed up "A.
# Prague" ...) with its capital; with wrong_first, the first with the capital below its
# own. Each question asked is added to the caller's questions, each response chosen, as
# its focus line, to chosen.
pair_said_page() {
  local page lines=() labels=() size i j k question wanted
  page="$(linear_said)"
  mapfile -t lines < <(grep -E '^[A-H]\. ' <<<"$page")
  for ((size = 1; size < ${#lines[@]}; size++)); do [[ ${lines[$size]} == "A. "* ]] && break; done
  ((size >= 2 && 2 * size == ${#lines[@]})) || fail "no page of countries and capitals said: $page"
  labels=("${lines[@]#?. }")
  for ((i = 0; i < size; i++)); do
    question="${labels[$i]}"
    questions+=("${lines[$i]}")
    wanted="${capital_of[$question]:-}"
    [ -n "$wanted" ] || fail "unknown country '$question'"
    for ((j = 0; j < size; j++)); do [ "${labels[$((size + j))]}" = "$wanted" ] && break; done
    ((j < size)) || fail "capital '$wanted' of '$question' not said"
    ((i == 0)) && [ "${1:-}" = wrong_first ] && j=$(((j + 1) % size))
    ((i > 0)) && linear_keys Down
    linear_keys Enter
    for ((k = 0; k < j; k++)); do linear_keys Down; done
    linear_keys Enter
    chosen+=("> ${lines[$((size + j))]}")
  done
}

# Sets correct_row to the screen row of the right response of the multiple-choice
# question on the screen, looked up by its first line in the caller's correct_of:
# responses stand from row 12 down, labelled " A." ... at column 6.
correct_row=0
find_correct_row() {
  local screen question wanted row
  screen="$(capture)"
  question="$(text_at "$screen" 5 10 60)"
  wanted="${correct_of[$question]:-}"
  [ -n "$wanted" ] || fail "unknown question '$question'"
  for ((row = 12; row <= 16; row++)); do
    [ "$(text_at "$screen" "$row" 10 60)" = "$wanted" ] && { correct_row=$row; return; }
  done
  fail "response '$wanted' of '$question' not on the screen"
}

# choose_correct_response: the right response of the question on the screen chosen with
# Down and Enter.
choose_correct_response() {
  local keys=() row
  find_correct_row
  for ((row = 12; row < correct_row; row++)); do keys+=(Down); done
  send_keys "${keys[@]}" Enter
}

# sound_at_end WAV SECONDS: how many samples of the last SECONDS of a 16-bit mono WAV
# capture stand clearly above silence (a tenth of full scale or more).
sound_at_end() {
  perl -e '
    my ($path, $seconds) = @ARGV;
    open my $in, "<:raw", $path or die "cannot open $path\n";
    local $/; my $bytes = <$in>;
    my $rate = unpack("V", substr($bytes, 24, 4));
    my $at = index($bytes, "data");
    die "no data chunk in $path\n" if $at < 0;
    my @samples = unpack("s<*", substr($bytes, $at + 8, unpack("V", substr($bytes, $at + 4, 4))));
    my $from = @samples - int($rate * $seconds);
    $from = 0 if $from < 0;
    print scalar(grep { abs($_) >= 3277 } @samples[$from .. $#samples]), "\n";
  ' "$1" "$2"
}

# open_set_editor NAME: from the main menu with a Create/Edit topic highlighted, the
# topic, and NAME typed at the file-name prompt.
open_set_editor() {
  send_keys Enter
  wait_for_text "Enter filename :" 5
  send_text "$1"
  send_keys Enter
}

# pass_quiz_header_stages COUNT: Continue on both header screens of a quiz of COUNT
# questions, to its editor bar.
pass_quiz_header_stages() {
  wait_for_text "Final Score Comments" 5
  send_keys c
  wait_for_text "Introduction" 5
  send_keys c
  wait_for_text "contains $1 question(s)." 5
}

# type_quiz_question QUESTION ANSWER: Add on the editor bar, the two texts, F10.
type_quiz_question() {
  send_keys a
  wait_for_text "Quiz Question" 5
  send_text "$1"
  send_keys Down
  send_text "$2"
  send_keys F10
}

# expect_last_quiz_question DIR SIZE QUESTION ANSWER: the quiz CAPITALS in DIR, source and
# play file, is SIZE bytes long and ends with the question.
expect_last_quiz_question() {
  expect_eq "source size" "$2" "$(stat -c %s "$1/CAPITALS.QRC")"
  expect_eq "last question" "$3" "$(slot_text "$1/CAPITALS.QRC" $(($2 - 103)))"
  expect_eq "its answer" "$4" "$(slot_text "$1/CAPITALS.QRC" $(($2 - 52)))"
  expect_eq "play file size" "$2" "$(stat -c %s "$1/CAPITALS.qiz")"
}

# leave_voice_editor: from the voice editor's list of clips, out through its menu and the
# utilities menu, and Quit from the main menu.
leave_voice_editor() {
  send_keys Escape
  wait_for_text "New Voice Files" 5
  send_keys Escape
  wait_for_text "Adding a Music File" 5
  send_keys End Enter
  wait_for_text "View a Quiz" 5
  quit_program
}

# wav_holds CAPTURE REFERENCE: true when the sound of REFERENCE, a 16-bit WAV (its silence
# before and after left out), stands in the capture sample for sample.
wav_holds() {
  perl -e '
    sub data {
      my ($path) = @_;
      open my $in, "<:raw", $path or die "cannot open $path\n";
      local $/; my $bytes = <$in>;
      my $at = index($bytes, "data");
      die "no data chunk in $path\n" if $at < 0;
      return substr($bytes, $at + 8, unpack("V", substr($bytes, $at + 4, 4)));
    }
    my ($capture, $reference) = map { data($_) } @ARGV;
    $reference =~ s/\A(?:\0\0)+//;
    $reference =~ s/(?:\0\0)+\z//;
    die "no sound in $ARGV[1]\n" if $reference eq "";
    for (my $at = index($capture, $reference); $at >= 0; $at = index($capture, $reference, $at + 1)) {
      exit 0 if $at % 2 == 0;
    }
    exit 1;
  ' "$1" "$2"
}

# open_sky_quiz: from the main menu, "View a Quiz" and the two-question quiz SKY that
# make_comment_quiz writes, to its player menu.
open_sky_quiz() {
  send_keys Right Enter
  wait_for_text "SKY" 10
  send_keys Enter
  wait_for_text "contains 2 question(s)." 5
}

# play_sky_to_its_end: from SKY's player menu, a play of both questions, each paired with
# the first answer, and Continue: the play ends in some band, where its comment acts.
play_sky_to_its_end() {
  send_keys Enter
  wait_for_text "How many questions do you want to try ?" 5
  send_text "2"
  send_keys Enter
  wait_for_text "Use Arrow keys or Mouse to move." 5
  send_keys Enter Enter Down Enter Enter
  wait_for_text "Press <ENTER> to Continue." 10
  send_keys Enter
}

# le32 N: N as four little-endian bytes.
le32() { printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }

# index_record NAME OFFSET LENGTH: one 72-byte record of xmplvoi.ndx.
index_record() {
  printf "$(printf '\\x%02x' ${#1})%s" "$1"
  head -c $((63 - ${#1})) /dev/zero
  le32 "$2"
  le32 "$3"
}
