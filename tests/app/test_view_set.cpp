// View a Quiz from the chooser to the player: the set played is the very file that was
// listed, whatever its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "platform/keys.h"
#include "sets/quiz_set_files.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using namespace testing_support;

// A quiz of two questions whose title is its file's name in capitals, written byte by
// byte under exactly that name.
void write_quiz_titled(TestMachine& m, const std::string& file, const std::string& title) {
    sets::SetHeader header = sets::default_header();
    header.title = title;
    std::vector<std::uint8_t> bytes = sets::header_block_bytes(sets::SetKind::quiz, header);
    const std::vector<std::uint8_t> intro = sets::intro_block_bytes(sets::SetKind::quiz, header);
    bytes.insert(bytes.end(), intro.begin(), intro.end());
    for (const char* question : {"one", "two"}) {
        sets::QuizRecord record;
        record.question = question;
        record.answer = question;
        std::vector<std::uint8_t> record_bytes(sets::QuizRecord::size);
        sets::serialise(record, record_bytes);
        bytes.insert(bytes.end(), record_bytes.begin(), record_bytes.end());
    }
    m.dir.write(file, bytes);
}

struct ViewCase {
    const char* name;
    std::vector<std::string> files;  // each titled "set <index>"
    std::size_t chosen;              // index into files
};

class ViewSet : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewSet, PlaysTheFileThatWasListed) {
    const ViewCase& c = GetParam();
    TestMachine m;
    for (std::size_t i = 0; i < c.files.size(); ++i) write_quiz_titled(m, c.files[i], "set " + std::to_string(i));
    const std::vector<std::string> listed = m.files.find("*.qiz");
    const auto place = std::find(listed.begin(), listed.end(), c.files[c.chosen]) - listed.begin();
    for (std::ptrdiff_t i = 0; i < place; ++i) m.keys.type(keys::down);
    m.keys.type({keys::enter, 'Q'});  // choose the file, then Quit the player menu

    app::view_set(m.session, sets::SetKind::quiz);

    // The player's information box names the set it opened.
    EXPECT_TRUE(screen_has(m.con, "SET " + std::to_string(c.chosen), row(10)));
    EXPECT_TRUE(screen_has(m.con, "contains 2 question(s).", row(13)));
    EXPECT_EQ(m.keys.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, ViewSet,
                         ::testing::Values(ViewCase{"DotsInTheName", {"my.quiz.v2.qiz"}, 0},
                                           ViewCase{"LongerThanTheList", {std::string(70, 'L') + ".qiz"}, 0},
                                           ViewCase{"SameTextBeforeTheFirstDot", {"A.qiz", "A.B.qiz"}, 1},
                                           ViewCase{"ExactCaseLower", {"dup.qiz", "DUP.qiz"}, 0},
                                           ViewCase{"ExactCaseUpper", {"dup.qiz", "DUP.qiz"}, 1},
                                           ViewCase{"Utf8Name",
                                                    {"Gr\xc3\xb6\xc3\x9f"
                                                     "e.qiz"},
                                                    0}),
                         case_name);

// One damaged set among good ones: choosing it tells what is wrong and brings the main
// menu back, and a good set plays in the same session.
TEST(ViewSet, ADamagedSetIsToldAndAGoodOnePlaysInTheSameSession) {
    TestMachine m;
    m.dir.write("JUNK.qiz", std::vector<std::uint8_t>(37, 'x'));
    write_quiz_titled(m, "GOOD.qiz", "good");
    const std::vector<std::string> listed = m.files.find("*.qiz");
    const auto choose = [&](const std::string& name) {
        m.keys.type(keys::enter);  // View a Quiz, highlighted
        const auto place = std::find(listed.begin(), listed.end(), name) - listed.begin();
        for (std::ptrdiff_t i = 0; i < place; ++i) m.keys.type(keys::down);
        m.keys.type(keys::enter);
    };
    m.keys.type(keys::right);
    choose("JUNK.qiz");
    m.keys.then([&](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "JUNK.qiz is too short to be a quiz (37 bytes;"));
    });
    m.keys.type(keys::enter);
    m.keys.then([&](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "View a Quiz")) << "the main menu is back\n" << screen_dump(m.con);
    });
    choose("GOOD.qiz");
    m.keys.then([&](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, "GOOD", row(10)));
        EXPECT_TRUE(screen_has(m.con, "contains 2 question(s).", row(13)));
    });
    m.keys.type({'Q', keys::end, keys::enter});
    app::run_main_menu(m.session);
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(m.dir.read("JUNK.qiz"), std::vector<std::uint8_t>(37, 'x'));
}

}  // namespace
