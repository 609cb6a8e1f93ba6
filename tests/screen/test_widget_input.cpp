// Input as the widgets take it: the meaning of each event, one table for all, and the
// mouse acting where it points on every widget that offers items: a click on an item
// chooses it, the pointer over an item highlights it, the wheel moves as the arrows, the
// right button is Esc, and anything off the items does nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/menu.h"
#include "screen/option_bar.h"
#include "screen/pick_list.h"
#include "screen/selection_list.h"
#include "screen/widget_input.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using namespace screen;
using testing_support::TestMachine;

// These are the items every widget shows, and item numbers in the cases count from 1 in this
// order, so Charlie is 3 and Delta is 4.
const std::array<std::string, 4> names{"Alpha", "Bravo", "Charlie", "Delta"};

// Runs one widget over the four names from the first one and returns the item chosen.
using Widget = std::function<int(TestMachine&)>;

// Fills the menu's topics from names and starts it on topic 1. value_or(0) turns a menu left
// without a choice into 0, which the right-button cases expect.
int run_menu(TestMachine& m) {
    Menu menu;
    for (std::size_t i = 0; i < names.size(); ++i) menu.topics[i] = names[i];
    menu.topic_count = static_cast<int>(names.size());
    return show_menu(m.con, menu, 1).value_or(0);
}

int run_pick_list(TestMachine& m) {
    const std::vector<std::string> items(names.begin(), names.end());
    // The pick list's result carries the chosen item in its item field.
    return show_pick_list(m.con, PickListSettings{}, items, static_cast<int>(items.size())).item;
}

int run_bar(TestMachine& m) {
    // Four options stand along one row at columns 10, 25, 40 and 55. The cases that only press
    // Enter get 1 back, so the first option is highlighted at the start.
    const OptionBar bar{{{10, names[0], "a"}, {25, names[1], "b"}, {40, names[2], "c"}, {55, names[3], "d"}}};
    return run_option_bar(m.con, bar, 1);
}

int run_list(TestMachine& m) {
    // The four names go into the session's selection at slots 1 to 4 before the list runs, because
    // the list is handed that selection to show.
    for (std::size_t i = 0; i < names.size(); ++i) m.session.selection.set(static_cast<int>(i) + 1, names[i]);
    ListPosition position;
    return run_selection_list(m.con, m.session.selection, " Pick ", 20, static_cast<int>(names.size()), position);
}

// What the user does, one step after another: click on or point at a name as it stands
// on the screen when the widget reads its next key, click or point at a fixed cell, turn
// the wheel, or press a key.
struct Act {
    // click_name and point_name look the name up on the screen when the step runs. input types the
    // event held in typed.
    enum Kind { click_name, point_name, input } kind;
    std::string name{};
    platform::Typed typed = platform::Key::none;
};

Act click(std::string name) { return {Act::click_name, std::move(name)}; }
Act point(std::string name) { return {Act::point_name, std::move(name)}; }
// Column 1, row 1 lies off every widget's items in these cases, so presses and motion there land
// on nothing.
Act click_off() { return {Act::input, {}, platform::mouse_press(1, 1)}; }
Act point_off() { return {Act::input, {}, platform::mouse_motion(1, 1)}; }
Act wheel_down() { return {Act::input, {}, platform::mouse_wheel(false)}; }
Act press(platform::Typed typed) { return {Act::input, {}, typed}; }

// Turns the acts into scripted input in order. Steps that name an item are queued as callbacks, so
// the item's position is found only when the widget asks for that input, after it has drawn
// itself.
void script(TestMachine& m, const std::vector<Act>& acts) {
    for (const Act& act : acts) {
        switch (act.kind) {
            case Act::click_name:
            case Act::point_name:
                // act is copied into the callback because the callback runs later, when the widget
                // reads its input.
                m.keys.then([&m, act](platform::ScriptedInput& in) {
                    const auto [x, y] = testing_support::find_text(m.con, act.name);
                    // A column of 0 is taken as not found. The assertion then prints the whole
                    // screen to show what was there.
                    ASSERT_NE(x, 0) << act.name << " is not on the screen\n" << testing_support::screen_dump(m.con);
                    // The last letter: the whole width of an item counts, not only its start.
                    const int last = x + static_cast<int>(act.name.size()) - 1;
                    if (act.kind == Act::click_name) in.click_at(last, y);
                    else in.point_at(last, y);
                });
                break;
            case Act::input: m.keys.type(act.typed); break;
        }
    }
}

// chosen is the number the widget returns: 1 to 4 for an item, or 0 when the widget was left.
struct PointerCase {
    std::string name;
    Widget widget;
    std::vector<Act> acts;
    int chosen;
};

