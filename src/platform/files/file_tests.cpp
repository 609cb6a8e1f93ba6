/*
 * Wraps Files lookups as yes-or-no tests of existence.
 */
#include "platform/files/file_tests.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool files_exist(const Files& files, std::string_view mask) { return files.exists(mask); }

bool file_exists(const Files& files, std::string_view name) {
    // Wildcards and slashes are refused, since resolve would otherwise drop a directory part and
    // test a different name.
    if (name.empty() || name.find_first_of("*?/") != std::string_view::npos) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(files.resolve(name), error);
}

}  // namespace platform
