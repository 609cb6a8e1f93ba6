// Measured figures of one-bit speech as the speaker plays it, through the WAV capture: the
// whistle left in pauses, the click when a clip ends, and how closely the played
// farewell clip follows the recording it was made from; how the phrase library's clips end
// and join; and the capture's longest call. The figures are the counters. How well speech
// is understood is measured by bench/speech (see its README).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/audio_timing.h"
#include "platform/audio/wav_file.h"
#include "platform/audio/wav_speaker.h"
#include "platform/files/whole_file.h"
#include "platform/test_audio_analysis.h"
#include "support/test_machine.h"
#include "voice/phrase_library.h"

namespace {

constexpr double rate = platform::output_rate_hz;
constexpr std::uint64_t lead_ms = 100;
constexpr std::uint64_t tail_ms = 300;
constexpr double frame_seconds = 0.010;
// Frames of the recording this far below its loudest are pauses.
constexpr double pause_below_db = 40.0;

const std::filesystem::path source_dir = OVANTER_SOURCE_DIR;

// The clip as captured: lead_ms of rest, the clip, tail_ms of rest.
std::vector<float> played(const std::vector<std::uint8_t>& clip) {
    testing_support::TempDir dir;
    platform::VirtualClock clock;
    const auto path = dir.path() / "played.wav";
    {
        platform::WavSpeaker speaker(clock, path);
        clock.advance(lead_ms);
        speaker.play_bits(clip, clock.now_ms());
        clock.advance(tail_ms);
    }
    return platform::read_wav_file(path).audio.samples;
}

struct Figures {
    double pause_whine_dbfs = 0.0;  // 7-9 kHz, over the recording's pauses
    double end_last_5ms_peak_dbfs = 0.0;
    double after_end_peak_dbfs = 0.0;  // the 100 ms after the clip
    double envelope_correlation = 0.0;
    double pause_frames = 0.0;
};

Figures measure_farewell() {
    const auto clip = platform::read_whole_file(source_dir / "data/farewell.voi", "farewell.voi");
    const auto source = platform::read_wav_file(source_dir / "bench/farewell_source.wav").audio;
    const auto out = played(clip);
    const auto clip_start = static_cast<std::size_t>(platform::ms_to_frames(lead_ms));
    const auto clip_end = clip_start + static_cast<std::size_t>(platform::clip_frames(clip.size()));
    const auto sounded = std::span<const float>(out).subspan(clip_start, clip_end - clip_start);

    const auto speech_band = [](std::span<const float> s, double r) {
        return audio_analysis::band_envelope(s, r, frame_seconds, 300.0, 3400.0);
    };
    const auto heard = speech_band(sounded, rate);
    const auto recorded = speech_band(source.samples, source.rate_hz);
    const auto whine = audio_analysis::band_envelope(sounded, rate, frame_seconds, 7000.0, 9000.0);
    const auto loudness = audio_analysis::band_envelope(source.samples, source.rate_hz, frame_seconds, 50.0, 8000.0);

    Figures f;
    f.envelope_correlation = audio_analysis::correlation(recorded, heard);
    // Pauses: the recording's quiet frames, and the padding after it, away from sound by a
    // frame on either side.
    const double loudest = *std::max_element(loudness.begin(), loudness.end());
    const auto quiet = [&](std::size_t i) {
        return i >= loudness.size() || audio_analysis::dbfs(loudness[i] / loudest) < -pause_below_db;
    };
    double power = 0.0;
    std::size_t frames = 0;
    for (std::size_t i = 1; i + 1 < whine.size(); ++i) {
        if (!quiet(i - 1) || !quiet(i) || !quiet(i + 1)) continue;
        power += whine[i] * whine[i];
        ++frames;
    }
    f.pause_frames = double(frames);
    f.pause_whine_dbfs = audio_analysis::dbfs(frames ? std::sqrt(power / double(frames)) : 0.0);

    const auto peak = [](std::span<const float> s) {
        float p = 0.0f;
        for (float x : s) p = std::max(p, std::fabs(x));
        return audio_analysis::dbfs(p);
    };
    const auto five_ms = static_cast<std::size_t>(platform::ms_to_frames(5));
    f.end_last_5ms_peak_dbfs = peak(std::span<const float>(out).subspan(clip_end - five_ms, five_ms));
    f.after_end_peak_dbfs =
        peak(std::span<const float>(out).subspan(clip_end, static_cast<std::size_t>(platform::ms_to_frames(100))));
    return f;
}

void BM_FarewellClipQuality(benchmark::State& state) {
    Figures f;
    for (auto _ : state) f = measure_farewell();
    state.counters["pause_whine_7_9kHz_dbfs"] = f.pause_whine_dbfs;
    state.counters["pause_frames"] = f.pause_frames;
    state.counters["end_last_5ms_peak_dbfs"] = f.end_last_5ms_peak_dbfs;
    state.counters["after_end_100ms_peak_dbfs"] = f.after_end_peak_dbfs;
    state.counters["speech_envelope_correlation"] = f.envelope_correlation;
}
BENCHMARK(BM_FarewellClipQuality)->Iterations(1)->Unit(benchmark::kMillisecond);

// The shipped phrase library: how its clips end (the loudest of their last 5 ms, median
// over the clips, and the loudest 15 to 20 ms after any clip's end), and the joins of
// every clip with the next, as a phrase plays them: how many jump in level more at the
// join than anywhere in their speech, and the worst and median ratio of the two.
constexpr std::size_t join_margin_ms = 32;

double peak_dbfs(std::span<const float> s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::fabs(x));
    return audio_analysis::dbfs(p);
}