class PointerOnWidgets : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerOnWidgets, ChoosesTheExpectedItem) {
    const PointerCase& c = GetParam();
    TestMachine m;
    script(m, c.acts);
    EXPECT_EQ(c.widget(m), c.chosen);
    // No input may be left over, so the widget must end on the last act and not before it.
    EXPECT_EQ(m.keys.pending(), 0u);
}

// Builds the same cases for each of the four widgets, so one expectation covers them all. After
// point("Bravo"), the option bar ignores the right button and Enter still chooses Bravo. The other
// three widgets leave and return 0. Two wheel turns down move the highlight from 1 to 3, and Enter
// then chooses Charlie.
std::vector<PointerCase> cases() {
    const std::vector<std::pair<const char*, Widget>> widgets{
        {"Menu", run_menu}, {"PickList", run_pick_list}, {"OptionBar", run_bar}, {"SelectionList", run_list}};
    std::vector<PointerCase> all;
    for (const auto& [widget_name, widget] : widgets) {
        const std::string w = widget_name;
        all.push_back({w + "ClickOnAnItemChoosesIt", widget, {click("Charlie")}, 3});
        all.push_back({w + "ClickOnTheHighlightedItemChoosesIt", widget, {click("Alpha")}, 1});
        // Pointing at Delta moves the highlight there, and Enter then chooses the highlighted
        // item, 4.
        all.push_back({w + "PointerOverAnItemHighlightsIt", widget, {point("Delta"), press(keys::enter)}, 4});
        // Bravo is highlighted first, so that a click off the items, which must change nothing, is
        // seen to leave 2 and not the start.
        all.push_back(
            {w + "ClickOffEveryItemDoesNothing", widget, {point("Bravo"), click_off(), press(keys::enter)}, 2});
        all.push_back(
            {w + "PointerOffEveryItemDoesNothing", widget, {point("Bravo"), point_off(), press(keys::enter)}, 2});
        // A release and a middle-button press change nothing, so Enter chooses the starting item,
        // 1.
        all.push_back({w + "ReleasesAndTheMiddleButtonDoNothing",
                       widget,
                       {press(platform::mouse_release(1, 1)),
                        press(platform::mouse_press(1, 1, platform::MouseButton::middle)), press(keys::enter)},
                       1});
        // The wheel moves as the arrows: down a list or menu, along a bar.
        all.push_back({w + "WheelMovesAsTheArrows", widget, {wheel_down(), wheel_down(), press(keys::enter)}, 3});
        if (w == "OptionBar")
            all.push_back({w + "RightButtonIsIgnoredAsEscIs",
                           widget,
                           {point("Bravo"), press(platform::right_button().input), press(keys::enter)},
                           2});
        else
            all.push_back(
                {w + "RightButtonLeavesAsEscDoes", widget, {point("Bravo"), press(platform::right_button().input)}, 0});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerOnWidgets, ::testing::ValuesIn(cases()), testing_support::case_name);

// This test checks the painting rather than the result. After the pointer moves over Charlie, the
// next input request finds Charlie in the menu's chosen attribute and Alpha, the starting topic,
// in the other attribute.
TEST(PointerOnWidgets, PointerOverATopicPaintsItAsChosen) {
    TestMachine m;
    Menu menu;
    for (std::size_t i = 0; i < names.size(); ++i) menu.topics[i] = names[i];
    menu.topic_count = 4;
    m.keys.then([&m](platform::ScriptedInput& in) {
        const auto [x, y] = testing_support::find_text(m.con, "Charlie");
        in.point_at(x, y);
    });
    m.keys.then([&m](platform::ScriptedInput& in) {
        // The menu under test sets only its topics, so a default-built Menu holds the same chosen
        // and other colours it uses.
        const Menu d;
        EXPECT_TRUE(
            testing_support::screen_shows(m.con, testing_support::first_shown(m.con, "Charlie", attribute(d.chosen))));
        EXPECT_TRUE(
            testing_support::screen_shows(m.con, testing_support::first_shown(m.con, "Alpha", attribute(d.other))));
        in.type(keys::esc);
    });
    // The Esc typed in the second callback leaves the menu, so no topic comes back.
    EXPECT_EQ(show_menu(m.con, menu, 1), std::nullopt);
}

// --- The meaning of each event, on a widget of two items -----------------------------

// Item 1 on row 5, item 2 on row 6, both in columns 10 to 19.
int two_rows(int column, int row) { return within(column, 10, 10) && (row == 5 || row == 6) ? row - 4 : 0; }

// One row of the meaning table: a raw event, the mouse terms a widget gives, and the WidgetInput
// that meaning_of must return.
struct MeaningCase {
    const char* name;
    platform::InputEvent event;
    MouseTerms terms;
    WidgetInput meaning;
};

class Meanings : public ::testing::TestWithParam<MeaningCase> {};

// meaning_of depends only on the event and the terms, so one table stands for every widget.
TEST_P(Meanings, AreTheSameForEveryWidget) {
    const MeaningCase& c = GetParam();
    EXPECT_EQ(meaning_of(c.event, c.terms), c.meaning);
}

using Kind = WidgetInput::Kind;
using platform::InputEvent;
using platform::MouseButton;

// list_terms map the pointer through two_rows and follow it as it moves. text_terms have no items,
// so there only the right button means anything. form_terms have items a click chooses but the
// pointer does not highlight.
const MouseTerms list_terms = vertical_items(two_rows);
const MouseTerms text_terms{};
const MouseTerms form_terms{.item_at = two_rows, .follow_pointer = false};

// A character carries both a byte and its code point. é gives byte 0x82 here, while the euro sign
// has no byte, gets 0 and still counts as a character. Column 19 is the last of two_rows' columns
// 10 to 19, so a click there still chooses item 1 and column 20 means nothing. A choice keeps the
// column and row clicked.
const MeaningCase meanings[] = {
    {"KeyIsItself", InputEvent::of_key(keys::f1), list_terms, {.kind = Kind::key, .key = keys::f1}},
    {"CharacterIsItsByte",
     InputEvent::of_character(U'\u00e9'),
     text_terms,
     {.kind = Kind::character, .ch = 0x82, .code_point = U'\u00e9'}},
    {"CharacterWithoutAByteIsStillACharacter",
     InputEvent::of_character(U'\u20ac'),
     text_terms,
     {.kind = Kind::character, .ch = 0, .code_point = U'\u20ac'}},
    {"MotionOverAnItemPoints", platform::mouse_motion(12, 6), list_terms, {.kind = Kind::point, .item = 2}},
    {"MotionOffTheItemsIsNothing", platform::mouse_motion(12, 7), list_terms, {}},
    {"MotionInAFormIsNothing", platform::mouse_motion(12, 6), form_terms, {}},
    {"MotionInATextFieldIsNothing", platform::mouse_motion(12, 6), text_terms, {}},
    {"ClickOnAnItemChooses",
     platform::mouse_press(19, 5),
     list_terms,
     {.kind = Kind::choose, .item = 1, .column = 19, .row = 5}},
    {"ClickOnAFormsFieldChooses",
     platform::mouse_press(10, 6),
     form_terms,
     {.kind = Kind::choose, .item = 2, .column = 10, .row = 6}},
    {"ClickOffTheItemsIsNothing", platform::mouse_press(20, 5), list_terms, {}},
    {"ClickInATextFieldIsNothing", platform::mouse_press(12, 5), text_terms, {}},
    {"RightButtonIsEsc",
     platform::mouse_press(12, 5, MouseButton::right),
     list_terms,
     {.kind = Kind::key, .key = keys::esc}},
    {"RightButtonIsEscInATextField",
     platform::mouse_press(70, 20, MouseButton::right),
     text_terms,
     {.kind = Kind::key, .key = keys::esc}},
    {"MiddleButtonIsNothing", platform::mouse_press(12, 5, MouseButton::middle), list_terms, {}},
    {"ReleaseIsNothing", platform::mouse_release(12, 5), list_terms, {}},
    {"WheelUpIsTheListsUp", platform::mouse_wheel(true), list_terms, {.kind = Kind::key, .key = keys::up}},
    {"WheelDownIsTheListsDown", platform::mouse_wheel(false), list_terms, {.kind = Kind::key, .key = keys::down}},
    {"WheelIsNothingInATextField", platform::mouse_wheel(false), text_terms, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, Meanings, ::testing::ValuesIn(meanings), testing_support::case_name);

// ends_a_wait tells inputs that end a wait for any key from those that pass by. A press of any
// button ends it, but motion, the wheel and a release do not.
TEST(Waits, EndOnKeysCharactersAndPressesOnly) {
    EXPECT_TRUE(ends_a_wait(InputEvent::of_key(keys::enter)));
    EXPECT_TRUE(ends_a_wait(InputEvent::of_character(U'x')));
    EXPECT_TRUE(ends_a_wait(platform::mouse_press(1, 1, MouseButton::right)));
    EXPECT_FALSE(ends_a_wait(platform::mouse_motion(1, 1)));
    EXPECT_FALSE(ends_a_wait(platform::mouse_wheel(true)));
    EXPECT_FALSE(ends_a_wait(platform::mouse_release(1, 1)));
}

}  // namespace
