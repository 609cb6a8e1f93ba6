// The multiple-choice editor: wrong responses moved up when the author quits, questions
// without a correct or any wrong response kept but not played, the play file's name,
// and the multiple-choice screen.
#include <gtest/gtest.h>

#include "author/choice_editor.h"
#include "author/editor_scenario.h"
#include "platform/keys.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::Colour;

using testing_support::row;

using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::Shot;

using namespace editor_scenario;
using Names = std::vector<std::string>;

// The raw attribute byte used as the legend for the question-number label checked on the form,
// where the other checks use Colour pairs.
constexpr std::uint8_t label_colours = 0x1E;  // yellow on blue

// Runs the multiple-choice editor over the scenario's session, on PERU.mrc unless told otherwise.
// The keys must be queued beforehand because the editor reads them as it runs.
void edit(Scenario& s, const std::string& name = "PERU.mrc") { author::edit_multiple_choice(s.session, name); }

TEST(ChoiceEditor, AResponseInTheThirdWrongSlotOnlyIsPlayedAndStandsFirstAfterTheAuthorQuits) {
    Scenario s;
    s.keys(header_stages_answering('n'));
    // The entry gives four question lines, then Correct, then Wrong1 to Wrong3, so only the third
    // wrong slot holds a response.
    s.keys(add_question({"Capital of Peru?", "", "", "", "Lima", "", "", "Cusco"}));
    // The shot is taken with the new question in its form, before 'q' ends the run and the source
    // is rewritten.
    s.keys({'e'}).shot().keys({'e', 'q'});
    // Edited again: the response shows without a gap.
    s.keys(header_stages_answering('n')).keys({'e'}).shot().keys({'e', 'q'});
    // Each call reads the queued keys in order, up to its own 'q'. The first run adds and quits,
    // and the second only browses what the first one wrote.
    edit(s);
    edit(s);

    // Cusco is the only wrong response, so it becomes the first wrong response in both the source
    // and the play file.
    const Bytes moved_up = choice_record({.lines = {"Capital of Peru?"}, .correct = "Lima", .wrong = {"Cusco"}});
    EXPECT_EQ(s.file("PERU.mrc"), choice_source({}, {moved_up}));
    EXPECT_EQ(s.file("PERU.MLT"), choice_source({}, {moved_up}));
    // Column 14 is where the responses start on the form. Row 9 is Wrong1 and row 11 is Wrong3.
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 14, .top = 11, .text = {"Cusco"}}))
        << "in Wrong3 before the author quits";
    EXPECT_TRUE(screen_shows(s.shot_at(0), {.left = 14, .top = 9, .text = {"     "}}));
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 14, .top = 9, .text = {"Cusco"}})) << "in Wrong1 afterwards";
    EXPECT_TRUE(screen_shows(s.shot_at(1), {.left = 14, .top = 11, .text = {"     "}}));
    // This confirms that the two runs together consumed every key queued above.
    EXPECT_TRUE(s.all_keys_read());
}

