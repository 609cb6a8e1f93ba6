/*
 * Tests the timing helpers against TestMachine's virtual clock, which records each wait, and its
 * recording speaker, which stamps each event with the time it was meant for rather than the time
 * it was made. delay_ms counts from the previous deadline, so work between delays does not add up;
 * the run starts afresh after a key is read or once the clock is more than a second behind.
 * wait_or_key waits in 100 ms steps and ends on keys, characters and button presses only. The
 * speaker, keyboard and mouse helpers are checked last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "screen/timing.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;
using Kind = platform::RecordingSpeaker::Kind;

TEST(DelayMs, WaitsTheWholeMilliseconds) {
    TestMachine m;
    m.clock.advance(1000);
    // One wait of exactly 437 ms is recorded, and the display is presented during it.
    delay_ms(m.con, 437);
    EXPECT_EQ(m.clock.now_ms(), 1437u);
    ASSERT_EQ(m.clock.waits().size(), 1u);
    EXPECT_EQ(m.clock.waits()[0].length, 437u);
    EXPECT_GT(m.display.presents, 0);
}

TEST(DelayMs, ZeroReturnsAtOnce) {
    TestMachine m;
    delay_ms(m.con, 0);
    EXPECT_EQ(m.clock.now_ms(), 0u);
    EXPECT_TRUE(m.clock.waits().empty());
}

TEST(DelayMs, LongerDelaysAreHeldToTheLongest) {
    for (unsigned n : {65535u, 65536u, 0xFFFFFFFFu}) {
        TestMachine m;
        delay_ms(m.con, n);
        // Every delay is held to 65535 ms, including ones that do not fit in 16 bits.
        EXPECT_EQ(m.clock.now_ms(), 65535u) << n;
    }
}

// Work between consecutive delays (drawing a note, reading the next one) does not add
// up: each delay counts from the previous deadline.
TEST(DelayMs, ConsecutiveDelaysDoNotDrift) {
    for (std::uint64_t work_ms : {0u, 1u, 2u}) {
        TestMachine m;
        m.clock.advance(5000);
        for (int i = 0; i < 100; ++i) {
            delay_ms(m.con, 437);
            m.clock.advance(work_ms);
        }
        // Only the last piece of work shows, because each delay absorbs the work before it. With 2
        // ms of work, the first delay ends at 5437 and the clock moves to 5439, but the next delay
        // still ends at 5874.
        EXPECT_EQ(m.clock.now_ms(), 5000u + 100u * 437u + work_ms) << "work " << work_ms << " ms";
    }
}

// What lies between two delays of 50 ms, the first from 100 ms to 150 ms, decides where
// the second counts from: the run goes on through work and late wake-ups, and ends at a
// key or when the program has fallen more than a second behind (it was stopped).
struct BetweenDelays {
    const char* name;
    std::uint64_t behind_ms;  // work, or the lateness of the first delay's wake-up
    bool key = false;         // the program waited for a key
    std::uint64_t ends_at;
};

class DelayRun : public ::testing::TestWithParam<BetweenDelays> {};

TEST_P(DelayRun, TheSecondDelayCountsFromTheRightTime) {
    const BetweenDelays& c = GetParam();
    TestMachine m;
    m.clock.advance(100);
    delay_ms(m.con, 50);
    m.clock.advance(c.behind_ms);
    if (c.key) {
        m.keys.type_ahead({'k'});
        m.con.read_event();
    }
    delay_ms(m.con, 50);
    EXPECT_EQ(m.clock.now_ms(), c.ends_at);
}

// The first delay ends at 150. Being 1000 behind puts the clock at 1150, past the deadline of 200,
// so the second delay returns at once. Being 1001 behind starts afresh from 1151 and ends at 1201.
// A key read at 180 does the same: 180 + 50 = 230.
INSTANTIATE_TEST_SUITE_P(Table, DelayRun,
                         ::testing::Values(BetweenDelays{"OnTime", 0, false, 200},
                                           BetweenDelays{"WorkKeepsTheRun", 30, false, 200},
                                           BetweenDelays{"AWakeUpLateByTheWholeDelayKeepsTheRun", 50, false, 200},
                                           BetweenDelays{"ASecondBehindKeepsTheRun", 1000, false, 1150},
                                           BetweenDelays{"MoreThanASecondBehindStartsAfresh", 1001, false, 1201},
                                           BetweenDelays{"AKeyEndsTheRun", 30, true, 230}),
                         testing_support::case_name);

// A tune on a busy machine: every wake-up is late, yet each sound carries the time it
// was meant for, and the tune ends on time.
TEST(Timeline, SoundsKeepTheirTimesThoughEveryWakeUpIsLate) {
    TestMachine m;
    m.clock.advance(10);
    const std::vector<std::uint8_t> clip(207, 0xAA);
    for (unsigned hz : {659u, 523u}) {
        speaker_tone(m.con, hz);
        delay_ms(m.con, 437);
        m.clock.advance(32);
        speaker_off(m.con);
        delay_ms(m.con, 62);
        m.clock.advance(17);
    }
    speaker_clip(m.con, clip);
    m.clock.advance(5);
    speaker_tone(m.con, 440);
    // 499 is one 437 ms note plus a 62 ms rest. Each stamp follows from the deadlines, not from
    // the late clock: off at 10 + 437, tone at 447 + 62, and the clip at 1008. The tone after the
    // clip is stamped at the clip's end, even though the clock has advanced only 5 ms.
    const std::uint64_t clip_end = 10 + 2 * 499 + platform::clip_length_ms(clip.size());
    std::vector<std::pair<Kind, std::uint64_t>> heard;
    for (const auto& e : m.speaker.events()) heard.emplace_back(e.kind, e.at_ms);
    const std::vector<std::pair<Kind, std::uint64_t>> meant{{Kind::tone, 10},   {Kind::off, 447},
                                                            {Kind::tone, 509},  {Kind::off, 946},
                                                            {Kind::clip, 1008}, {Kind::tone, clip_end}};
    EXPECT_EQ(heard, meant);
}

struct WaitCase {
    const char* name;
    std::uint32_t ms;
    std::optional<std::uint64_t> key_at;
    std::optional<std::uint64_t> button_at;
    std::uint64_t ends_at;
};

class WaitOrKey : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitOrKey, EndsOnTime) {
    const WaitCase& c = GetParam();
    TestMachine m;
    if (c.key_at) m.keys.type_at(*c.key_at, 'k');
    if (c.button_at) m.keys.hold_buttons_at(*c.button_at, platform::left_button_bit);
    wait_or_key(m.con, c.ms);
    EXPECT_EQ(m.clock.now_ms(), c.ends_at);
}

// Whole 100 ms steps are waited, one fewer than fit: 8000 and 8099 give 79 steps (7900 ms), 200
// gives one step, and below 200 there are none. Input arriving during a step ends the wait at that
// step's end (3050 ends at 3100). A key due after the wait is not seen.
const WaitCase wait_cases[] = {
    {"EightSecondsWaitsSevenNine", 8000, {}, {}, 7900}, {"TenSecondsWaitsNineNine", 10000, {}, {}, 9900},
    {"OddMillisecondsRoundDown", 8099, {}, {}, 7900},   {"TwoHundredIsOneStep", 200, {}, {}, 100},
    {"BelowTwoHundredReturnsAtOnce", 199, {}, {}, 0},   {"ZeroReturnsAtOnce", 0, {}, {}, 0},
    {"KeyEndsTheStep", 8000, 3050, {}, 3100},           {"ButtonEndsTheStep", 8000, {}, 3050, 3100},
    {"KeyAfterTheWaitIsNotSeen", 1000, 5000, {}, 900},  {"LongestWait", 0xFFFFFFFFu, 1000, {}, 1000},
};

using testing_support::case_name;

INSTANTIATE_TEST_SUITE_P(Times, WaitOrKey, ::testing::ValuesIn(wait_cases), case_name);

TEST(WaitOrKeyInput, TheKeyIsConsumed) {
    TestMachine m;
    m.keys.type_at(3050, 'k');
    wait_or_key(m.con, 8000);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// The held button ends the wait at 3100, but 'k' stays queued for the next read.
TEST(WaitOrKeyInput, TheButtonIsNotConsumedAsAKey) {
    TestMachine m;
    m.keys.hold_buttons_at(3050, platform::left_button_bit);
    m.keys.type_at(20000, 'k');
    wait_or_key(m.con, 8000);
    EXPECT_EQ(m.clock.now_ms(), 3100u);
    EXPECT_EQ(m.keys.pending(), 1u);
    EXPECT_EQ(read_key_or_button(m.con), platform::Typed('k').event);
}

TEST(WaitOrKeyInput, AKeyTypedAheadEndsTheFirstStep) {
    TestMachine m;
    m.keys.type_ahead({'a'});
    wait_or_key(m.con, 8000);
    // A key already waiting still lets the first 100 ms step run, and it is consumed.
    EXPECT_EQ(m.clock.now_ms(), 100u);
    EXPECT_EQ(m.keys.pending(), 0u);
}

TEST(WaitOrKeyInput, MouseEventsTypedAheadAreReset) {
    TestMachine m;
    m.keys.type_ahead({platform::mouse_motion(3, 3), platform::mouse_press(3, 3)});
    wait_or_key(m.con, 500);
    // Mouse events typed ahead are dropped and do not end the wait, so 500 ms still waits its four
    // steps.
    EXPECT_EQ(m.clock.now_ms(), 400u);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// Only a key, a character or a mouse button ends the wait: the pointer moving, the wheel
// turning or a button going up does not.
struct PointerCase {
    const char* name;
    std::vector<std::pair<std::uint64_t, platform::Typed>> typed;  // at ms, input
    std::uint64_t ends_at;
};

class WaitPastThePointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(WaitPastThePointer, OnlyKeysAndButtonsEndIt) {
    TestMachine m;
    for (const auto& [at, input] : GetParam().typed) m.keys.type_at(at, input);
    wait_or_key(m.con, 8000);
    EXPECT_EQ(m.clock.now_ms(), GetParam().ends_at);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WaitPastThePointer,
    ::testing::Values(
        PointerCase{
            "MovementsTypedAhead", {{0, platform::mouse_motion(5, 5)}, {0, platform::mouse_motion(6, 5)}}, 7900},
        PointerCase{"MovementsDuringTheWait",
                    {{3050, platform::mouse_motion(5, 5)}, {3060, platform::mouse_motion(5, 6)}},
                    7900},
        PointerCase{
            "WheelAndReleases", {{2050, platform::mouse_wheel(true)}, {3050, platform::mouse_release(5, 5)}}, 7900},
        PointerCase{"KeyAfterMovements", {{1050, platform::mouse_motion(5, 5)}, {3050, 'k'}}, 3100},
        PointerCase{"CharacterWithoutAByteEndsIt", {{3050, platform::InputEvent::of_character(U'\u20ac')}}, 3100},
        PointerCase{
            "ButtonAfterMovements", {{1050, platform::mouse_motion(5, 5)}, {3050, platform::mouse_press(5, 5)}}, 3100}),
    case_name);

TEST(Speaker, BeepIs220HzFor200Ms) {
    TestMachine m;
    m.clock.advance(10);
    beep(m.con);
    const auto& events = m.speaker.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::tone);
    // The beep's off event is stamped 200 ms after its tone.
    EXPECT_EQ(events[0].hz, 220u);
    EXPECT_EQ(events[0].at_ms, 10u);
    EXPECT_EQ(events[1].kind, Kind::off);
    EXPECT_EQ(events[1].at_ms, 210u);
}

TEST(Speaker, TonesOf18HzOrLessAreIgnored) {
    TestMachine m;
    // Frequencies of 18 Hz and below make no speaker event; 19 Hz makes one.
    for (unsigned hz : {0u, 1u, 18u}) speaker_tone(m.con, hz);
    EXPECT_TRUE(m.speaker.events().empty());
    speaker_tone(m.con, 19);
    speaker_off(m.con);
    ASSERT_EQ(m.speaker.events().size(), 2u);
    EXPECT_EQ(m.speaker.events()[0].hz, 19u);
    EXPECT_EQ(m.speaker.events()[1].kind, Kind::off);
}

TEST(Keyboard, FlushDropsTypeAhead) {
    TestMachine m;
    m.keys.type_ahead({'a', 'b'});
    flush_keyboard(m.con);
    EXPECT_EQ(m.keys.pending(), 0u);
}

TEST(Mouse, StatusReportsTheButtons) {
    TestMachine m;
    m.keys.hold_buttons_at(0, 0);
    EXPECT_EQ(mouse_status(m.con), 0);
    // mouse_status gives 1 for the left button, 2 for the right and 3 for both. Each hold is
    // scheduled 1 ms ahead and the clock is advanced to it before reading.
    const std::pair<int, int> cases[] = {{platform::left_button_bit, 1},
                                         {platform::right_button_bit, 2},
                                         {platform::left_button_bit | platform::right_button_bit, 3}};
    std::uint64_t t = 0;
    for (const auto& [buttons, status] : cases) {
        m.keys.hold_buttons_at(++t, buttons);
        m.clock.advance(1);
        EXPECT_EQ(mouse_status(m.con), status);
    }
    // After mouse_reset the status reads 0 again.
    mouse_reset(m.con);
    EXPECT_EQ(mouse_status(m.con), 0);
}

}  // namespace
