/*
 * Parses ovanvoice's arguments into a ClipCommandLine whose action says what to do next, and
 * supplies the usage and help texts. Options are read until a "--", and after it every argument is
 * a file. --help and --version end parsing at once and drop whatever came before. Any bad argument
 * returns a usage_error carrying its message. Exactly two files are needed: the first is the
 * recording, the second the clip.
 */
#include "voice/encoder/clip_command_line.h"

#include <charconv>

#include "voice/encoder/wav_to_clip.h"

namespace voice {

namespace {

// The messages and the help say the largest --bytes in words.
static_assert(longest_clip_bytes == 623'521);

// Starts from a fresh ClipCommandLine, so a recording, clip or --bytes already parsed is dropped
// whenever help, version or an error returns early.
ClipCommandLine only(ClipCommandLine::Action action, std::string error = {}) {
    ClipCommandLine line;
    line.action = action;
    line.error = std::move(error);
    return line;
}

ClipCommandLine usage_error(std::string error) { return only(ClipCommandLine::Action::usage_error, std::move(error)); }

// The whole text must be one decimal count from 1 to longest_clip_bytes: "10000" gives 10000,
// while "0", "623522", "12k", "-5", "" and values too large for size_t all give nullopt.
std::optional<std::size_t> parse_count(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, which from_chars would otherwise leave unread.
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > longest_clip_bytes)
        return std::nullopt;
    return value;
}

}  // namespace

ClipCommandLine parse_clip_command_line(std::span<const std::string_view> args) {
    ClipCommandLine line;
    std::size_t files = 0;
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // After "--", arguments such as "--help" or "-x" are taken as file names.
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && (arg == "--help" || arg == "-h")) {
            return only(ClipCommandLine::Action::help);
        } else if (!options_done && arg == "--version") {
            return only(ClipCommandLine::Action::version);
        } else if (!options_done && arg == "--bytes") {
            // --bytes as the last argument has no value to read.
            if (i + 1 == args.size()) return usage_error("--bytes needs a number of bytes");
            // The ++i consumes the value so it is not read again as a file; a repeated --bytes
            // replaces the earlier count.
            line.bytes = parse_count(args[++i]);
            if (!line.bytes) {
                return usage_error("--bytes takes a number of bytes from 1 to 623,521, not " + std::string(args[i]));
            }
        } else if (!options_done && arg.size() > 1 && arg.front() == '-') {
            // Only arguments longer than one character reach here, so a lone "-" is taken as a
            // file name.
            return usage_error("unknown option " + std::string(arg));
        } else if (files == 2) {
            // A third file is refused; the check comes before the assignment, so files never
            // exceeds 2.
            return usage_error("one recording and one clip file only, not also " + std::string(arg));
        } else {
            (files++ == 0 ? line.recording : line.clip) = arg;
        }
    }
    // Both counts are checked after the loop, so an option placed after the files is still read.
    if (files == 0) return usage_error("a recording and a clip file to make are needed");
    if (files == 1) return usage_error("the clip file to make is missing");
    return line;
}

std::string clip_usage_text() {
    return "usage: ovanvoice [--bytes N] RECORDING.wav CLIP.voi\n"
           "       ovanvoice --help | --version\n";
}

std::string clip_help_text() {
    return "ovanvoice: turn a recording into a voice clip that Ovanter speaks.\n"
           "\n" +
           clip_usage_text() +
           "\n"
           "  RECORDING.wav  a PCM WAV file: 8 or 16 bits, mono or stereo, 1,000 to\n"
           "                 384,000 samples a second, up to 5 minutes and 32 MiB\n"
           "  CLIP.voi       the voice clip to write: one-bit samples, 16,572 a second\n"
           "  --bytes N      make the clip exactly N bytes long, 1 to 623,521, padded\n"
           "                 with silence or cut; quizzes play at most 10000 bytes (4.8 s)\n"
           "  -h, --help     show this help and end\n"
           "  --version      show the version and the licence and end\n"
           "\n"
           "An existing clip is replaced only once the new one is written whole.\n";
}

}  // namespace voice