TEST(ChoiceEditor, QuestionsWithoutACorrectOrAnyWrongResponseStayInTheSourceButAreNotPlayed) {
    Scenario s;
    // Answering 'y' here is what sets review_allowed in the expected header below.
    s.keys(header_stages_answering('y'));
    // Four question lines, then Correct and Wrong1 to Wrong4. Lima and Quito sit in Wrong1 and
    // Wrong4, and the expected record lists them as {"Lima", "Quito"} with the gap closed.
    s.keys(add_question({"Capital of Chile?", "", "", "", "Santiago", "Lima", "", "", "Quito"}));
    s.keys(add_question({"Capital of Bolivia?", "", "", "", "Sucre"}));
    // The Correct slot is left empty and Bogota goes into Wrong1.
    s.keys(add_question({"Capital of Ecuador?", "", "", "", "", "Bogota"}));
    // Wrong responses of blanks only count as none.
    s.keys(add_question({"Capital of Brazil?", "", "", "", "Brasilia", "   ", "  "})).keys({'q'});
    edit(s);

    HeaderTexts header;
    header.review_allowed = 1;
    const Bytes complete =
        choice_record({.lines = {"Capital of Chile?"}, .correct = "Santiago", .wrong = {"Lima", "Quito"}});
    const Bytes no_wrong = choice_record({.lines = {"Capital of Bolivia?"}, .correct = "Sucre"});
    const Bytes no_correct = choice_record({.lines = {"Capital of Ecuador?"}, .wrong = {"Bogota"}});
    const Bytes blank_wrong = choice_record({.lines = {"Capital of Brazil?"}, .correct = "Brasilia"});
    // The source keeps all four questions in the order they were entered. The play file below
    // holds only the one with both a correct and a real wrong response.
    EXPECT_EQ(s.file("PERU.mrc"), choice_source(header, {complete, no_wrong, no_correct, blank_wrong}));
    EXPECT_EQ(s.file("PERU.MLT"), choice_source(header, {complete}));
}

struct PlayFileCase {
    const char* name;
    const char* earlier_play_file;  // "" for none
    Names names_after;
    const char* play_file;
};

class ChoicePlayFile : public ::testing::TestWithParam<PlayFileCase> {};

TEST_P(ChoicePlayFile, IsWrittenAsMltAndFoundAgainUnderLowerCaseMlt) {
    const PlayFileCase& c = GetParam();
    Scenario s;
    const Bytes source = choice_source({}, numbered_choices(1, 2));
    s.write_file("PERU.mrc", source);
    if (*c.earlier_play_file != '\0') s.write_file(c.earlier_play_file, Bytes{1, 2, 3});
    s.keys(header_stages_answering('n')).keys({'q'});
    edit(s);
    EXPECT_EQ(s.names(), c.names_after);
    EXPECT_EQ(s.tm.files.find("*.mlt"), Names{c.play_file});
    EXPECT_EQ(s.file(c.play_file), source);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChoicePlayFile,
    ::testing::Values(PlayFileCase{"New", "", {"PERU.MLT", "PERU.mrc"}, "PERU.MLT"},
                      PlayFileCase{"OverAnEarlierLowerCaseName", "peru.mlt", {"PERU.mrc", "peru.mlt"}, "peru.mlt"}),
    testing_support::case_name);

TEST(ChoiceEditor, BrowsingShowsTheMultipleChoiceFormUnderTheSetInformation) {
    Scenario s;
    s.write_file("PERU.mrc", choice_source({}, numbered_choices(1, 3)));
    s.keys(header_stages_answering('n')).shot().keys({'e'}).shot().keys({'e', 'q'});
    edit(s);
    const Shot& home = s.shot_at(0);
    EXPECT_TRUE(screen_shows(
        home,
        {.left = 20, .top = 9, .text = {std::string(8, ' ') + "The Multiple Choice Test" + std::string(8, ' ')}}));
    EXPECT_TRUE(screen_has(home, "contains 3 question(s)."));
    const Shot& form = s.shot_at(1);
    EXPECT_TRUE(screen_has(form, " Multiple-Choice Question ", row(1)));
    EXPECT_TRUE(screen_shows(
        form, {.left = 3, .top = 4, .text = {"# 1 "}, .colours = {"l"}, .legend = {{'l', label_colours}}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 3, .text = {"Question:  Question 1   "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 8, .text = {"Correct :  Right 1", " Wrong1 :  Wrong 1"}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 12, .text = {" Wrong4 : "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 14, .text = {"Key : "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 16, .text = {"Text: "}}));
    EXPECT_TRUE(screen_shows(form, {.left = 3, .top = 22, .text = {"      "}}));
    EXPECT_TRUE(screen_shows(
        form, {.left = 75, .top = 22, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::white}}}}))
        << "the last text line is 65 wide";
}

}  // namespace
