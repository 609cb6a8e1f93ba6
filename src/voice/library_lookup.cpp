/*
 * Finds the phrase library's index and clip file together: each folder is tried alone, in the
 * given order, and the first folder that holds both supplies the pair.
 */
#include "voice/library_lookup.h"

#include "platform/files/shipped_data.h"

namespace voice {

std::optional<LibraryPair> find_library_pair(std::span<const std::filesystem::path> folders) {
    for (const auto& folder : folders) {
        const std::span<const std::filesystem::path> one(&folder, 1);
        auto index = platform::find_shipped_file(library_index_file, one);
        auto clips = platform::find_shipped_file(library_clip_file, one);
        if (index && clips) return LibraryPair{std::move(*index), std::move(*clips)};
    }
    return std::nullopt;
}

}  // namespace voice
