// The mouse acting where it points, on every widget that offers items: a click on an
// item chooses it, the pointer over an item highlights it, the wheel moves as the arrows,
// and a click off every item keeps its usual meaning.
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
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using namespace screen;
using testing_support::TestMachine;

const std::array<std::string, 4> names{"Alpha", "Bravo", "Charlie", "Delta"};

// Runs one widget over the four names from the first one and returns the item chosen.
using Widget = std::function<int(TestMachine&)>;

int run_menu(TestMachine& m) {
    MenuRecord menu = menu_defaults();
    for (std::size_t i = 0; i < names.size(); ++i) menu.topics[i] = names[i];
    menu.topic_count = static_cast<int>(names.size());
    int choice = 1;
    int code = 1;
    show_menu(m.con, menu, false, choice, code);
    return code == 0 ? choice : 0;
}

int run_pick_list(TestMachine& m) {
    const std::vector<std::string> items(names.begin(), names.end());
    return show_pick_list(m.con, PickListSettings{}, items, static_cast<int>(items.size())).item;
}

int run_bar(TestMachine& m) {
    const OptionBar bar{{{10, names[0], "a"}, {25, names[1], "b"}, {40, names[2], "c"}, {55, names[3], "d"}}};
    int choice = 1;
    return run_option_bar(m.con, bar, choice);
}

int run_list(TestMachine& m) {
    for (std::size_t i = 0; i < names.size(); ++i) m.session.selection.set(static_cast<int>(i) + 1, names[i]);
    ListPosition position;
    return run_selection_list(m.con, m.session.selection, " Pick ", 20, static_cast<int>(names.size()), position);
}

// What the user does, one step after another: click on or point at a name as it stands
// on the screen when the widget reads its next key, click or point at a fixed cell, turn
// the wheel, or press a key.
struct Act {
    enum Kind { click_name, point_name, click_cell, wheel_down, key } kind;
    std::string name{};
    std::uint8_t code = 0;
};

Act click(std::string name) { return {Act::click_name, std::move(name)}; }
Act point(std::string name) { return {Act::point_name, std::move(name)}; }
Act click_off() { return {Act::click_cell}; }
Act wheel_down() { return {Act::wheel_down}; }
Act press(std::uint8_t code) { return {Act::key, {}, code}; }

void script(TestMachine& m, const std::vector<Act>& acts) {
    for (const Act& act : acts) {
        switch (act.kind) {
            case Act::click_name:
            case Act::point_name:
                m.keys.then([&m, act](platform::ScriptedInput& in) {
                    const auto [x, y] = testing_support::find_text(m.con, act.name);
                    ASSERT_NE(x, 0) << act.name << " is not on the screen\n" << testing_support::screen_dump(m.con);
                    // The last letter: the whole width of an item counts, not only its start.
                    const int last = x + static_cast<int>(act.name.size()) - 1;
                    if (act.kind == Act::click_name) in.click_at(last, y);
                    else in.point_at(last, y);
                });
                break;
            case Act::click_cell: m.keys.click_at(1, 1); break;
            case Act::wheel_down: m.keys.wheel(false, 1, 1); break;
            case Act::key: m.keys.type(act.code); break;
        }
    }
}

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
    EXPECT_EQ(m.keys.pending(), 0u);
}

std::vector<PointerCase> cases() {
    const std::vector<std::pair<const char*, Widget>> widgets{
        {"Menu", run_menu}, {"PickList", run_pick_list}, {"OptionBar", run_bar}, {"SelectionList", run_list}};
    std::vector<PointerCase> all;
    for (const auto& [widget_name, widget] : widgets) {
        const std::string w = widget_name;
        all.push_back({w + "ClickOnAnItemChoosesIt", widget, {click("Charlie")}, 3});
        all.push_back({w + "ClickOnTheHighlightedItemChoosesIt", widget, {click("Alpha")}, 1});
        all.push_back({w + "PointerOverAnItemHighlightsIt", widget, {point("Delta"), press(keys::enter)}, 4});
        all.push_back({w + "PointerMovesOnThenAClickElsewhere", widget, {point("Bravo"), click_off()}, 2});
        all.push_back({w + "ClickOffEveryItemTakesTheHighlight", widget, {click_off()}, 1});
        if (w == "OptionBar")
            all.push_back({w + "RightButtonIsStillIgnored", widget,
                           {point("Bravo"), press(keys::right_button), press(keys::enter)}, 2});
        else
            all.push_back({w + "RightButtonStillLeaves", widget, {point("Bravo"), press(keys::right_button)}, 0});
    }
    // The wheel moves as the up and down arrows of the lists.
    for (const auto& [widget_name, widget] : widgets) {
        if (std::string(widget_name) == "OptionBar") continue;
        all.push_back({std::string(widget_name) + "WheelMovesAsTheArrows", widget,
                       {wheel_down(), wheel_down(), press(keys::enter)}, 3});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerOnWidgets, ::testing::ValuesIn(cases()), testing_support::case_name);

TEST(PointerOnWidgets, PointerOverATopicPaintsItAsChosen) {
    TestMachine m;
    MenuRecord menu = menu_defaults();
    for (std::size_t i = 0; i < names.size(); ++i) menu.topics[i] = names[i];
    menu.topic_count = 4;
    m.keys.then([&m](platform::ScriptedInput& in) {
        const auto [x, y] = testing_support::find_text(m.con, "Charlie");
        in.point_at(x, y);
    });
    m.keys.then([&m](platform::ScriptedInput& in) {
        const MenuRecord d = menu_defaults();
        EXPECT_EQ(testing_support::topic_colour(m.con, "Charlie"), colour(d.chosen_fg, d.chosen_bg));
        EXPECT_EQ(testing_support::topic_colour(m.con, "Alpha"), colour(d.other_fg, d.other_bg));
        in.type(keys::esc);
    });
    int choice = 1;
    int code = 0;
    show_menu(m.con, menu, false, choice, code);
    EXPECT_EQ(code, 1);
}

}  // namespace
