#include <gtest/gtest.h>

#include <array>

#include "app/main_menu.h"
#include "app/ovanter.h"
#include "support/case_name.h"
#include "support/program_file_fixture.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::Colour;

using namespace testing_support;
namespace k = keys;

constexpr std::uint8_t chosen = screen::attribute({Colour::white, Colour::red});
constexpr std::uint8_t other = screen::attribute({Colour::black, Colour::cyan});

int run_program(TestMachine& m) {
    const auto section = sealed_farewell();
    return app::run_ovanter(m.session, {.farewell_section = section, .seed = 7});
}

class Spine : public ::testing::Test {
protected:
    int run() { return run_program(m); }
    // The three timed screens, each ended by a key.
    void skip_titles() { m.keys.type({' ', ' ', ' '}); }
    TestMachine m;
};

TEST_F(Spine, QuitFromTheMenuShowsTheClosingScreenAndEndsWithZero) {
    skip_titles();
    m.keys.type({k::end, k::enter, ' '});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(m.keys.pending(), 0u);
    // The closing screen was left standing, then the screen was cleared.
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 12, .text = {std::string(80, ' ')}}));
    EXPECT_EQ(m.con.cursor_shape(), screen::CursorShape::normal);
    // The farewell clip the program carries is the last sound.
    ASSERT_FALSE(m.speaker.events().empty());
    const auto& last = m.speaker.events().back();
    EXPECT_EQ(last.kind, platform::RecordingSpeaker::Kind::clip);
    EXPECT_EQ(last.bytes, farewell_clip());
}

TEST_F(Spine, ADamagedProgramShowsAWarningAndEnds) {
    auto section = sealed_farewell();
    section[section.size() - 100] ^= 0xFF;
    m.keys.type(' ');
    EXPECT_NE(app::run_ovanter(m.session, {.farewell_section = section, .seed = 7}), 0);
    EXPECT_EQ(m.keys.pending(), 0u);
    EXPECT_FALSE(screen_has(m.con, "VARNESK", row(2)));
    EXPECT_TRUE(m.speaker.events().empty());
}

// A sound setting that could not be followed is told on the screen, before the title
// screens, until a key.
TEST_F(Spine, TellsTheSpeakerNoticeBeforeTheTitles) {
    const std::string notice = "OVANTER_AUDIO=loud is not auto, none or wav:FILE; the sound card is used";
    m.keys.then([&](platform::ScriptedInput&) {
        EXPECT_TRUE(screen_has(m.con, notice));
        EXPECT_FALSE(screen_has(m.con, "VARNESK", row(2)));
    });
    m.keys.type(' ');
    skip_titles();
    m.keys.type({k::end, k::enter, ' '});
    const auto section = sealed_farewell();
    EXPECT_EQ(app::run_ovanter(m.session, {.farewell_section = section, .seed = 7, .speaker_notice = notice}), 0);
    EXPECT_EQ(m.keys.pending(), 0u);
}

TEST_F(Spine, TimedScreensWaitTheirFullTimeWithoutInput) {
    // Nothing typed: 7.9 s, then the slide and 9.9 s, then 19.9 s; then the menu waits.
    m.keys.type_at(60'000, k::end).type({k::enter}).type_at(200'000, ' ');
    EXPECT_EQ(run(), 0);
    std::uint64_t waited = 0;
    // Every wait before the menu's wait for its first key, which ends at 60 s.
    for (const auto& w : m.clock.waits())
        if (w.at + w.length < 60'000) waited += w.length;
    EXPECT_GE(waited, 7'900u + 9'900u + 19'900u);
    EXPECT_LT(waited, 7'900u + 9'900u + 19'900u + 1'500u);
}

TEST_F(Spine, TheMenuReopensOnTheTopicChosenLastAndDropsKeysTypedMeanwhile) {
    skip_titles();
    // Other Programs (End, Left), leave it with a key; the Home typed during the action
    // is dropped, so Enter opens Other Programs again.
    m.keys.type({k::end, k::left, k::enter, ' '});
    m.keys.type_at(0, k::home);
    m.keys.type({k::enter});
    m.keys.type_at(0, k::home);
    EXPECT_THROW(run(), platform::ScriptExhausted);
    EXPECT_TRUE(screen_has(m.con, "Other Programs"));
}

TEST_F(Spine, HighlightStaysOnTheLastTopic) {
    skip_titles();
    m.keys.type({k::end, k::left, k::enter, ' '});
    EXPECT_THROW(run(), platform::ScriptExhausted);
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Other Programs", chosen)));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "View a Quiz", other)));
}

TEST_F(Spine, FirstMenuHighlightsTheFirstTopic) {
    skip_titles();
    EXPECT_THROW(run(), platform::ScriptExhausted);
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Create/Edit a Quiz", chosen)));
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "Quit", other)));
    EXPECT_TRUE(screen_has(m.con, "VARNESK", row(2)));
}

// Timed screens in order: first title, second title, instructions note (ms of waiting).
constexpr std::array<std::uint64_t, 3> full_waits{7'900, 9'900, 19'900};
constexpr std::array<const char*, 3> screen_names{"FirstTitle", "SecondTitle", "InstructionsNote"};

class TimedScreenEndsOnButton : public ::testing::TestWithParam<int> {};

TEST_P(TimedScreenEndsOnButton, ALeftButtonEndsItWithinOneStep) {
    TestMachine m;
    const int screen_index = GetParam();
    for (int i = 0; i < screen_index; ++i) m.keys.type(' ');
    // The earlier screens and the slide are over by 1 s; the button goes down then.
    constexpr std::uint64_t pressed_at = 1'000;
    m.keys.hold_buttons_at(pressed_at, platform::left_button_bit);
    EXPECT_THROW(run_program(m), platform::ScriptExhausted);
    std::uint64_t later_screens = 0;
    for (std::size_t i = static_cast<std::size_t>(screen_index) + 1; i < full_waits.size(); ++i)
        later_screens += full_waits[i];
    // The button ends this screen within one 100 ms step; the later screens wait their
    // full time (the mouse reset forgets the button); the slide is short.
    EXPECT_GE(m.clock.now_ms(), pressed_at + later_screens);
    EXPECT_LT(m.clock.now_ms(), pressed_at + 100 + later_screens + 500);
}

INSTANTIATE_TEST_SUITE_P(EachScreen, TimedScreenEndsOnButton, ::testing::Values(0, 1, 2), [](const auto& test) {
    return std::string(screen_names[static_cast<std::size_t>(test.param)]);
});

}  // namespace
