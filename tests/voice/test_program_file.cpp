#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "support/case_name.h"
#include "support/test_machine.h"
#include "voice/checksum.h"
#include "voice/program_file.h"

namespace {

using testing_support::PrintTo;
using testing_support::TestMachine;

std::vector<std::uint8_t> clip_of(std::uint8_t seed) {
    std::vector<std::uint8_t> clip(voice::exit_clip_bytes);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::uint8_t>(seed + i * 13);
    return clip;
}

class ProgramFile : public testing::Test {
protected:
    std::filesystem::path program() const { return m.dir.path() / "ovanedit"; }
    // An executable image followed by the clip and its trailer.
    void build(const std::vector<std::uint8_t>& clip) {
        m.dir.write("ovanedit", std::vector<std::uint8_t>(5000, 0x90));
        ASSERT_TRUE(voice::attach_exit_clip(program(), clip));
    }
    TestMachine m;
};

TEST(Checksum, IsTheUsualCrc32) {
    const std::string text = "123456789";
    EXPECT_EQ(voice::crc32(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())), 0xCBF43926u);
}

TEST_F(ProgramFile, AttachedClipPassesTheSelfCheckAndPlaysAtExit) {
    const auto clip = clip_of(3);
    build(clip);
    EXPECT_EQ(std::filesystem::file_size(program()), 5000u + voice::program_tail_bytes);
    EXPECT_TRUE(voice::verify_program_file(program()));
    // Attaching the same clip again changes nothing.
    ASSERT_TRUE(voice::attach_exit_clip(program(), clip));
    EXPECT_EQ(std::filesystem::file_size(program()), 5000u + voice::program_tail_bytes);
    voice::play_exit_clip(m.con, program());
    ASSERT_EQ(m.speaker.events().size(), 1u);
    EXPECT_EQ(m.speaker.events()[0].bytes, clip);
}

struct Damage {
    const char* name;
    std::size_t offset_from_end;  // the byte flipped, counted from the end (1 = last)
};
class DamagedProgramFile : public ProgramFile, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedProgramFile, FailsTheSelfCheck) {
    build(clip_of(9));
    auto bytes = m.dir.read("ovanedit");
    bytes[bytes.size() - GetParam().offset_from_end] ^= 0x01;
    m.dir.write("ovanedit", bytes);
    EXPECT_FALSE(voice::verify_program_file(program()));
}
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedProgramFile,
                         testing::Values(Damage{"length", 1}, Damage{"checksum", 3}, Damage{"tag", 10},
                                         Damage{"last_clip_byte", 11}, Damage{"first_clip_byte", voice::program_tail_bytes}),
                         testing_support::case_name);

TEST_F(ProgramFile, MissingShortOrPlainFilesFailTheSelfCheck) {
    EXPECT_FALSE(voice::verify_program_file(program()));
    m.dir.write("ovanedit", std::vector<std::uint8_t>(100, 0));
    EXPECT_FALSE(voice::verify_program_file(program()));
    m.dir.write("ovanedit", std::vector<std::uint8_t>(20'000, 0));
    EXPECT_FALSE(voice::verify_program_file(program()));
}

TEST_F(ProgramFile, AttachRefusesAClipOfTheWrongSize) {
    m.dir.write("ovanedit", std::vector<std::uint8_t>(100, 0));
    EXPECT_FALSE(voice::attach_exit_clip(program(), std::vector<std::uint8_t>(6019, 0)));
    EXPECT_EQ(std::filesystem::file_size(program()), 100u);
}

TEST_F(ProgramFile, ExitClipIsSilentUnderWindowsAndOnAShortFile) {
    build(clip_of(1));
    m.machine.windows_enhanced = true;
    voice::play_exit_clip(m.con, program());
    EXPECT_TRUE(m.speaker.events().empty());
    m.machine.windows_enhanced = false;
    m.dir.write("ovanedit", std::vector<std::uint8_t>(100, 0));
    voice::play_exit_clip(m.con, program());
    EXPECT_TRUE(m.speaker.events().empty());
}

TEST_F(ProgramFile, ExitClipFromAMissingFileIsARunTimeError) {
    EXPECT_THROW(voice::play_exit_clip(m.con, program()), platform::RunError);
}

TEST_F(ProgramFile, DamageWarningStandsInRedUntilAKey) {
    m.keys.type(13);
    voice::show_damaged_program_warning(m.con);
    EXPECT_EQ(m.keys.pending(), 0u);
    bool found = false;
    for (int y = 1; y <= 25; ++y) {
        if (testing_support::row_contains(m.con, y, "The program file OVANEDIT has been damaged")) {
            found = true;
            EXPECT_EQ(testing_support::attr_at(m.con, 40, y) >> 4, 4);  // on red
        }
    }
    EXPECT_TRUE(found) << testing_support::screen_dump(m.con);
}

}  // namespace
