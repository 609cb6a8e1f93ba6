// The demo multiple-choice test: general science, with two to four wrong responses per
// question and information to review on most of them.
#include "demo_sets.h"

namespace demo {

namespace {

// Matches demo::DemoQuestion field for field. Compared with the geography entry, the model answer
// becomes the correct response and the accepted fragments become wrong responses.
struct Question {
    std::initializer_list<std::string_view> lines;
    std::string_view correct;
    std::initializer_list<std::string_view> wrong;
    std::string_view review_key;
    std::initializer_list<std::string_view> review;
};

// Fills a ChoiceRecord the way demo::choice_record does: the correct response as one string, and
// the wrong ones spread over four slots by lines_of. For the planets question, Seven and Nine take
// slots 0 and 1 and slots 2 and 3 stay empty. A fifth wrong response would be dropped with no
// error.
sets::ChoiceRecord record_of(const Question& q) {
    sets::ChoiceRecord record;
    record.question_lines = lines_of<4>(q.lines);
    record.correct = std::string(q.correct);
    // With four wrong slots plus the correct response, a question can offer at most five choices.
    record.wrong = lines_of<4>(q.wrong);
    record.review_key = std::string(q.review_key);
    record.review_text = lines_of<7>(q.review);
    return record;
}

// Twenty-two questions. Each has two or three wrong responses, so with the correct one a question
// offers three or four choices. The wrong responses stay close in form to the right one, such as
// Ag against Au, or 212 against 100 degrees Celsius. The questions on honey, pH and the Fahrenheit
// freezing point have an empty review key and no review lines. The other nineteen carry one to
// three lines each, well within the seven slots.
const Question questions[] = {
    {{"Which gas do green plants take in from the air to make", "their food?"},
     "Carbon dioxide",
     {"Oxygen", "Nitrogen", "Helium"},
     "Photosynthesis",
     {"In photosynthesis plants use the energy of sunlight to turn",
      "carbon dioxide and water into sugar, giving off oxygen."}},
    {{"What is the chemical symbol for gold?"},
     "Au",
     {"Ag", "Gd", "Go"},
     "Chemical symbols",
     {"Au comes from aurum, the Latin word for gold.",
      "Ag, from argentum, is the symbol for silver."}},
    {{"How many planets go round the Sun in our solar system?"},
     "Eight",
     {"Seven", "Nine"},
     "The planets",
     {"Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus and",
      "Neptune. Pluto was counted as a dwarf planet from 2006."}},
    {{"What is the hardest natural substance?"},
     "Diamond",
     {"Quartz", "Granite", "Iron"},
     "Diamond",
     {"Diamond is pure carbon whose atoms are held in a rigid",
      "crystal lattice. Only another diamond can scratch it."}},
    {{"In which part of a plant or animal cell is most of its", "DNA kept?"},
     "The nucleus",
     {"The cell wall", "The membrane", "The ribosomes"},
     "The cell nucleus",
     {"The nucleus holds the chromosomes, long strands of DNA that",
      "carry the instructions for building and running the cell."}},
    {{"At what temperature does water boil at sea level?"},
     "100 degrees Celsius",
     {"90 degrees Celsius", "212 degrees Celsius", "50 degrees Celsius"},
     "Boiling point of water",
     {"Water boils at 100 degrees Celsius, or 212 degrees",
      "Fahrenheit, at sea level. High on a mountain, where the air",
      "pressure is lower, it boils at a lower temperature."}},
    {{"Which planet is known as the Red Planet?"},
     "Mars",
     {"Venus", "Jupiter", "Mercury"},
     "Mars",
     {"Mars looks red because its dust is rich in iron oxide: rust."}},
    {{"Which force keeps the planets in their orbits around", "the Sun?"},
     "Gravity",
     {"Magnetism", "Friction"},
     "Gravity",
     {"Isaac Newton showed that the force that makes an apple fall",
      "also holds the Moon and the planets in their orbits."}},
    {{"What is the largest organ of the human body?"},
     "The skin",
     {"The liver", "The brain", "The heart"},
     "The skin",
     {"An adult's skin weighs about 4 kg and covers nearly two",
      "square metres. The liver is the largest organ inside the body."}},
    {{"Which blood cells fight infection?"},
     "White blood cells",
     {"Red blood cells", "Platelets"},
     "White blood cells",
     {"White blood cells find and destroy germs. Red blood cells",
      "carry oxygen, and platelets help the blood to clot."}},
    {{"Roughly how fast does light travel in empty space?"},
     "About 300,000 km per second",
     {"About 300 km per second", "About 3,000 km per second", "About 30 million km per second"},
     "The speed of light",
     {"Light from the Sun takes about eight minutes and twenty",
      "seconds to reach the Earth."}},
    {{"Who put forward the general theory of relativity?"},
     "Albert Einstein",
     {"Isaac Newton", "Niels Bohr", "Marie Curie"},
     "Albert Einstein",
     {"Einstein published the general theory of relativity in",
      "1915. It describes gravity as the bending of space and time."}},
    {{"Which star is closest to the Earth?"},
     "The Sun",
     {"Proxima Centauri", "Sirius", "Polaris"},
     "The nearest stars",
     {"The Sun is a star, 150 million km away. The next nearest,",
      "Proxima Centauri, is more than four light years away."}},
    {{"What do honey bees make from the nectar of flowers?"},
     "Honey",
     {"Pollen", "Silk"},
     "",
     {}},
    {{"How many bones are there in the skeleton of an adult", "human?"},
     "206",
     {"186", "226", "306"},
     "The skeleton",
     {"A newborn baby has about 300 bones; many of them grow",
      "together during childhood."}},
    {{"Which gas makes up most of the air we breathe?"},
     "Nitrogen",
     {"Oxygen", "Carbon dioxide", "Argon"},
     "The air",
     {"Dry air is about 78 per cent nitrogen, 21 per cent oxygen",
      "and 1 per cent argon, with traces of other gases."}},
    {{"What kind of energy does a moving object have?"},
     "Kinetic energy",
     {"Potential energy", "Chemical energy"},
     "Kinetic energy",
     {"Kinetic energy grows with the square of the speed: a car at",
      "twice the speed carries four times the energy."}},
    {{"Which metal is liquid at room temperature?"},
     "Mercury",
     {"Lead", "Tin", "Aluminium"},
     "Mercury",
     {"Mercury melts at minus 39 degrees Celsius. It was long used",
      "in thermometers and barometers."}},
    {{"What is the pH of pure water?"},
     "7",
     {"0", "5", "14"},
     "",
     {}},
    {{"Which organ pumps blood around the body?"},
     "The heart",
     {"The lungs", "The kidneys", "The stomach"},
     "The heart",
     {"A resting heart beats about 60 to 100 times a minute and",
      "pumps some five litres of blood around the body each minute."}},
    {{"At what temperature does water freeze, in degrees", "Fahrenheit?"},
     "32 degrees",
     {"0 degrees", "100 degrees"},
     "",
     {}},
    {{"What are the tiny particles that circle the nucleus of", "an atom called?"},
     "Electrons",
     {"Protons", "Neutrons", "Photons"},
     "The atom",
     {"Protons and neutrons make up the nucleus of an atom;",
      "the much lighter electrons move around it."}},
};

}  // namespace

// Assembles the multiple-choice test in the same order as the geography test: first the header,
// then one record per table entry.
DemoSet science_choice_test() {
    // SCIENCE is seven characters, within the eight allowed for a base name. The multiple_choice
    // kind matches the ChoiceRecord entries added below.
    DemoSet set{"SCIENCE", sets::SetKind::multiple_choice, {}, {}};
    sets::SetHeader& header = set.header;
    header.title = "General Science";
    header.author = "Ovanter Demo";
    // Ten remarks, ordered from the weakest result up to a perfect score.
    header.comments = {
        "Back to the laboratory!",
        "A few sparks. Keep experimenting!",
        "A start. Read up a little more.",
        "Getting there. Try another round!",
        "Over half way to a degree!",
        "Good work. A few more to learn.",
        "Well done! A fine young scientist.",
        "Very good! Nearly a professor.",
        "Excellent! Only one or two missed.",
        "Perfect! A Nobel Prize is waiting!",
    };
    // The introduction speaks of two to five answers, the range that four wrong slots plus the
    // correct response allow. The questions in this table offer three or four.
    header.intro_lines = {
        "Welcome to the General Science test!",
        "",
        "Each question comes with two to five answers.",
        "Move the highlight with the arrow keys or the",
        "mouse and choose with <ENTER> or a click.",
        "",
        "After each answer you may read more",
        "Information on the question.",
        "",
        "Good luck!",
    };
    // Lets players read the review lines that most questions here carry.
    header.review_allowed = 1;
    // Each ChoiceRecord from record_of is stored, in table order, in the set's QuestionRecord
    // vector.
    for (const Question& q : questions) set.questions.emplace_back(record_of(q));
    return set;
}

}  // namespace demo
