#include "platform/files/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/files/descriptor.h"
#include "platform/run_error.h"

namespace platform {

namespace {

// Enough of the target's name to tell whose temporary file it is, short enough that the
// whole name stays within the 255 bytes a name may have.
constexpr std::size_t target_part_limit = 200;
constexpr int name_tries = 100;

std::filesystem::path temporary_name(const std::filesystem::path& target_path, const std::string& random_part) {
    const std::string target = target_path.filename().string().substr(0, target_part_limit);
    return target_path.parent_path() / ("." + target + "." + random_part + ".tmp");
}

bool names_file(const std::filesystem::path& path, dev_t device, ino_t inode) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

// Puts from in to's place only when nothing has to's name: false (errno EEXIST) when
// something has.
bool rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename so: a second name that must be new, then the
    // first one goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP) return false;
    // Nor make a second name (a FAT disk): look, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Creates the temporary file next to target_path under a name not taken, and leaves
// that name in path.
RecordFile create_temporary(const std::filesystem::path& target_path, const std::string& target_name,
                            const ReplacingFile::NameParts& name_parts, std::filesystem::path& path) {
    for (int tries = 1;; ++tries) {
        path = temporary_name(target_path, name_parts());
        try {
            return RecordFile::create_new(path, target_name);
        } catch (const RunError& e) {
            if (e.error_number() != EEXIST || tries == name_tries) throw;
        }
    }
}

}  // namespace

std::string random_name_part() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string part(12, ' ');
    for (char& c : part) c = letters[pick(source)];
    return part;
}

ReplacingFile::ReplacingFile(std::filesystem::path target_path, std::string target_name, const NameParts& name_parts)
    : target_path_(std::move(target_path)),
      target_name_(std::move(target_name)),
      temp_(create_temporary(target_path_, target_name_, name_parts, temp_path_)) {
    struct stat st {};
    if (::fstat(temp_.descriptor(), &st) != 0) fail_file_operation("create", target_name_);
    device_ = st.st_dev;
    inode_ = st.st_ino;
    // A replaced file keeps its permissions; a new one has what the user's mask allows.
    struct stat old {};
    if (::lstat(target_path_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        (void)::fchmod(temp_.descriptor(), old.st_mode & 0777);
    }
}

ReplacingFile::~ReplacingFile() {
    // Only the file this made: a name someone else has taken over is left to them.
    if (!committed_ && temporary_is_ours()) ::unlink(temp_path_.c_str());
}

bool ReplacingFile::temporary_is_ours() const { return names_file(temp_path_, device_, inode_); }

void ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    temp_.write_at(written_, bytes);
    written_ += bytes.size();
}

void ReplacingFile::finish_writing() {
    temp_.sync();
    // Renaming a name that someone has replaced meanwhile would install their file.
    if (!temporary_is_ours()) throw RunError(EBUSY, "rename", target_name_, "being changed by someone else");
}

void ReplacingFile::committed() {
    committed_ = true;
    sync_directory(target_path_.parent_path(), target_name_);
}

void ReplacingFile::commit(FileLock* lock) {
    finish_writing();
    if (lock != nullptr) lock->move_to(temp_.descriptor());
    temp_.close();
    if (std::rename(temp_path_.c_str(), target_path_.c_str()) != 0) fail_file_operation("rename", target_name_);
    committed();
}

bool ReplacingFile::commit_if_absent() {
    finish_writing();
    temp_.close();
    if (!rename_without_replacing(temp_path_, target_path_)) {
        if (errno == EEXIST) return false;
        fail_file_operation("rename", target_name_);
    }
    committed();
    return true;
}

void require_writable_folder(const std::filesystem::path& folder, const std::string& operation,
                             const std::string& name) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) fail_file_operation(operation, name);
}

void sync_directory(const std::filesystem::path& directory, const std::string& name_for_errors) {
    const std::filesystem::path dir = directory.empty() ? std::filesystem::path(".") : directory;
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.is_open()) fail_file_operation("flush", name_for_errors);
    // Some file systems cannot flush a directory; the rename has happened all the same.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) fail_file_operation("flush", name_for_errors);
}

}  // namespace platform
