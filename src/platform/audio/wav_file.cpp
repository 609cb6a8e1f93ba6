/*
 * Reads RIFF/WAVE recordings into mono float samples and writes 16-bit mono captures. decode_wav
 * walks the chunk list, checks the fmt chunk, and mixes the first data chunk after it down to one
 * channel; read_wav_file turns open and read errors into messages. WavWriter creates the file with
 * an empty header, then places converted samples or sparse silence at header_bytes plus the data
 * written so far. It rewrites both size fields after each call. A failed write drops the file, and
 * in write and write_silence the error is rethrown to the caller.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/files/whole_file.h"
#include "platform/run_error.h"

namespace platform {

namespace {

constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_extensible = 0xFFFE;
constexpr std::size_t header_bytes = 44;
constexpr std::size_t riff_size_offset = 4;
constexpr std::size_t data_size_offset = 40;
// The header's size fields are 32 bits wide.
constexpr std::uint64_t largest_data = std::numeric_limits<std::uint32_t>::max() - header_bytes;

// Little-endian, as every RIFF field is; the callers check beforehand that the four bytes lie
// within b.
std::uint32_t read_u32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t read_u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Compares only the tag's four characters, not its terminating NUL.
bool has_tag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

WavDecodeResult failure(std::string why) { return {false, {}, std::move(why)}; }

float sample_at(std::span<const std::uint8_t> data, std::size_t at, std::uint16_t bits) {
    // 8-bit WAV samples are unsigned with 128 as silence, while 16-bit ones are signed. Both map
    // into [-1, 1): a byte of 0 gives -1 and 255 gives 0.9921875.
    if (bits == 8) return (float(data[at]) - 128.0f) / 128.0f;
    const auto value = static_cast<std::int16_t>(read_u16(data, at));
    return float(value) / 32768.0f;
}

WavAudio mix_down(std::span<const std::uint8_t> data, const Format& format) {
    // bits is 8 or 16 here, so a sample is 1 or 2 bytes, and a trailing partial frame is dropped
    // by the division. For 16-bit stereo, frames are 4 bytes, and 10 bytes give 2 frames.
    const std::size_t sample_bytes = format.bits / 8u;
    const std::size_t frame_bytes = sample_bytes * format.channels;
    const std::size_t frames = data.size() / frame_bytes;
    WavAudio audio;
    audio.rate_hz = format.rate;
    audio.samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < format.channels; ++c)
            sum += sample_at(data, f * frame_bytes + c * sample_bytes, format.bits);
        // Channels are averaged, not summed, so the mix stays within [-1, 1].
        audio.samples[f] = sum / float(format.channels);
    }
    return audio;
}

void put_u32(std::array<std::uint8_t, header_bytes>& h, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) h[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::array<std::uint8_t, header_bytes> header(std::uint32_t rate, std::uint32_t data_bytes) {
    // The fixed fields for 16-bit mono PCM are a format chunk of size 16, format 1 and one
    // channel; the rest is filled in below.
    std::array<std::uint8_t, header_bytes> h{'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                             'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0,   1,   0};
    put_u32(h, riff_size_offset, static_cast<std::uint32_t>(data_bytes + header_bytes - 8));
    put_u32(h, 24, rate);
    // The byte rate is two bytes per mono 16-bit frame.
    put_u32(h, 28, rate * 2);
    h[32] = 2;   // bytes per frame
    h[34] = 16;  // bits per sample
    h[36] = 'd';
    h[37] = 'a';
    h[38] = 't';
    h[39] = 'a';
    put_u32(h, data_size_offset, data_bytes);
    return h;
}

}  // namespace

WavDecodeResult decode_wav(std::span<const std::uint8_t> bytes) {
    // Chunks start at offset 12, after the RIFF tag, its size and the WAVE form type.
    if (bytes.size() < 12 || !has_tag(bytes, 0, "RIFF") || !has_tag(bytes, 8, "WAVE")) return failure("not a WAV file");
    Format format;
    bool have_format = false;
    std::size_t at = 12;
    // Each chunk begins with a 4-byte tag and a 4-byte size, so at least 8 bytes must be left. The
    // size is held in 64 bits for the arithmetic below.
    while (bytes.size() - at >= 8) {
        const std::uint64_t size = read_u32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A truncated last chunk keeps what there is (recorders often leave the size unset).
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(size, bytes.size() - body));
        const auto chunk = bytes.subspan(body, length);
        if (has_tag(bytes, at, "fmt ")) {
            if (chunk.size() < 16) return failure("the format chunk is too short");
            const std::uint16_t tag = read_u16(chunk, 0);
            // The channel count is at offset 2 of the body, the rate at 4 and the bits per sample
            // at 14; block align and byte rate are not checked. A later fmt chunk replaces an
            // earlier one.
            format = {read_u16(chunk, 2), read_u32(chunk, 4), read_u16(chunk, 14)};
            const bool extensible_pcm =
                tag == format_extensible && chunk.size() >= 26 && read_u16(chunk, 24) == format_pcm;
            if (tag != format_pcm && !extensible_pcm) return failure("only PCM recordings can be read");
            if (format.bits != 8 && format.bits != 16) return failure("only 8-bit and 16-bit samples can be read");
            if (format.channels == 0 || format.rate == 0) return failure("the format chunk is damaged");
            have_format = true;
        } else if (has_tag(bytes, at, "data")) {
            if (!have_format) return failure("the sound data comes before its format");
            // The first data chunk after a valid fmt chunk ends the parse; chunks after it are not
            // looked at.
            return {true, mix_down(chunk, format), {}};
        }
        // A chunk that runs past the end was the last one, so the walk stops instead of stepping
        // beyond the bytes.
        if (size > bytes.size() - body) break;
        // Chunks are padded to an even length, so an odd size skips one more byte. A chunk of size
        // 25 at offset 36 leads to 36 + 8 + 25 + 1 = 70.
        at = body + static_cast<std::size_t>(size) + (size & 1u);
        // A pad byte missing at the very end stops the walk here, before bytes.size() - at in the
        // loop test could wrap.
        if (at > bytes.size()) break;
    }
    return failure("the file holds no sound data");
}

WavDecodeResult read_wav_file(const std::filesystem::path& path) {
    try {
        return decode_wav(read_whole_file(path, path.string()));
    } catch (const RunError& e) {
        // The failed operation tells an open failure from a read failure; exceptions other than
        // RunError pass through.
        return failure(e.operation() == "open" ? "cannot open the file" : "cannot read the file");
    }
}

WavWriter::WavWriter(const std::filesystem::path& path, std::uint32_t rate_hz) : rate_hz_(rate_hz) {
    try {
        // A failed create leaves file_ empty, so ok() is false and every later write returns at
        // once, with reason_ holding the system's text for the error number.
        file_ = RecordFile::create(path, path.string());
    } catch (const RunError& e) {
        reason_ = std::strerror(e.error_number());
        return;
    }
    // A header with no data is written first, so the file is a valid WAV even if nothing follows.
    put(0, header(rate_hz_, 0));
}

void WavWriter::put(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (!file_) return;
    try {
        file_->write_at(offset, bytes);
    } catch (const RunError& e) {
        reason_ = std::strerror(e.error_number());
        file_.reset();
    }
}

WavWriter::~WavWriter() { finish(); }

void WavWriter::write_or_stop(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    try {
        file_->write_at(offset, bytes);
    } catch (const RunError& e) {
        // A full disk or the file-size limit: the capture ends and the caller hears of it.
        reason_ = std::strerror(e.error_number());
        file_.reset();
        throw;
    }
}

void WavWriter::write(std::span<const float> samples) {
    if (!file_ || samples.empty()) return;
    std::array<std::uint8_t, 2048> buffer{};
    // Each pass converts at most 1024 samples into the 2048-byte buffer, fewer as data_bytes_
    // nears largest_data. Once two more bytes would pass that limit, the rest of the samples are
    // dropped.
    while (!samples.empty() && data_bytes_ + 2 <= largest_data) {
        const std::size_t room =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size() / 2, (largest_data - data_bytes_) / 2));
        const std::size_t count = std::min(samples.size(), room);
        for (std::size_t i = 0; i < count; ++i) {
            const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
            // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767. lrint rounds to nearest even
            // by default, so 0.5 gives 16384.
            const auto value = static_cast<std::int16_t>(std::lrint(clipped * 32767.0f));
            // The value is stored little-endian; -1 becomes the bytes FF FF.
            buffer[2 * i] = static_cast<std::uint8_t>(value & 0xFF);
            buffer[2 * i + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        }
        write_or_stop(header_bytes + data_bytes_, std::span(buffer).first(2 * count));
        // The count grows only after the write succeeded, since write_or_stop throws otherwise.
        data_bytes_ += 2 * count;
        samples = samples.subspan(count);
    }
    // The size fields are rewritten once per call, not once per block.
    write_sizes();
}

void WavWriter::write_silence(std::uint64_t frames) {
    if (!file_ || frames == 0) return;
    // Clamped to the room left and rounded down to whole 2-byte frames. Three frames give 6 bytes,
    // with the two zero bytes placed 4 bytes past the current end of the data.
    const std::uint64_t bytes = std::min(2 * frames, (largest_data - data_bytes_) & ~std::uint64_t{1});
    if (bytes == 0) return;
    // Only the last frame is written: the frames before it are a hole in the file, which
    // reads as zeros, so that hours of silence cost no time and no disk.
    constexpr std::array<std::uint8_t, 2> zero{};
    write_or_stop(header_bytes + data_bytes_ + bytes - 2, zero);
    data_bytes_ += bytes;
    write_sizes();
}

void WavWriter::write_sizes() {
    // The sizes are kept up to date after every write, so that a capture cut short (the
    // program killed) is still a complete file of everything written so far.
    std::array<std::uint8_t, 4> size{};
    const auto put_size = [&](std::uint64_t offset, std::uint64_t value) {
        for (std::size_t i = 0; i < 4; ++i) size[i] = static_cast<std::uint8_t>(value >> (8 * i));
        write_or_stop(offset, size);
    };
    // The RIFF size counts everything after its own tag and size field, which is the data plus 36.
    put_size(riff_size_offset, data_bytes_ + header_bytes - 8);
    put_size(data_size_offset, data_bytes_);
}

void WavWriter::finish() {
    // put is used instead of write_or_stop because finish runs from the destructor and must not
    // throw. data_bytes_ never passes largest_data, so the cast keeps its value; with no file, put
    // does nothing.
    put(0, header(rate_hz_, static_cast<std::uint32_t>(data_bytes_)));
    if (!file_) return;
    try {
        file_->close();
    } catch (const RunError&) {
        // Nothing more can be done for a capture that could not be closed.
    }
    // Resetting makes ok() false and turns later writes and any further finish into no-ops.
    file_.reset();
}

}  // namespace platform
