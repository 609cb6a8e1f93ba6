// ovanvoice: makes voice clips for Ovanter from WAV recordings.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "build_info.h"
#include "platform/audio/wav_file.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "screen/file_problem.h"
#include "voice/encoder/clip_command_line.h"
#include "voice/encoder/wav_to_clip.h"
#include "voice/voice_file.h"

namespace {

// Exit status 2 means a bad command line, 1 any other failure, and 0 success.
constexpr int exit_usage = 2;
constexpr int exit_failure = 1;
// A recording file is read whole; larger ones are refused rather than filling the memory.
constexpr std::size_t largest_recording_bytes = std::size_t{32} << 20;

// Every error is printed as one line: "ovanvoice: WHAT FILE: WHY".
int fail(const std::string& what, const std::string& file, const std::string& why) {
    platform::print_error_line("ovanvoice: " + what + " " + file + ": " + why);
    return exit_failure;
}

int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // Success requires both that the flush worked and that the stream shows no error, so a full
    // disk or a closed pipe gives exit 1.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : exit_failure;
}

int convert(const voice::ClipCommandLine& line) {
    try {
        // Read whole, and no more than a recording may have (a pipe reads as well as a file).
        const auto read = platform::read_whole_file(line.recording, line.recording, largest_recording_bytes + 1);
        // Reading one byte past the limit lets an input that is too large be told apart from one
        // exactly at the limit, without knowing its size first.
        if (read.size() > largest_recording_bytes)
            return fail("cannot use", line.recording,
                        "it is larger than " + std::to_string(largest_recording_bytes >> 20) + " MiB");
        const auto wav = platform::decode_wav(read);
        if (!wav.ok) return fail("cannot read", line.recording, wav.error);
        // Audio that decodes but does not meet the clip's requirements is refused before any
        // encoding.
        if (const auto problem = voice::recording_problem(wav.audio))
            return fail("cannot use", line.recording, *problem);
        const auto clip = voice::encode_clip(wav.audio, line.bytes);
        voice::write_voice_file(line.clip, line.clip, clip);
        // The length warning comes only after the clip has been written, and it does not change
        // the exit status.
        if (const auto warning = voice::clip_length_warning(line.clip, clip.size()))
            platform::print_error_line(*warning);
        return 0;
    } catch (const platform::RunError& e) {
        platform::print_error_line("ovanvoice: " + screen::file_problem_text(e));
        return exit_failure;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped when there is one; argc 0 gives an empty list.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const voice::ClipCommandLine line = voice::parse_clip_command_line(args);
    switch (line.action) {
        case voice::ClipCommandLine::Action::help: return print(voice::clip_help_text());
        case voice::ClipCommandLine::Action::version:
            return print("ovanvoice (Ovanter) " OVANTER_VERSION "\n" OVANTER_COPYRIGHT_AND_LICENCE);
        case voice::ClipCommandLine::Action::usage_error:
            platform::print_error_line("ovanvoice: " + line.error);
            // The usage text follows the error line, both on standard error.
            std::fputs(voice::clip_usage_text().c_str(), stderr);
            return exit_usage;
        case voice::ClipCommandLine::Action::convert: break;
    }
    // Only the convert action reaches this point.
    return convert(line);
}
