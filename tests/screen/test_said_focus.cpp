// Each widget tells the console where its focus is as it draws the highlight: the linear
// display names the item or the field at every wait, and no focus once the widget ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/fields.h"
#include "screen/menu.h"
#include "screen/option_bar.h"
#include "screen/pick_list.h"
#include "screen/read_line.h"
#include "screen/selection_list.h"
#include "screen/timing.h"
#include "screen/typed_line.h"
#include "support/case_name.h"
#include "support/said_machine.h"

namespace {

using namespace screen;
using testing_support::PrintTo;
using testing_support::SaidMachine;
namespace k = keys;

struct FocusCase {
    const char* name;
    std::function<void(Console&)> run;
    platform::Script keys;
    // The focus line at each wait, in order.
    std::vector<std::string> focus_lines;
};

void option_bar(Console& con) {
    run_option_bar(con, {{{10, "Add", "Add a question."}, {30, "Browse", "Look."}, {50, "Quit", "Leave."}}}, 1);
}

void pick_list(Console& con) {
    const std::vector<std::string> fruit{"Apple", "Banana", "Cherry"};
    show_pick_list(con, {}, fruit, 3);
}

void selection_list(Console& con) {
    SelectionList list;
    list.set(1, "CAPITALS");
    list.set(2, "WORLD");
    ListPosition position;
    run_selection_list(con, list, "Files", 20, 2, position);
}

void menu(Console& con) {
    Menu record;
    record.topics[0] = "Play";
    record.topics[1] = "Quit";
    record.topic_count = 2;
    show_menu(con, record, 1, AfterMenu::removed);
}

void labelled_form(Console& con) {
    write_at(con, 10, 5, {}, "Your name : ");
    write_at(con, 10, 6, {}, "Town : ");
    std::string name = "Ann";
    std::string town;
    FieldForm form(con);
    form.make_room(2);
    form.add_field(1, {.x = 22, .y = 5, .up = 2, .down = 2, .left = 2, .right = 2});
    form.add_field(2, {.x = 17, .y = 6, .up = 1, .left = 1});
    form.bind_text_field(1, name, std::string(10, 'X'));
    form.bind_text_field(2, town, std::string(10, 'X'));
    form.run_fields(1);
}

void file_name_line(Console& con) {
    write_at(con, 5, 10, {}, "  Enter filename : ");
    std::string text(8, ' ');
    platform::Key key = platform::Key::none;
    read_line(con, text, 24, 10, key);
}

void count_prompt(Console& con) {
    write_at(con, 5, 12, {}, "Enter Total : ");
    goto_xy(con, 19, 12);
    read_typed_line(con, 3, 30);
}

const FocusCase cases[] = {
    {"OptionBarItem", option_bar, {k::right, k::enter}, {"> Add", "> Browse"}},
    {"PickListItem", pick_list, {k::down, k::down, k::enter}, {"> Apple", "> Banana", "> Cherry"}},
    {"SelectionListEntry", selection_list, {k::down, k::enter}, {"> CAPITALS", "> WORLD"}},
    {"MenuTopic", menu, {k::down, k::enter}, {"> Play", "> Quit"}},
    {"FormFieldWithItsLabel",
     labelled_form,
     {k::end, 'e', k::down, 'Y', k::enter},
     {"Your name: Ann", "Your name: Ann", "Your name: Anne", "Town:", "Town: Y"}},
    {"FileNameLine", file_name_line, {'A', k::enter}, {"Enter filename:", "Enter filename: A"}},
    {"TypedCount", count_prompt, {'7', k::enter}, {"Enter Total:", "Enter Total: 7"}},
};

class SaidFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(SaidFocus, IsNamedAtEveryWaitAndGoneAfterwards) {
    const FocusCase& c = GetParam();
    SaidMachine m;
    m.keys.type(c.keys);
    c.run(m.con);
    EXPECT_EQ(m.display.focus_lines, c.focus_lines) << m.display.said;
    EXPECT_EQ(m.con.focus().kind, platform::Focus::Kind::none);
}

INSTANTIATE_TEST_SUITE_P(Widgets, SaidFocus, ::testing::ValuesIn(cases), testing_support::case_name);

TEST(SaidScreen, ATimedScreenIsSaidOnce) {
    SaidMachine m;
    write_at(m.con, 10, 12, {}, "Press a key or a mouse button to go on");
    wait_or_key(m.con, 3000);
    EXPECT_EQ(m.display.said, "Press a key to go on\n");
    EXPECT_EQ(m.display.focus_lines.size(), 1u);
}

// The field is said whole when the focus comes to it, then each key as the character it
// typed or deleted.
TEST(SaidScreen, AFieldTypedIsSaidKeyByKey) {
    SaidMachine m;
    m.keys.type({'7', '2', k::backspace, k::enter});
    count_prompt(m.con);
    EXPECT_EQ(m.display.said, "Enter Total :\nEnter Total:\n7\n2\n2\n");
    EXPECT_EQ(m.display.focus_lines.back(), "Enter Total: 7");
}

// A mark says its state for as long as its cells stay as they were marked: drawn over
// (another colour, another text), replaced by a mark on the same cells, or cleared, it
// says nothing more. A mark that does not fit on the screen is not kept.
TEST(SaidScreen, AMarkSaysItsStateWhileItsCellsStay) {
    SaidMachine m;
    const auto said_now = [&m] {
        const std::size_t before = m.display.said.size();
        m.con.present();
        return m.display.said.substr(before);
    };
    write_at(m.con, 14, 3, {Colour::blue, Colour::light_grey}, "Paris");
    m.con.set_mark(14, 3, 5, "answered");
    m.con.set_mark(79, 4, 5, "off the screen");
    EXPECT_EQ(said_now(), "Paris (answered)\n");
    m.con.set_mark(14, 3, 5, "chosen");
    EXPECT_EQ(said_now(), "Paris (chosen)\n");
    write_at(m.con, 14, 3, {Colour::black, Colour::light_grey}, "Paris");
    EXPECT_EQ(said_now(), "Paris\n") << "the colour changed";
    m.con.set_mark(14, 3, 5, "answered");
    m.con.clear_marks();
    EXPECT_EQ(said_now(), "");
}

}  // namespace
