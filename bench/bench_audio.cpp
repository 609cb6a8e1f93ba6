// Measured figures of the speaker on the sound card: pitch, timing without drift,
// alias, silence after off and CPU. Rendered offline through the same synthesiser where
// no device is needed; the card speaker's CPU on ALSA's null device, held to the clock.
// The figures are the counters of each benchmark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "music/music_player.h"
#include "platform/audio/alsa_device.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/card_speaker.h"
#include "platform/audio/wav_file.h"
#include "platform/audio/wav_speaker.h"
#include "platform/test_audio_analysis.h"
#include "support/test_machine.h"

namespace {

using platform::SpeakerEvent;
using platform::SpeakerSynth;
constexpr double rate = platform::output_rate_hz;

std::vector<float> render_tone(unsigned hz, std::size_t frames) {
    SpeakerSynth synth;
    synth.apply({SpeakerEvent::Kind::tone, 0, platform::tone_divisor(hz)});
    std::vector<float> out(frames);
    synth.render(out.data(), out.size());
    return out;
}

// Worst relative pitch error over the notes of the eight octaves' Cs and As and the top B.
void BM_TonePitch(benchmark::State& state) {
    double worst = 0.0;
    for (auto _ : state) {
        for (unsigned hz : {33u, 55u, 65u, 110u, 131u, 220u, 262u, 440u, 523u, 880u, 1047u, 1760u, 2093u, 3520u, 4186u,
                            7040u, 7902u}) {
            const auto s = render_tone(hz, 2 * platform::output_rate_hz);
            const double pitch = audio_analysis::measured_pitch(std::span<const float>(s).subspan(4800), rate);
            worst = std::max(worst, std::fabs(pitch / platform::tone_pitch_hz(platform::tone_divisor(hz)) - 1.0));
        }
    }
    state.counters["worst_relative_pitch_error"] = worst;
}
BENCHMARK(BM_TonePitch)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tune of notes through the music player into a WAV capture: where each note starts in
// the file against where the notation puts it, relative to the first. On the virtual
// clock, and on the machine's own clock as busy as the machine is: every sound carries
// the time it was meant for, so a late wake-up moves no note.
void BM_TuneBoundaries(benchmark::State& state) {
    const auto notes = static_cast<int>(state.range(0));
    const bool real_clock = state.range(1) == 1;
    std::mt19937 random(7);
    std::string tune = "T180";
    const char* lengths[] = {"", "*", "@", "2", "*@"};
    for (int i = 0; i < notes; ++i) tune += std::string("A") + lengths[random() % 5];
    long spread = 0, drift = 0;
    std::vector<long> errors;
    for (auto _ : state) {
        testing_support::TestMachine recorded;
        music::play_music(recorded.con, tune);
        std::vector<std::uint64_t> starts;
        for (const auto& e : recorded.speaker.events())
            if (e.kind == platform::RecordingSpeaker::Kind::tone) starts.push_back(e.at_ms);

        testing_support::TestMachine m;
        platform::SteadyClock steady;
        platform::Clock& clock = real_clock ? static_cast<platform::Clock&>(steady) : m.clock;
        const auto path = m.dir.path() / "tune.wav";
        {
            platform::WavSpeaker speaker(clock, path);
            platform::Machine machine{m.display, m.keys, clock, speaker, m.shell, m.files};
            screen::Session session(machine);
            music::play_music(session.console, tune);
        }
        const auto wav = platform::read_wav_file(path);
        const auto& s = wav.audio.samples;
        // Where the tune began in the file: the millisecond of its first sound.
        const auto first = audio_analysis::sound_bounds(s, 0.02f);
        const std::uint64_t shift_ms = first.found ? first.first / platform::frames_per_ms - starts.front() : 0;
        errors.clear();
        for (std::uint64_t start_ms : starts) {
            const std::uint64_t frame = platform::ms_to_frames(start_ms + shift_ms);
            const std::uint64_t from = frame - std::min<std::uint64_t>(frame, 48);
            const auto bounds = audio_analysis::sound_bounds(std::span<const float>(s).subspan(from, 96), 0.02f);
            errors.push_back(bounds.found ? long(from + bounds.first) - long(frame) : 9999);
        }
        for (long e : errors) spread = std::max(spread, std::labs(e - errors.front()));
        drift = errors.back() - errors.front();
    }
    state.counters["notes"] = double(errors.size());
    state.counters["note_start_spread_frames"] = double(spread);
    state.counters["drift_frames_first_to_last"] = double(drift);
}
BENCHMARK(BM_TuneBoundaries)
    ->Args({100, 0})
    ->Args({40, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Everything that is not a harmonic of a 7902 Hz tone, relative to its fundamental.
void BM_AliasAt7902(benchmark::State& state) {
    double level = 0.0;
    for (auto _ : state) {
        const auto s = render_tone(7902, 3 * platform::output_rate_hz);
        level = audio_analysis::alias_level_db(std::span<const float>(s).subspan(48'000), rate,
                                               platform::tone_pitch_hz(platform::tone_divisor(7902)));
    }
    state.counters["alias_db"] = level;
}
BENCHMARK(BM_AliasAt7902)->Iterations(1)->Unit(benchmark::kMillisecond);

// Level from 100 ms after off, for low, middle and high tones.
void BM_SilenceAfterOff(benchmark::State& state) {
    double worst_rms = -400.0, worst_peak = -400.0;
    for (auto _ : state) {
        for (unsigned hz : {33u, 262u, 1000u, 7902u}) {
            SpeakerSynth synth;
            synth.apply({SpeakerEvent::Kind::tone, 0, platform::tone_divisor(hz)});
            std::vector<float> out(48'000 + 9600);
            synth.render(out.data(), 48'000);
            synth.apply({SpeakerEvent::Kind::off, synth.position()});
            synth.render(out.data() + 48'000, 9600);
            const auto tail = std::span<const float>(out).subspan(48'000 + 4800, 4800);
            float peak = 0.0f;
            for (float x : tail) peak = std::max(peak, std::fabs(x));
            worst_rms = std::max(worst_rms, audio_analysis::dbfs(audio_analysis::rms(tail)));
            worst_peak = std::max(worst_peak, audio_analysis::dbfs(peak));
        }
    }
    state.counters["rms_dbfs_from_100ms"] = worst_rms;
    state.counters["peak_dbfs_from_100ms"] = worst_peak;
}
BENCHMARK(BM_SilenceAfterOff)->Iterations(1)->Unit(benchmark::kMillisecond);

// Rendering cost of a second of sound: a high tone with many edges, and a voice clip.
void BM_RenderSecond(benchmark::State& state) {
    const bool clip = state.range(0) == 1;
    std::vector<std::uint8_t> bits(2072);
    std::mt19937 random(3);
    for (auto& b : bits) b = static_cast<std::uint8_t>(random());
    std::vector<float> out(platform::output_rate_hz);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SpeakerSynth synth;
        if (clip) synth.apply({SpeakerEvent::Kind::clip, 0, 0, bits.data(), bits.size()});
        else synth.apply({SpeakerEvent::Kind::tone, 0, platform::tone_divisor(7902)});
        for (std::size_t at = 0; at < out.size(); at += 256)
            synth.render(out.data() + at, std::min<std::size_t>(256, out.size() - at));
        benchmark::DoNotOptimize(out.data());
    }
    // Share of one core needed to keep up in real time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.counters["core_percent"] = 100.0 * seconds / double(state.iterations());
}
BENCHMARK(BM_RenderSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// On ALSA's null device, held to the clock as a card would be: the CPU of the whole
// process while 100 notes play in real time, and the lead at which sound follows the
// program's timeline (plus the card's own buffer).
void BM_NullCardCpu(benchmark::State& state) {
    platform::SteadyClock clock;
    auto device = platform::AlsaDevice::open("null");
    if (!device) {
        state.SkipWithError("ALSA has no null device here");
        return;
    }
    platform::CardSpeaker speaker(clock, std::move(device));
    std::mt19937 random(5);
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpu_start = cpu_seconds();
        const auto wall_start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) {
            clock.sleep_until_ms(clock.now_ms() + 20 + random() % 30);
            speaker.tone(440 + 10 * unsigned(i), clock.now_ms());
            clock.sleep_until_ms(clock.now_ms() + 30);
            speaker.off(clock.now_ms());
        }
        cpu = cpu_seconds() - cpu_start;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    }
    state.counters["lead_ms"] = double(platform::CardSpeaker::lead_frames) / platform::frames_per_ms;
    state.counters["process_cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_NullCardCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
