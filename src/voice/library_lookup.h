// Where the phrase library lives: its index and its clip file are one pair, looked up
// together in the folders of shipped data, so that an index is never read against the
// clips of another library.
#pragma once
#include <filesystem>
#include <optional>
#include <span>

namespace voice {

constexpr const char* library_clip_file = "xmplvoi.lib";
constexpr const char* library_index_file = "xmplvoi.ndx";

struct LibraryPair {
    std::filesystem::path index;
    std::filesystem::path clips;
};

// Both files from the first folder, in order, that holds both (names matched without
// regard to case; only regular files count). A folder with one of them alone is passed
// over.
std::optional<LibraryPair> find_library_pair(std::span<const std::filesystem::path> folders);

}  // namespace voice
