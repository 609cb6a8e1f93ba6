/*
 * Both tests go through the console's machine file service: one matches a pattern, the other
 * resolves a name and checks for a regular file.
 */
#include "screen/file_tests.h"

#include <filesystem>
#include <system_error>

namespace screen {

bool files_exist(Console& con, std::string_view mask) { return con.machine().files.exists(mask); }

bool file_exists(Console& con, std::string_view name) {
    // Empty names and names with a wildcard or slash are refused before anything is resolved.
    if (name.empty() || name.find_first_of("*?/") != std::string_view::npos) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(con.machine().files.resolve(name), error);
}

}  // namespace screen
