// The demo quiz: the capitals of European countries.
#include <array>
#include <utility>

#include "demo_sets.h"

namespace demo {

namespace {

// Twenty-four country and capital pairs, added as questions in this order. The array size is
// fixed, so one pair too many would fail to compile, while one too few would leave a trailing pair
// of empty views that becomes a blank question.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> capitals{{
    {"France", "Paris"},       {"Spain", "Madrid"},      {"Portugal", "Lisbon"},
    {"Italy", "Rome"},         {"Germany", "Berlin"},    {"Austria", "Vienna"},
    {"Switzerland", "Bern"},   {"Belgium", "Brussels"},  {"The Netherlands", "Amsterdam"},
    {"Denmark", "Copenhagen"}, {"Norway", "Oslo"},       {"Sweden", "Stockholm"},
    {"Finland", "Helsinki"},   {"Iceland", "Reykjavik"}, {"Ireland", "Dublin"},
    {"Poland", "Warsaw"},      {"Czechia", "Prague"},    {"Hungary", "Budapest"},
    {"Greece", "Athens"},      {"Romania", "Bucharest"}, {"Bulgaria", "Sofia"},
    {"Croatia", "Zagreb"},     {"Estonia", "Tallinn"},   {"Lithuania", "Vilnius"},
}};

}  // namespace

DemoSet capitals_quiz() {
    // CAPITALS uses all eight characters DemoSet allows for a base name; the header and the
    // question list start empty and are filled below.
    DemoSet set{"CAPITALS", sets::SetKind::quiz, {}, {}};
    // Edits go through this reference straight into the set that is returned.
    sets::SetHeader& header = set.header;
    header.title = "Capitals of Europe";
    header.author = "Ovanter Demo";
    // Ten remarks, ordered from the weakest result up to a perfect score.
    header.comments = {
        "Time to look at an atlas!",
        "A few capitals found. Keep exploring!",
        "Some right. Study the map a little more.",
        "Getting there. Try another round!",
        "Over half way across Europe!",
        "Good travelling. A few more to learn.",
        "Well done! You know your way around.",
        "Very good! Nearly a seasoned traveller.",
        "Excellent! Only a stop or two missed.",
        "#PFANFARE",  // a perfect score plays the fanfare
    };
    header.intro_lines = {
        "Welcome to the Capitals of Europe quiz!",
        "",
        "Each page shows countries in the grey area and",
        "their capitals, mixed up, in the black area.",
        "",
        "Pick a country with the arrow keys and <ENTER>,",
        "then pick its capital the same way.",
        "",
        "Every right pair makes the score bar grow.",
        "",
        "Good luck!",
    };
    // Each pair becomes one QuizRecord, with the country first, the capital second and the third
    // field left at 0. std::string copies the text, so no record points into the table.
    for (const auto& [country, capital] : capitals)
        set.questions.emplace_back(sets::QuizRecord{std::string(country), std::string(capital), 0});
    return set;
}

}  // namespace demo
