#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/audio/audio_factory.h"
#include "platform/audio/audio_timing.h"
#include "platform/audio/background_speaker.h"
#include "platform/audio/silent_speaker.h"
#include "platform/audio/wav_file.h"
#include "platform/audio/wav_speaker.h"
#include "platform/files/record_file.h"
#include "platform/run_error.h"
#include "platform/test_audio_analysis.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using audio_analysis::measured_pitch;
using audio_analysis::sound_bounds;
using testing_support::PrintTo;
constexpr double rate = platform::output_rate_hz;

class Capture : public testing::Test {
protected:
    std::filesystem::path path() const { return dir.path() / "capture.wav"; }
    std::vector<float> samples() const {
        const auto wav = platform::read_wav_file(path());
        EXPECT_TRUE(wav.ok) << wav.error;
        EXPECT_EQ(wav.audio.rate_hz, platform::output_rate_hz);
        return wav.audio.samples;
    }
    testing_support::TempDir dir;
    platform::VirtualClock clock;
};

TEST_F(Capture, TonesSoundAtTheirPitchAndForTheirTimes) {
    const std::vector<unsigned> tune{262, 294, 330};
    clock.advance(100);
    {
        platform::WavSpeaker speaker(clock, path());
        ASSERT_TRUE(speaker.ok());
        clock.advance(50);
        for (unsigned hz : tune) {
            speaker.tone(hz, clock.now_ms());
            clock.advance(437);
            speaker.off(clock.now_ms());
            clock.advance(62);
        }
    }
    const auto s = samples();
    for (std::size_t i = 0; i < tune.size(); ++i) {
        const std::size_t start = 48 * (50 + 499 * i);
        const auto note = std::span<const float>(s).subspan(start, 48 * 499);
        const auto bounds = sound_bounds(note, 0.01f);
        ASSERT_TRUE(bounds.found);
        EXPECT_LE(bounds.first, 48u);                            // sounds from its start
        EXPECT_NEAR(double(bounds.last), 48.0 * 437 + 96, 240);  // ends with a 2 ms fade
        const double pitch = measured_pitch(note.subspan(480, 48 * 400), rate);
        EXPECT_NEAR(pitch, platform::tone_pitch_hz(platform::tone_divisor(tune[i])), 0.05) << tune[i];
    }
}

TEST_F(Capture, ClipTakesItsLengthOnTheClockAndInTheFile) {
    const std::vector<std::uint8_t> clip(6020, 0xCC);
    {
        platform::WavSpeaker speaker(clock, path());
        clock.advance(10);
        speaker.play_bits(clip, clock.now_ms());
        EXPECT_EQ(clock.now_ms(), 10 + platform::clip_length_ms(clip.size()));
        EXPECT_EQ(platform::clip_length_ms(clip.size()), 2907u);  // 2.906 s, rounded up
    }
    const auto s = samples();
    const auto bounds = sound_bounds(s, 0.01f);
    ASSERT_TRUE(bounds.found);
    EXPECT_NEAR(double(bounds.first), 480.0, 4.0);  // the speaker filter delays by a few frames
    EXPECT_NEAR(double(bounds.last - bounds.first), double(platform::clip_frames(clip.size())), 300.0);
    const double pitch = measured_pitch(std::span<const float>(s).subspan(4800, 48'000), rate);
    EXPECT_NEAR(pitch, double(platform::timer_clock_hz) / platform::clip_sample_divisor / 4, 1.0);
}

// Every sound is written at the time it was meant for, not when the call came: a run of
// calls that each arrive late (a busy machine's wake-ups) makes the very same file as
// calls on time.
TEST_F(Capture, LateCallsWriteTheSameFileAsCallsOnTime) {
    const std::vector<std::uint8_t> clip(207, 0xA5);
    const auto capture = [&](const std::filesystem::path& path, std::vector<std::uint64_t> lateness) {
        platform::VirtualClock program_clock;
        std::uint64_t at = 100;
        std::size_t call = 0;
        const auto arrive = [&] { program_clock.sleep_until_ms(at + lateness[call++ % lateness.size()]); };
        {
            platform::WavSpeaker speaker(program_clock, path);
            for (unsigned hz : {659u, 523u, 330u}) {
                arrive();
                speaker.tone(hz, at);
                at += 437;
                arrive();
                speaker.off(at);
                at += 62;
            }
            arrive();
            speaker.play_bits(clip, at);
            at += platform::clip_length_ms(clip.size());
            EXPECT_GE(program_clock.now_ms(), at);
            arrive();
            speaker.off(at);
            program_clock.sleep_until_ms(at + 500);  // both captures end at the same time
        }
        return dir.read(path.filename().string());
    };
    const auto on_time = capture(dir.path() / "on_time.wav", {0});
    const auto late = capture(dir.path() / "late.wav", {32, 5, 0, 61, 17});
    ASSERT_GT(on_time.size(), 44u + 2u * 48u * 1500u);
    EXPECT_TRUE(on_time == late) << "the late calls moved the sound";
}

// A capture that cannot be written any further (a full disk, the file-size limit) stops
// the program with the run-time error report, as every failed write does.
// The file-size limit stands in for a full disk: the header fits, a second of sound does not.
TEST(CaptureFailure, AFailedWriteIsARunTimeError) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "capture.wav").string();
    platform::VirtualClock clock;
    std::optional<platform::WavSpeaker> speaker(std::in_place, clock, path);
    ASSERT_TRUE(speaker->ok());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<platform::RunError> stop;
    clock.advance(1000);
    try {
        speaker->tone(440, clock.now_ms());
    } catch (const platform::RunError& e) {
        stop = e;
    }
    clock.advance(1000);
    speaker->off(clock.now_ms());  // nothing more is written, nothing more is reported
    speaker.reset();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);

    ASSERT_TRUE(stop.has_value()) << "writing a second of sound past the limit must stop";
    EXPECT_EQ(stop->error_number(), EFBIG);
    EXPECT_EQ(stop->report(), "Runtime error 27: write " + path + ": File too large");
}

