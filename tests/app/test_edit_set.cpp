// "Create/Edit" from the main menu: the file-name prompt over the program's frame,
// then the editor of the kind on the named source.
#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "platform/keys.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using namespace testing_support;

TEST(EditSet, CreateEditAQuizAsksTheNameAndRunsTheQuizEditorOnIt) {
    TestMachine m;
    // The first topic, a name, Quit on the first header screen; then Quit in the menu.
    m.keys.type({keys::enter}).type_text("capitals").type({keys::enter, 'q', keys::end, keys::enter});
    app::run_main_menu(m.session);
    EXPECT_EQ(m.keys.pending(), 0u);
    const std::vector<std::uint8_t> source = m.dir.read("capitals.QRC");
    ASSERT_EQ(source.size(), 12u * 103u);
    EXPECT_EQ(source[1], 0) << "an empty title";
    // The length byte of record 1's question field (docs/file-formats.md, "A new source file").
    EXPECT_EQ(source[103], 39) << "the first default comment";
    EXPECT_EQ(m.files.find("*", true), std::vector<std::string>{"capitals.QRC"});
}

TEST(EditSet, EscInThePromptOpensNothing) {
    TestMachine m;
    m.keys.type_text("capitals").type({keys::esc});
    app::edit_set(m.session, sets::SetKind::quiz);
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_TRUE(m.files.find("*", true).empty());
    EXPECT_TRUE(screen_has(m.con, " O V A N T E R  Version 3.1 ", row(1))) << "the frame the prompt stood on";
}

struct KindCase {
    const char* name;
    sets::SetKind kind;
    const char* source;
    std::size_t record_size;
};

class EditSetOfKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EditSetOfKind, AsksTheNameAndRunsTheKindsEditorOnIt) {
    const KindCase& c = GetParam();
    TestMachine m;
    // A name, then Quit on the first header screen.
    m.keys.type_text("world").type({keys::enter, 'q'});
    app::edit_set(m.session, c.kind);
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_EQ(m.dir.read(c.source).size(), 2u * c.record_size) << "the two header records of a new set";
    EXPECT_EQ(m.files.find("*", true), std::vector<std::string>{c.source}) << "no questions: no play file";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditSetOfKind,
                         ::testing::Values(KindCase{"Test", sets::SetKind::test, "world.trc", 998},
                                           KindCase{"MultipleChoice", sets::SetKind::multiple_choice, "world.mrc",
                                                    1053}),
                         case_name);

}  // namespace
