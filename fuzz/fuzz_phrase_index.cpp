// libFuzzer entry: arbitrary bytes read as a phrase-library index over a library whose size
// the first three bytes give (up to 128 KiB); every listed clip is read from the library
// and added to a phrase.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "voice/phrase_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t library_size = (data[0] | data[1] << 8 | data[2] << 16) & 0x1FFFF;
    const std::vector<std::uint8_t> library(library_size, 0x55);
    const auto clips = voice::read_library_index(std::span<const std::uint8_t>(data + 3, size - 3), library.size());
    if (clips.size() > voice::listed_clips_limit) __builtin_trap();
    voice::Phrase phrase;
    for (const voice::LibraryClip& clip : clips) {
        // Every clip listed lies wholly inside the library, as the browser reads it.
        if (clip.offset > library.size() || clip.length > library.size() - clip.offset ||
            clip.name.size() > voice::clip_name_capacity)
            __builtin_trap();
        phrase.add(clip.name, std::span(library).subspan(clip.offset, clip.length));
    }
    if (phrase.bytes().size() > voice::phrase_buffer_bytes || phrase.names().size() > voice::phrase_clips_limit)
        __builtin_trap();
    return 0;
}
