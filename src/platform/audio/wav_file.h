// WAV files: reading PCM recordings (8 or 16 bits, any channels, any rate) and writing
// the 16-bit mono captures of the speaker.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/record_file.h"

namespace platform {

struct WavAudio {
    std::uint32_t rate_hz = 0;
    // The channels mixed to one, each sample in [-1, 1].
    std::vector<float> samples;
};

struct WavDecodeResult {
    bool ok = false;
    WavAudio audio;
    std::string error;  // why the bytes are not a usable recording
};

WavDecodeResult decode_wav(std::span<const std::uint8_t> bytes);
// Reads and decodes a file; an unreadable file is reported in error, never thrown.
WavDecodeResult read_wav_file(const std::filesystem::path& path);

// Writes 16-bit mono samples as they come; the header's sizes follow every write, so the
// file on disk is a valid WAV file of everything written so far at any moment.
class WavWriter {
public:
    WavWriter(const std::filesystem::path& path, std::uint32_t rate_hz);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool ok() const { return file_.has_value(); }
    // Why the file could not be created or written (the system's text), once !ok().
    const std::string& reason() const { return reason_; }
    // Samples in [-1, 1]; larger values are clipped. A failed write (a full disk, the
    // file-size limit) closes the file and throws RunError; later writes are dropped.
    void write(std::span<const float> samples);
    // Frames of silence, at no cost in time: they are left as a hole in the file. Fails
    // as write() does.
    void write_silence(std::uint64_t frames);
    // Completes the header and closes the file; later writes are dropped.
    void finish();

private:
    // Writes at offset; a failure closes the file and drops every later write.
    void put(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Writes at offset; a failure closes the file and throws RunError.
    void write_or_stop(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    void write_sizes();
    std::optional<RecordFile> file_;
    std::uint32_t rate_hz_;
    std::string reason_;
    std::uint64_t data_bytes_ = 0;
};

}  // namespace platform
