// A file written whole under a temporary name and then put in place of its target in one
// rename, so that a crash, a kill or a full disk at any moment leaves either the old
// target or the new one, never a half-written file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/files/record_file.h"

namespace platform {

class ReplacingFile {
public:
    // Creates (or empties) the temporary file; both paths must lie in the same directory.
    // `target_name` is the name used in error reports.
    ReplacingFile(std::filesystem::path temp_path, std::filesystem::path target_path, std::string target_name);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Not committed (an error on the way): the temporary file is removed, the target is
    // untouched.
    ~ReplacingFile();

    void write(std::span<const std::uint8_t> bytes);
    // Flushes the temporary file to disk, renames it over the target and flushes the
    // directory, so the new file survives a crash from here on.
    void commit();

private:
    std::filesystem::path temp_path_;
    std::filesystem::path target_path_;
    std::string target_name_;
    RecordFile temp_;
    std::uint64_t written_ = 0;
    bool committed_ = false;
};

// Flushes a directory's entries (a rename or a new name in it) to disk.
void sync_directory(const std::filesystem::path& directory, const std::string& name_for_errors);

}  // namespace platform