// A capture that cannot be written at all (a full device) is known at once.
TEST(CaptureFailure, AnUnwritableCaptureIsNotOk) {
    platform::VirtualClock clock;
    platform::WavSpeaker speaker(clock, "/dev/full");
    EXPECT_FALSE(speaker.ok());
}

TEST(SpeakerChoice, FollowsTheSettingAndFallsBackToSilence) {
    testing_support::TempDir dir;
    platform::VirtualClock clock;
    std::string notice;
    const auto none = platform::make_speaker(clock, "none", notice);
    EXPECT_NE(dynamic_cast<platform::SilentSpeaker*>(none.get()), nullptr);
    const auto wav = platform::make_speaker(clock, "wav:" + (dir.path() / "out.wav").string(), notice);
    EXPECT_NE(dynamic_cast<platform::WavSpeaker*>(wav.get()), nullptr);
    EXPECT_EQ(notice, "");
    const auto unwritable =
        platform::make_speaker(clock, "wav:" + (dir.path() / "missing" / "out.wav").string(), notice);
    EXPECT_NE(dynamic_cast<platform::SilentSpeaker*>(unwritable.get()), nullptr);
}

std::vector<std::uint8_t> wav_bytes(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                                    const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F', 0,   0,   0,   0, 'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T',
                                3,   0,   0,   0,   'a', 'b', 'c', 0, 'f', 'm', 't', ' ', 16,  0,   0,   0};
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(format, 2);
    put(channels, 2);
    put(8000, 4);
    put(8000u * channels * bits / 8, 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(bits, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(static_cast<std::uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(DecodeWav, MixesChannelsToOneAndReadsBothSampleSizes) {
    // An odd-sized chunk before the format is padded to an even length.
    const auto stereo8 = platform::decode_wav(wav_bytes(1, 2, 8, {255, 1, 128, 128}));
    ASSERT_TRUE(stereo8.ok) << stereo8.error;
    EXPECT_EQ(stereo8.audio.rate_hz, 8000u);
    ASSERT_EQ(stereo8.audio.samples.size(), 2u);
    EXPECT_NEAR(stereo8.audio.samples[0], 0.0f, 1e-6);
    const auto mono16 = platform::decode_wav(wav_bytes(1, 1, 16, {0x00, 0x40, 0x00, 0xC0, 0x12}));
    ASSERT_TRUE(mono16.ok);
    ASSERT_EQ(mono16.audio.samples.size(), 2u);  // the odd byte is no whole sample
    EXPECT_FLOAT_EQ(mono16.audio.samples[0], 0.5f);
    EXPECT_FLOAT_EQ(mono16.audio.samples[1], -0.5f);
}

struct BadWav {
    const char* name;
    std::vector<std::uint8_t> bytes;
};
class DecodeWavRefuses : public testing::TestWithParam<BadWav> {};
TEST_P(DecodeWavRefuses, WithAReason) {
    const auto result = platform::decode_wav(GetParam().bytes);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}
INSTANTIATE_TEST_SUITE_P(Cases, DecodeWavRefuses,
                         testing::Values(BadWav{"empty", {}}, BadWav{"not_riff", std::vector<std::uint8_t>(64, 'x')},
                                         BadWav{"float", wav_bytes(3, 1, 32, {0, 0, 0, 0})},
                                         BadWav{"bits24", wav_bytes(1, 1, 24, {0, 0, 0})},
                                         BadWav{"no_channels", wav_bytes(1, 0, 16, {0, 0})},
                                         BadWav{"header_only", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
                                         BadWav{"truncated_format", {'R', 'I', 'F', 'F', 0,   0,  0, 0, 'W', 'A', 'V',
                                                                     'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,   1,   0}}),
                         testing_support::case_name);

// The extended header (format tag 0xFFFE) that many recorders write: 16-bit PCM reads,
// any other sub-format is refused.
std::vector<std::uint8_t> extensible_wav(std::uint16_t sub_format, const std::vector<std::uint8_t>& data) {
    auto b = wav_bytes(0xFFFE, 1, 16, data);
    constexpr std::size_t format_size_at = 28, format_end = 48;
    b[format_size_at] = 40;
    const std::vector<std::uint8_t> extension{
        22,   0, 16, 0,    4, 0,    0,    0,   static_cast<std::uint8_t>(sub_format), 0, 0, 0, 0, 0, 0x10, 0,
        0x80, 0, 0,  0xAA, 0, 0x38, 0x9B, 0x71};
    b.insert(b.begin() + format_end, extension.begin(), extension.end());
    return b;
}

TEST(DecodeWav, ReadsPcmInTheExtendedHeader) {
    const auto pcm = platform::decode_wav(extensible_wav(1, {0x00, 0x40, 0x00, 0xC0}));
    ASSERT_TRUE(pcm.ok) << pcm.error;
    EXPECT_EQ(pcm.audio.samples, (std::vector<float>{0.5f, -0.5f}));
    EXPECT_FALSE(platform::decode_wav(extensible_wav(3, {0, 0, 0, 0})).ok);  // floating point
}

// A recording cut anywhere: refused until its data chunk's header is whole, and from
// there it holds exactly the whole frames before the cut.
TEST(DecodeWav, ReadsTheWholeFramesOfEveryTruncation) {
    // Ten stereo frames: left 2048 * k and right -1024 * k mix to k / 64 for k = 1..10.
    std::vector<std::uint8_t> data;
    for (int k = 1; k <= 10; ++k) {
        for (const int value : {2048 * k, -1024 * k}) {
            data.push_back(static_cast<std::uint8_t>(value & 0xFF));
            data.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
        }
    }
    const std::vector<float> mixed{1 / 64.0f, 2 / 64.0f, 3 / 64.0f, 4 / 64.0f, 5 / 64.0f,
                                   6 / 64.0f, 7 / 64.0f, 8 / 64.0f, 9 / 64.0f, 10 / 64.0f};
    const auto whole = wav_bytes(1, 2, 16, data);
    const std::size_t data_at = whole.size() - data.size();
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const auto result = platform::decode_wav(std::span(whole).first(n));
        if (n < data_at) {
            EXPECT_FALSE(result.ok) << "cut at " << n;
            continue;
        }
        ASSERT_TRUE(result.ok) << "cut at " << n << ": " << result.error;
        EXPECT_EQ(result.audio.rate_hz, 8000u);
        const std::size_t frames = (n - data_at) / 4;
        EXPECT_EQ(result.audio.samples,
                  std::vector<float>(mixed.begin(), mixed.begin() + static_cast<std::ptrdiff_t>(frames)))
            << "cut at " << n;
    }
}

}  // namespace

namespace {

// What the action writes on standard error (the descriptor itself, as the programs write).
template <typename Action>
std::string stderr_of(Action action) {
    testing_support::TempDir dir;
    const auto capture = dir.path() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    const auto bytes = dir.read("stderr.txt");
    return std::string(bytes.begin(), bytes.end());
}

// Whatever the machine has (a card, a sound server, nothing at all), choosing and
// closing the speaker prints nothing that could scribble over the screen.
TEST(SpeakerChoice, AutoPrintsNothingOnStderr) {
    const auto printed = stderr_of([] {
        platform::SteadyClock clock;
        std::string notice;
        const auto speaker = platform::make_speaker(clock, "auto", notice);
        EXPECT_EQ(notice, "");
        speaker->tone(440, clock.now_ms());
        speaker->off(clock.now_ms());
    });
    EXPECT_EQ(printed, "");
}

// A capture file asked for by name that cannot be written is told (for the screen, never
// on stderr), and sound is off.
struct UnwritableCapture {
    const char* name;
    std::string path;  // under the test's directory when relative
    const char* reason;
};
class SpeakerChoiceTells : public testing::TestWithParam<UnwritableCapture> {};
TEST_P(SpeakerChoiceTells, WhyACaptureCannotBeWritten) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    const std::string path =
        GetParam().path.starts_with("/") ? GetParam().path : (dir.path() / GetParam().path).string();
    std::unique_ptr<platform::Speaker> speaker;
    std::string notice;
    const auto printed = stderr_of([&] {
        platform::VirtualClock clock;
        speaker = platform::make_speaker(clock, "wav:" + path, notice);
    });
    EXPECT_NE(dynamic_cast<platform::SilentSpeaker*>(speaker.get()), nullptr);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(notice, "Sound is off: cannot write " + path + ": " + GetParam().reason);
}
// A setting this program does not know is told, and the sound card is used as by "auto".
TEST(SpeakerChoice, TellsASettingItDoesNotKnow) {
    for (const char* setting : {"loud", "wav:", "None", ""}) {
        platform::VirtualClock clock;
        std::string notice;
        std::unique_ptr<platform::Speaker> speaker;
        const auto printed = stderr_of([&] { speaker = platform::make_speaker(clock, setting, notice); });
        EXPECT_NE(dynamic_cast<platform::BackgroundSpeaker*>(speaker.get()), nullptr) << setting;
        EXPECT_EQ(printed, "") << setting;
        EXPECT_EQ(notice,
                  "OVANTER_AUDIO=" + std::string(setting) + " is not auto, none or wav:FILE; the sound card is used");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SpeakerChoiceTells,
                         testing::Values(UnwritableCapture{"missing_folder", "missing/out.wav",
                                                           "No such file or directory"},
                                         UnwritableCapture{"full_device", "/dev/full", "No space left on device"},
                                         UnwritableCapture{"directory", "folder", "Is a directory"}),
                         testing_support::case_name);

// The header on disk always counts every frame written so far, so that a capture whose
// program is killed is still whole.
TEST_F(Capture, TheFileIsCompleteWhileTheProgramRuns) {
    platform::WavSpeaker speaker(clock, path());
    clock.advance(100);
    speaker.tone(440, clock.now_ms());
    clock.advance(500);
    speaker.off(clock.now_ms());
    const auto s = samples();  // the speaker is still open
    EXPECT_EQ(s.size(), 48u * 600 - platform::SpeakerSynth::delay_frames);
    const auto bounds = sound_bounds(s, 0.01f);
    ASSERT_TRUE(bounds.found);
    EXPECT_NEAR(double(bounds.first), 4800.0, 48.0);
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// Half an hour without a sound is written at once, as a hole in the file: no time and
// almost no disk, whatever the idle time.
TEST_F(Capture, IdleTimeCostsNoDisk) {
    platform::WavSpeaker speaker(clock, path());
    clock.advance(30 * 60 * 1000);
    speaker.tone(440, clock.now_ms());
    clock.advance(100);
    speaker.off(clock.now_ms());
    const std::uint64_t frames = 48ull * (30 * 60 * 1000 + 100) - platform::SpeakerSynth::delay_frames;
    std::vector<std::uint8_t> header(44);
    platform::RecordFile::open(path(), platform::RecordFile::Access::read_only, "capture").read_at(0, header);
    EXPECT_EQ(u32_at(header, 40), 2 * frames);
    EXPECT_EQ(u32_at(header, 4), 2 * frames + 36);
    EXPECT_EQ(std::filesystem::file_size(path()), 44 + 2 * frames);
    struct stat st {};
    ASSERT_EQ(::stat(path().c_str(), &st), 0);
    EXPECT_LT(st.st_blocks * 512, 1'000'000);
}

}  // namespace
