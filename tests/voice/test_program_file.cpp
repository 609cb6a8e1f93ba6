/*
 * Tests the farewell section that carries the exit clip. crc32 is checked against the standard
 * check value, and seal_farewell_clip must lay out the clip, then a tag, the checksum and the
 * length. verify_farewell_section must refuse any flipped byte or wrong size, and play_exit_clip
 * must play only a sound section. A TestMachine records speaker events and screen contents, so
 * playing is judged by the events it recorded.
 */
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/program_file_fixture.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "voice/checksum.h"
#include "voice/program_file.h"

namespace {

using screen::Colour;

using testing_support::PrintTo;
using testing_support::TestMachine;

TEST(Checksum, IsTheUsualCrc32) {
    const std::string text = "123456789";
    // 0xCBF43926 is the well-known CRC-32 check value for the nine ASCII digits, so any other
    // polynomial, bit order or final xor fails here.
    EXPECT_EQ(voice::crc32(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())), 0xCBF43926u);
}

// docs/file-formats.md, "Farewell section"
TEST(FarewellSeal, IsTheClipThenTagChecksumAndLength) {
    const auto clip = testing_support::farewell_clip();
    const auto sealed = voice::seal_farewell_clip(clip);
    ASSERT_EQ(sealed.size(), voice::farewell_section_bytes);
    EXPECT_TRUE(std::equal(clip.begin(), clip.end(), sealed.begin()));
    const std::uint32_t crc = voice::crc32(clip);
    // Byte n of the checksum, low byte first, the same order as the length bytes 0x84, 0x17 that
    // follow.
    const auto byte = [crc](int n) { return static_cast<std::uint8_t>(crc >> (8 * n)); };
    // The clip's length, 6,020 = 0x1784, ends the trailer.
    const std::vector<std::uint8_t> trailer{'O', 'V', 'F', 'W', byte(0), byte(1), byte(2), byte(3), 0x84, 0x17};
    // The trailer starts right after exit_clip_bytes of clip and holds 10 bytes: four tag letters,
    // four checksum bytes and two length bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(sealed.begin() + voice::exit_clip_bytes, sealed.end()), trailer);
}

TEST(FarewellSection, RunningProgramCarriesASoundOne) {
    EXPECT_TRUE(voice::verify_farewell_section(voice::running_farewell_section()));
}

class FarewellSectionPlay : public testing::Test {
protected:
    TestMachine m;
};

TEST_F(FarewellSectionPlay, SoundSectionPassesTheSelfCheckAndPlaysItsClipAtExit) {
    const auto section = testing_support::sealed_farewell();
    EXPECT_TRUE(voice::verify_farewell_section(section));
    voice::play_exit_clip(m.con, section);
    ASSERT_EQ(m.speaker.events().size(), 1u);
    EXPECT_EQ(m.speaker.events()[0].bytes, testing_support::farewell_clip());
}

struct Damage {
    const char* name;
    std::size_t offset_from_end;  // the byte flipped, counted from the end (1 = last)
};
class DamagedFarewellSection : public FarewellSectionPlay, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFarewellSection, FailsTheSelfCheckAndPlaysNothing) {
    auto section = testing_support::sealed_farewell();
    // XOR with 1 flips the lowest bit of one byte. Counted from the end, 1 is the length's high
    // byte, 3 the checksum's last byte, 10 the tag's first letter, 11 the clip's last byte, and
    // farewell_section_bytes the section's first byte.
    section[section.size() - GetParam().offset_from_end] ^= 0x01;
    EXPECT_FALSE(voice::verify_farewell_section(section));
    voice::play_exit_clip(m.con, section);
    EXPECT_TRUE(m.speaker.events().empty());
}
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedFarewellSection,
                         testing::Values(Damage{"length", 1}, Damage{"checksum", 3}, Damage{"tag", 10},
                                         Damage{"last_clip_byte", 11},
                                         Damage{"first_clip_byte", voice::farewell_section_bytes}),
                         testing_support::case_name);

struct WrongSize {
    const char* name;
    std::vector<std::uint8_t> bytes;
};
class WrongSizeFarewellSection : public testing::TestWithParam<WrongSize> {};

TEST_P(WrongSizeFarewellSection, FailsTheSelfCheck) { EXPECT_FALSE(voice::verify_farewell_section(GetParam().bytes)); }

std::vector<std::uint8_t> sealed_with_extra_byte() {
    auto bytes = testing_support::sealed_farewell();
    bytes.push_back(0);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, WrongSizeFarewellSection,
    testing::Values(WrongSize{"empty", {}}, WrongSize{"trailer_only", voice::farewell_trailer({})},
                    WrongSize{"zeros", std::vector<std::uint8_t>(voice::farewell_section_bytes, 0)},
                    WrongSize{"one_byte_more", sealed_with_extra_byte()},
                    WrongSize{"short_clip", voice::seal_farewell_clip(std::vector<std::uint8_t>(6019, 0x55))}),
    testing_support::case_name);

TEST_F(FarewellSectionPlay, ExitClipIsSilentUnderWindows) {
    // With windows_enhanced set, play_exit_clip plays nothing even for a sound section.
    m.machine.windows_enhanced = true;
    voice::play_exit_clip(m.con, testing_support::sealed_farewell());
    EXPECT_TRUE(m.speaker.events().empty());
}

TEST_F(FarewellSectionPlay, DamageWarningStandsInRedUntilAKey) {
    // The Enter is queued before the call, and no keys pending afterwards shows the warning waited
    // for it and used it.
    m.keys.type(13);
    voice::show_damaged_program_warning(m.con);
    EXPECT_EQ(m.keys.pending(), 0u);
    // find_text gives column and row, and row 0 means the text is nowhere on screen.
    const int y = testing_support::find_text(m.con, "The program file OVANEDIT has been damaged").second;
    ASSERT_NE(y, 0) << testing_support::screen_dump(m.con);
    // Yellow on red: the middle of the warning's row.
    EXPECT_TRUE(testing_support::screen_shows(
        m.con, {.left = 40, .top = y, .colours = {"r"}, .legend = {{'r', {Colour::yellow, Colour::red}}}}));
}

}  // namespace
