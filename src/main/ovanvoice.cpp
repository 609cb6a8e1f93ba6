// ovanvoice: makes voice clips for Ovanter from WAV recordings.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/wav_file.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "screen/file_problem.h"
#include "voice/encoder/wav_to_clip.h"
#include "voice/voice_file.h"

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;
// A recording file is read whole; larger ones are refused rather than filling the memory.
constexpr std::size_t largest_recording_bytes = std::size_t{32} << 20;
// The usage and its message say the largest --bytes in words.
static_assert(voice::longest_clip_bytes == 623'521);

int usage(std::FILE* out = stderr, int status = exit_usage) {
    std::fputs("usage: ovanvoice [--bytes N] RECORDING.wav CLIP.voi\n"
               "         turn a PCM WAV recording (8 or 16 bits, mono or stereo, 1,000 to 384,000\n"
               "         samples a second, up to 5 minutes and 32 MiB) into a voice clip; with --bytes\n"
               "         the clip is exactly N bytes, 1 to 623,521 (padded with silence or cut). An\n"
               "         existing clip is replaced only once the new one is written whole.\n"
               "       ovanvoice --help\n",
               out);
    return status;
}

int fail(const std::string& what, const std::string& file, const std::string& why) {
    platform::print_error_line("ovanvoice: " + what + " " + file + ": " + why);
    return exit_failure;
}

std::optional<std::size_t> parse_count(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > voice::longest_clip_bytes)
        return std::nullopt;
    return value;
}

int convert(const std::string& recording, const std::string& clip_path, std::optional<std::size_t> bytes) {
    try {
        // Read whole, and no more than a recording may have (a pipe reads as well as a file).
        const auto read = platform::read_whole_file(recording, recording, largest_recording_bytes + 1);
        if (read.size() > largest_recording_bytes)
            return fail("cannot use", recording, "it is larger than " + std::to_string(largest_recording_bytes >> 20) + " MiB");
        const auto wav = platform::decode_wav(read);
        if (!wav.ok) return fail("cannot read", recording, wav.error);
        if (const auto problem = voice::recording_problem(wav.audio)) return fail("cannot use", recording, *problem);
        const auto clip = voice::encode_clip(wav.audio, bytes);
        voice::write_voice_file(clip_path, clip_path, clip);
        if (const auto warning = voice::clip_length_warning(clip_path, clip.size())) platform::print_error_line(*warning);
        return 0;
    } catch (const platform::RunError& e) {
        platform::print_error_line("ovanvoice: " + screen::file_problem_text(e));
        return exit_failure;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return usage(stdout, 0);
    if (args.size() == 2 && !args[0].starts_with("--")) return convert(args[0], args[1], std::nullopt);
    if (args.size() == 4 && args[0] == "--bytes") {
        const auto bytes = parse_count(args[1]);
        if (!bytes) {
            platform::print_error_line("ovanvoice: --bytes takes a number of bytes from 1 to 623,521, not " + args[1]);
            return usage();
        }
        return convert(args[2], args[3], bytes);
    }
    return usage();
}