void BM_PhraseLibraryEndsAndJoins(benchmark::State& state) {
    const auto library = platform::read_whole_file(source_dir / "data/xmplvoi.lib", "xmplvoi.lib");
    const auto index = platform::read_whole_file(source_dir / "data/xmplvoi.ndx", "xmplvoi.ndx");
    const auto clips = voice::read_library_index(index, library.size());
    const auto bytes_of = [&](const voice::LibraryClip& c) {
        return std::vector<std::uint8_t>(library.begin() + c.offset, library.begin() + c.offset + c.length);
    };
    const auto lead = static_cast<std::size_t>(platform::ms_to_frames(lead_ms));
    std::vector<double> last_5ms, ratios;
    double after_end = -400.0, joins_over_speech = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            auto pair = bytes_of(clips[i]);
            const std::size_t end = lead + static_cast<std::size_t>(platform::clip_frames(pair.size()));
            const auto out = played(pair);
            last_5ms.push_back(peak_dbfs(std::span<const float>(out).subspan(end - 240, 240)));
            after_end = std::max(after_end, peak_dbfs(std::span<const float>(out).subspan(end + 720, 240)));
            if (i + 1 == clips.size()) break;
            const auto second = bytes_of(clips[i + 1]);
            pair.insert(pair.end(), second.begin(), second.end());
            const auto joined = played(pair);
            const auto steps = audio_analysis::join_steps(
                joined, rate, lead_ms, end / 48, lead_ms + platform::clip_length_ms(pair.size()), join_margin_ms);
            ratios.push_back(steps.join / steps.speech);
            if (steps.join > steps.speech) ++joins_over_speech;
        }
    }
    std::sort(last_5ms.begin(), last_5ms.end());
    std::sort(ratios.begin(), ratios.end());
    state.counters["clips"] = double(clips.size());
    state.counters["end_last_5ms_peak_median_dbfs"] = last_5ms[last_5ms.size() / 2];
    state.counters["after_end_15_20ms_peak_worst_dbfs"] = after_end;
    state.counters["joins_stepping_over_speech"] = joins_over_speech;
    state.counters["join_step_to_speech_median"] = ratios[ratios.size() / 2];
    state.counters["join_step_to_speech_worst"] = ratios.back();
}
BENCHMARK(BM_PhraseLibraryEndsAndJoins)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whistle in the phrase library's clips: of their sounding 10 ms stretches (not at
// rest), the share in which nine bits in ten differ from the one before, a tone at half
// the sample rate (8.3 kHz) with little else.
void BM_PhraseLibraryWhistle(benchmark::State& state) {
    const auto library = platform::read_whole_file(source_dir / "data/xmplvoi.lib", "xmplvoi.lib");
    constexpr std::size_t stretch = 166;  // bits in 10 ms
    double sounding = 0.0, whistling = 0.0;
    for (auto _ : state) {
        std::vector<bool> bits;
        for (std::uint8_t byte : library)
            for (int b = 7; b >= 0; --b) bits.push_back((byte >> b) & 1u);
        for (std::size_t at = 0; at + stretch <= bits.size(); at += stretch) {
            std::size_t ones = 0, changes = 0;
            for (std::size_t i = at; i < at + stretch; ++i) {
                ones += bits[i];
                if (i > at && bits[i] != bits[i - 1]) ++changes;
            }
            if (ones == 0) continue;
            ++sounding;
            if (changes * 10 > (stretch - 1) * 9) ++whistling;
        }
    }
    state.counters["whistling_stretches_percent"] = 100.0 * whistling / sounding;
}
BENCHMARK(BM_PhraseLibraryWhistle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The WAV capture's longest call: the first tone after 30 idle minutes.
void BM_CaptureCallAfterIdle(benchmark::State& state) {
    double call_ms = 0.0;
    for (auto _ : state) {
        testing_support::TempDir dir;
        platform::VirtualClock clock;
        platform::WavSpeaker speaker(clock, dir.path() / "idle.wav");
        clock.advance(30 * 60 * 1000);
        const auto started = std::chrono::steady_clock::now();
        speaker.tone(440, clock.now_ms());
        call_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        clock.advance(100);
        speaker.off(clock.now_ms());
    }
    state.counters["tone_call_ms"] = call_ms;
}
BENCHMARK(BM_CaptureCallAfterIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
