/*
 * Checks play_music against a TestMachine's recording speaker and clock, both starting at zero.
 * Each note turns the speaker on at its start time and off when its sounding time ends, then the
 * clock runs through its silence before the next step. Pauses only advance the clock, so event
 * times are running sums of the step lengths that parse_music gives.
 */
#include <gtest/gtest.h>

#include "music/music_player.h"
#include "support/test_machine.h"

namespace {

using Kind = platform::RecordingSpeaker::Kind;

struct Heard {
    std::uint64_t at;
    Kind kind;
    unsigned hz;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Keeps only each recorded event's time, kind and pitch, so whole sequences compare with ==.
std::vector<Heard> heard(const platform::RecordingSpeaker& speaker) {
    std::vector<Heard> out;
    for (const auto& e : speaker.events()) out.push_back({e.at_ms, e.kind, e.hz});
    return out;
}

TEST(PlayMusic, SoundsEachNoteThenItsSilence) {
    testing_support::TestMachine m;
    music::play_music(m.con, "CDE");
    // C sounds from 0 to 437 and is silent until 499, where D starts; three beats end at 3 × 499 =
    // 1497.
    const std::vector<Heard> expected{{0, Kind::tone, 262}, {437, Kind::off, 0},    {499, Kind::tone, 294},
                                      {936, Kind::off, 0},  {998, Kind::tone, 330}, {1435, Kind::off, 0}};
    EXPECT_EQ(heard(m.speaker), expected);
    EXPECT_EQ(m.clock.now_ms(), 1497u);
}

TEST(PlayMusic, StaccatoAndPausesKeepTheirTimes) {
    testing_support::TestMachine m;
    music::play_music(m.con, "SSCP");
    const std::vector<Heard> expected{{0, Kind::tone, 262}, {375, Kind::off, 0}};
    EXPECT_EQ(heard(m.speaker), expected);
    // The pause adds its 375 ms to the clock but records no event.
    EXPECT_EQ(m.clock.now_ms(), 375u + 125u + 375u);
}

TEST(PlayMusic, ANoteLongerThanTheDelayLimitIsHeldToItTwice) {
    testing_support::TestMachine m;
    music::play_music(m.con, "T001C9");
    // Sound and silence are each held to 65535 ms, so the off comes at 65535 and the clock ends at
    // twice that.
    const std::vector<Heard> expected{{0, Kind::tone, 262}, {65535, Kind::off, 0}};
    EXPECT_EQ(heard(m.speaker), expected);
    EXPECT_EQ(m.clock.now_ms(), 2u * 65535u);
}

TEST(PlayMusic, EmptyStringPlaysNothingAndReturnsAtOnce) {
    testing_support::TestMachine m;
    music::play_music(m.con, "");
    EXPECT_TRUE(m.speaker.events().empty());
    EXPECT_EQ(m.clock.now_ms(), 0u);
}

TEST(PlayMusic, LongTuneEndsWhereItsNotesAddUp) {
    testing_support::TestMachine m;
    std::string tune;
    for (int i = 0; i < 100; ++i) tune += "C*D";
    // 255 = 85 × 3, so the cut leaves exactly 85 whole C*D groups.
    music::play_music(m.con, tune.substr(0, 255));
    // 85 half-beat C (218 + 31) and 85 one-beat D (437 + 62).
    EXPECT_EQ(m.clock.now_ms(), 85u * (218 + 31) + 85u * (437 + 62));
    ASSERT_FALSE(m.speaker.events().empty());
    // The last event turns the speaker off, so no tone is left sounding after the tune.
    EXPECT_EQ(m.speaker.events().back().kind, Kind::off);
}

}  // namespace
