// The demo test: world geography, answered by typing. Each question accepts a few
// fragments (other names and common misspellings); most carry information to review.
#include "demo_sets.h"

namespace demo {

namespace {

// Has the same fields as demo::DemoQuestion, under test names. With initializer_lists and
// string_views the table below can be written as plain literals; the text is copied into strings
// only when record_of builds a record.
struct Question {
    std::initializer_list<std::string_view> lines;
    std::string_view answer;
    std::initializer_list<std::string_view> matches;
    std::string_view review_key;
    std::initializer_list<std::string_view> review;
};

// Builds the same TestRecord that demo::test_record builds from a DemoQuestion. lines_of spreads
// each list over a fixed array, drops entries beyond its size and leaves missing slots as empty
// strings. For the first question, two question lines fill slots 0 and 1 of four, three fragments
// fill three of nine match slots, and four review lines, one of them blank, fill four of seven.
sets::TestRecord record_of(const Question& q) {
    sets::TestRecord record;
    record.question_lines = lines_of<4>(q.lines);
    record.answer = std::string(q.answer);
    // There are nine match slots; no question in this table uses more than three, so none is
    // dropped.
    record.matches = lines_of<9>(q.matches);
    // An empty key is copied as an empty string, which the shared header describes as no review
    // entry.
    record.review_key = std::string(q.review_key);
    // The widest review here, on Everest, has four lines, so all of them fit in the seven slots.
    record.review_text = lines_of<7>(q.review);
    return record;
}

// Twenty-four questions, written to the set in this order. Each answer is the text shown as the
// model answer. The matches hold shorter fragments such as Everest or Pacific, other names such as
// Holy See, and misspellings such as Pacifc. A review key need not equal its answer: the Brazil
// question files its note under The Amazon rainforest, and Angel Falls drops the country. Three
// questions, on Ottawa, Antarctica and Italy, have an empty key and no review lines.
const Question questions[] = {
    {{"What is the highest mountain on Earth, measured from", "sea level?"},
     "Mount Everest",
     {"Everest", "Chomolungma", "Sagarmatha"},
     "Mount Everest",
     {"Mount Everest rises 8,849 metres above sea level on the border",
      "of Nepal and the Tibet region of China.",
      "",
      "In Nepal it is called Sagarmatha; in Tibetan, Chomolungma."}},
    {{"Which is the largest and deepest ocean?"},
     "The Pacific Ocean",
     {"Pacific", "Pacifc"},
     "The Pacific Ocean",
     {"The Pacific covers about a third of the Earth's surface.",
      "Its deepest point, the Challenger Deep in the Mariana Trench,",
      "lies almost 11,000 metres below the surface."}},
    {{"What is the largest hot desert in the world?"},
     "The Sahara",
     {"Sahara", "Sahra"},
     "The Sahara",
     {"The Sahara stretches across North Africa, from the Atlantic",
      "to the Red Sea, and is about as large as the United States.",
      "Only Antarctica and the Arctic are larger deserts, but cold ones."}},
    {{"What is the capital city of Australia?"},
     "Canberra",
     {"Canberra", "Canbera"},
     "Canberra",
     {"Canberra was built as a new capital, chosen in 1908 as a",
      "compromise between the rival cities of Sydney and Melbourne."}},
    {{"Which continent has the most countries?"},
     "Africa",
     {"Africa", "Afrika"},
     "Africa",
     {"Africa has 54 countries recognised by the United Nations,",
      "more than any other continent."}},
    {{"What is the smallest country in the world?"},
     "Vatican City",
     {"Vatican", "Holy See"},
     "Vatican City",
     {"Vatican City lies inside Rome and covers less than half a",
      "square kilometre. It is the seat of the Pope."}},
    {{"What is the largest country in the world by area?"},
     "Russia",
     {"Russia", "Rossiya"},
     "Russia",
     {"Russia spans eleven time zones, from the Baltic Sea to the",
      "Pacific Ocean, and covers more than 17 million square km."}},
    {{"Which river flows through the middle of Paris?"},
     "The Seine",
     {"Seine", "Siene"},
     "The Seine",
     {"The Seine rises in Burgundy and flows through Paris and Rouen",
      "before it reaches the English Channel at Le Havre."}},
    {{"Which mountain range is taken as the border between", "Europe and Asia?"},
     "The Ural Mountains",
     {"Ural"},
     "The Ural Mountains",
     {"The Urals run some 2,500 km from the Arctic Ocean down to",
      "Kazakhstan, through western Russia."}},
    {{"What is the largest lake in Africa?"},
     "Lake Victoria",
     {"Victoria", "Nyanza"},
     "Lake Victoria",
     {"Lake Victoria is shared by Uganda, Kenya and Tanzania.",
      "The White Nile leaves it at Jinja in Uganda."}},
    {{"What is the deepest lake in the world?"},
     "Lake Baikal",
     {"Baikal", "Baykal"},
     "Lake Baikal",
     {"Lake Baikal in Siberia is more than 1,600 metres deep and",
      "holds about a fifth of the world's fresh surface water."}},
    {{"Which narrow strait joins the Atlantic Ocean to the", "Mediterranean Sea?"},
     "The Strait of Gibraltar",
     {"Gibraltar", "Gibralter"},
     "The Strait of Gibraltar",
     {"At its narrowest the strait is only 13 km wide, between Spain",
      "in Europe and Morocco in Africa."}},
    {{"What is the largest island in the world that is not a", "continent?"},
     "Greenland",
     {"Greenland", "Kalaallit"},
     "Greenland",
     {"Greenland, Kalaallit Nunaat in Greenlandic, is mostly covered",
      "by an ice sheet up to 3 km thick."}},
    {{"In which country does most of the Amazon rainforest lie?"},
     "Brazil",
     {"Brazil", "Brasil"},
     "The Amazon rainforest",
     {"About sixty per cent of the Amazon rainforest is in Brazil;",
      "the rest is shared by eight other countries and territories."}},
    {{"Which canal joins the Atlantic and Pacific Oceans?"},
     "The Panama Canal",
     {"Panama"},
     "The Panama Canal",
     {"The Panama Canal opened in 1914. Ships are lifted by locks",
      "26 metres up to Gatun Lake and lowered again on the other side."}},
    {{"Which canal joins the Mediterranean Sea to the Red Sea?"},
     "The Suez Canal",
     {"Suez"},
     "The Suez Canal",
     {"The Suez Canal in Egypt opened in 1869. It has no locks, as",
      "the two seas lie at almost the same level."}},
    {{"What is the highest waterfall in the world?"},
     "Angel Falls, Venezuela",
     {"Angel", "Kerepakupai", "Parakupa"},
     "Angel Falls",
     {"Angel Falls drops 979 metres from a table mountain in",
      "Venezuela. Its Pemon name is Kerepakupai Meru."}},
    {{"What is the capital city of Canada?"},
     "Ottawa",
     {"Ottawa", "Otawa"},
     "",
     {}},
    {{"What is the longest mountain range on land?"},
     "The Andes",
     {"Andes", "Andean"},
     "The Andes",
     {"The Andes run about 7,000 km along the west of South America,",
      "through seven countries from Venezuela to Argentina."}},
    {{"On which continent is the South Pole?"},
     "Antarctica",
     {"Antarctic", "Antartic"},
     "",
     {}},
    {{"Which European country is shaped like a boot?"},
     "Italy",
     {"Italy", "Italia"},
     "",
     {}},
    {{"What is the name of the imaginary line that divides the", "Earth into the Northern and Southern hemispheres?"},
     "The Equator",
     {"Equator", "Ecuator"},
     "The Equator",
     {"The Equator is about 40,075 km long. The country of Ecuador",
      "takes its name from it."}},
    {{"What is the highest mountain in Africa?"},
     "Kilimanjaro",
     {"Kilimanjaro", "Kilimanjarro", "Kibo"},
     "Mount Kilimanjaro",
     {"Kilimanjaro in Tanzania is a dormant volcano of 5,895 metres.",
      "Kibo is the highest of its three volcanic cones."}},
    {{"What is the longest river in Africa?"},
     "The Nile",
     {"Nile"},
     "The Nile",
     {"The Nile flows about 6,650 km north to the Mediterranean.",
      "Its two great branches, the White Nile and the Blue Nile,",
      "meet at Khartoum in Sudan."}},
};

}  // namespace

// Assembles the typed-answer test: first the header texts, then one TestRecord per table entry, in
// table order.
DemoSet geography_test() {
    // WORLD is five characters, inside the eight-character limit. The test kind matches the
    // TestRecord entries added below.
    DemoSet set{"WORLD", sets::SetKind::test, {}, {}};
    sets::SetHeader& header = set.header;
    header.title = "World Geography";
    header.author = "Ovanter Demo";
    // Ten remarks, ordered from the weakest result up to a perfect score.
    header.comments = {
        "Time to dust off the atlas!",
        "A few places found. Keep exploring!",
        "A start. Study the map a little more.",
        "Getting there. Try another round!",
        "Over half way around the world!",
        "Good travelling. A few more to learn.",
        "Well done! You know your way around.",
        "Very good! Nearly a globetrotter.",
        "Excellent! Only a stop or two missed.",
        "Perfect! You could draw the map!",
    };
    // The empty strings keep blank lines between the paragraphs of the introduction.
    header.intro_lines = {
        "Welcome to the World Geography test!",
        "",
        "Each question asks for a place, a mountain, a",
        "river or a sea. Type your answer and press",
        "<ENTER>. Spelling counts, but capitals and",
        "spaces do not.",
        "",
        "After each answer the model answer is shown,",
        "and many questions have more Information.",
        "",
        "Good luck!",
    };
    // Set to 1 here and in the science test. The capitals quiz, which has no review entries,
    // leaves this field as the brace-initialized header had it.
    header.review_allowed = 1;
    // Each TestRecord from record_of is stored as an element of the set's QuestionRecord vector.
    for (const Question& q : questions) set.questions.emplace_back(record_of(q));
    return set;
}

}  // namespace demo
