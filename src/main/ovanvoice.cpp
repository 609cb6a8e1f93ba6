// ovanvoice: makes voice clips for Ovanter from WAV recordings.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "build_info.h"
#include "platform/audio/wav_file.h"
#include "platform/files/record_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "voice/encoder/clip_command_line.h"
#include "voice/encoder/wav_to_clip.h"

namespace {

constexpr int exit_usage = 2;
constexpr int exit_failure = 1;

int fail(const std::string& what, const std::string& file, const std::string& why) {
    platform::print_error_line("ovanvoice: " + what + " " + file + ": " + why);
    return exit_failure;
}

int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : exit_failure;
}

int convert(const voice::ClipCommandLine& line) {
    const auto wav = platform::read_wav_file(line.recording);
    if (!wav.ok) return fail("cannot read", line.recording, wav.error);
    const auto clip = voice::encode_clip(wav.audio, line.bytes);
    try {
        platform::RecordFile out = platform::RecordFile::create(line.clip, line.clip);
        out.write_at(0, clip);
        out.close();
    } catch (const platform::RunError& e) {
        return fail("cannot write", line.clip, std::strerror(e.error_number()));
    }
    if (const auto warning = voice::clip_length_warning(line.clip, clip.size())) platform::print_error_line(*warning);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const voice::ClipCommandLine line = voice::parse_clip_command_line(args);
    switch (line.action) {
        case voice::ClipCommandLine::Action::help:
            return print(voice::clip_help_text());
        case voice::ClipCommandLine::Action::version:
            return print("ovanvoice (Ovanter) " OVANTER_VERSION "\n" OVANTER_COPYRIGHT_AND_LICENCE);
        case voice::ClipCommandLine::Action::usage_error:
            platform::print_error_line("ovanvoice: " + line.error);
            std::fputs(voice::clip_usage_text().c_str(), stderr);
            return exit_usage;
        case voice::ClipCommandLine::Action::convert:
            break;
    }
    return convert(line);
}
