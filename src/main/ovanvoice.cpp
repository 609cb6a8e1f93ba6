// ovanvoice: makes voice clips for Ovanter from WAV recordings.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/wav_file.h"
#include "platform/files/record_file.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "voice/encoder/wav_to_clip.h"

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;

int usage(std::FILE* out = stderr, int status = exit_usage) {
    std::fputs("usage: ovanvoice [--bytes N] RECORDING.wav CLIP.voi\n"
               "         turn a PCM WAV recording (8 or 16 bits, mono or stereo, any rate) into a voice\n"
               "         clip; with --bytes the clip is exactly N bytes (padded with silence or cut)\n"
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
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 100'000'000) return std::nullopt;
    return value;
}

int convert(const std::string& recording, const std::string& clip_path, std::optional<std::size_t> bytes) {
    const auto wav = platform::read_wav_file(recording);
    if (!wav.ok) return fail("cannot read", recording, wav.error);
    const auto clip = voice::encode_clip(wav.audio, bytes);
    try {
        platform::RecordFile out = platform::RecordFile::create(clip_path, clip_path);
        out.write_at(0, clip);
        out.close();
    } catch (const platform::RunError& e) {
        return fail("cannot write", clip_path, std::strerror(e.error_number()));
    }
    if (const auto warning = voice::clip_length_warning(clip_path, clip.size())) platform::print_error_line(*warning);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return usage(stdout, 0);
    if (args.size() == 2 && !args[0].starts_with("--")) return convert(args[0], args[1], std::nullopt);
    if (args.size() == 4 && args[0] == "--bytes") {
        const auto bytes = parse_count(args[1]);
        if (!bytes) return usage();
        return convert(args[2], args[3], bytes);
    }
    return usage();
}
