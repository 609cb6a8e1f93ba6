// A file written whole under a temporary name and then put in place of its target in one
// rename, so that a crash, a kill or a full disk at any moment leaves either the old
// target or the new one, never a half-written file.
//
// The folder may be shared with others who can write to it: the temporary file is made
// fresh, exclusively, under a name chosen at random when it is made, so that nothing
// planted in advance is ever written through; and the rename puts that very file in
// place, never a link.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/files/file_lock.h"
#include "platform/files/record_file.h"

namespace platform {

// The random part of a temporary file's name: letters and digits, a new one each call.
std::string random_name_part();

class ReplacingFile {
public:
    // Where the random parts of temporary names come from; a test gives its own.
    using NameParts = std::function<std::string()>;

    // Creates the temporary file "." + target's name + "." + random part + ".tmp" in the
    // target's folder (the rename then stays within one file system), trying another
    // random part while one is taken. `target_name` is the name used in error reports.
    ReplacingFile(std::filesystem::path target_path, std::string target_name,
                  const NameParts& name_parts = random_name_part);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Not committed (an error on the way): the temporary file is removed, the target is
    // untouched.
    ~ReplacingFile();

    void write(std::span<const std::uint8_t> bytes);
    // Flushes the new file to disk, renames it over whatever has the target's name (a
    // link there is replaced itself, its file left alone) and flushes the folder, so the
    // new file survives a crash from here on. With `lock`, the lock moves to the new file
    // before it takes the name.
    void commit(FileLock* lock = nullptr);
    // The same, but only while nothing has the target's name: false, and the temporary
    // file removed, when something has (made meanwhile by someone else).
    bool commit_if_absent();

    const std::filesystem::path& temporary_path() const { return temp_path_; }

private:
    // Flushes and closes the new file, after checking that its name is still its own.
    void finish_writing();
    void committed();
    bool temporary_is_ours() const;

    std::filesystem::path target_path_;
    std::string target_name_;
    std::filesystem::path temp_path_;
    RecordFile temp_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::uint64_t written_ = 0;
    bool committed_ = false;
};

// Fails (RunError with the reason, `operation`, `name`) when this user can make no file in
// the folder: it is read-only, or it is not theirs to write in.
void require_writable_folder(const std::filesystem::path& folder, const std::string& operation,
                             const std::string& name);

// Flushes a directory's entries (a rename or a new name in it) to disk.
void sync_directory(const std::filesystem::path& directory, const std::string& name_for_errors);

}  // namespace platform
