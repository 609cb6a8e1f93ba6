// The multiple-choice editor: wrong responses moved up when the author quits, questions
// without a correct or any wrong response kept but not played, the play file's name,
// and the multiple-choice screen.
#include <gtest/gtest.h>

#include "author/choice_editor.h"
#include "author/editor_scenario.h"
#include "platform/keys.h"
#include "support/case_name.h"

namespace {

using namespace editor_scenario;
using Names = std::vector<std::string>;

constexpr std::uint8_t label_colours = 0x1E;  // yellow on blue

void edit(Scenario& s, const std::string& name = "PERU.mrc") { author::edit_multiple_choice(s.session, name); }

TEST(ChoiceEditor, AResponseInTheThirdWrongSlotOnlyIsPlayedAndStandsFirstAfterTheAuthorQuits) {
    Scenario s;
    s.through_header_stages_answering('n');
    s.add_question({"Capital of Peru?", "", "", "", "Lima", "", "", "Cusco"});
    s.keys({'e'}).shot().keys({'e', 'q'});
    // Edited again: the response shows without a gap.
    s.through_header_stages_answering('n').keys({'e'}).shot().keys({'e', 'q'});
    edit(s);
    edit(s);

    const Bytes moved_up = choice_record({.lines = {"Capital of Peru?"}, .correct = "Lima", .wrong = {"Cusco"}});
    EXPECT_EQ(s.file("PERU.mrc"), choice_source({}, {moved_up}));
    EXPECT_EQ(s.file("PERU.MLT"), choice_source({}, {moved_up}));
    EXPECT_EQ(s.shot_at(0).text(11, 14, 18), "Cusco") << "in Wrong3 before the author quits";
    EXPECT_EQ(s.shot_at(0).text(9, 14, 18), "     ");
    EXPECT_EQ(s.shot_at(1).text(9, 14, 18), "Cusco") << "in Wrong1 afterwards";
    EXPECT_EQ(s.shot_at(1).text(11, 14, 18), "     ");
    EXPECT_TRUE(s.all_keys_read());
}

TEST(ChoiceEditor, QuestionsWithoutACorrectOrAnyWrongResponseStayInTheSourceButAreNotPlayed) {
    Scenario s;
    s.through_header_stages_answering('y');
    s.add_question({"Capital of Chile?", "", "", "", "Santiago", "Lima", "", "", "Quito"});
    s.add_question({"Capital of Bolivia?", "", "", "", "Sucre"});
    s.add_question({"Capital of Ecuador?", "", "", "", "", "Bogota"});
    // Wrong responses of blanks only count as none.
    s.add_question({"Capital of Brazil?", "", "", "", "Brasilia", "   ", "  "}).keys({'q'});
    edit(s);

    HeaderTexts header;
    header.review_allowed = 1;
    const Bytes complete = choice_record(
        {.lines = {"Capital of Chile?"}, .correct = "Santiago", .wrong = {"Lima", "Quito"}});
    const Bytes no_wrong = choice_record({.lines = {"Capital of Bolivia?"}, .correct = "Sucre"});
    const Bytes no_correct = choice_record({.lines = {"Capital of Ecuador?"}, .wrong = {"Bogota"}});
    const Bytes blank_wrong = choice_record({.lines = {"Capital of Brazil?"}, .correct = "Brasilia"});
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
    s.through_header_stages_answering('n').keys({'q'});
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
    s.through_header_stages_answering('n').shot().keys({'e'}).shot().keys({'e', 'q'});
    edit(s);
    const Shot& home = s.shot_at(0);
    EXPECT_EQ(home.text(9, 20, 59), std::string(8, ' ') + "The Multiple Choice Test" + std::string(8, ' '))
        << home.dump();
    EXPECT_TRUE(home.shows("contains 3 question(s)."));
    const Shot& form = s.shot_at(1);
    EXPECT_NE(form.text(1).find(" Multiple-Choice Question "), std::string::npos) << form.dump();
    EXPECT_EQ(form.text(4, 3, 6), "# 1 ");
    EXPECT_EQ(form.attr(3, 4), label_colours);
    EXPECT_EQ(form.text(3, 3, 26), "Question:  Question 1   ");
    EXPECT_EQ(form.text(8, 3, 20), "Correct :  Right 1");
    EXPECT_EQ(form.text(9, 3, 20), " Wrong1 :  Wrong 1");
    EXPECT_EQ(form.text(12, 3, 12), " Wrong4 : ");
    EXPECT_EQ(form.text(14, 3, 8), "Key : ");
    EXPECT_EQ(form.text(16, 3, 8), "Text: ");
    EXPECT_EQ(form.text(22, 3, 8), "      ");
    EXPECT_EQ(form.attr(75, 22), 0xF0) << "the last text line is 65 wide";
}

}  // namespace
