// What every ovanset command shares: exit statuses, messages, output, and set files named
// on the command line.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/lookup.h"
#include "platform/run_error.h"

namespace ovanset {

namespace exit_status {
inline constexpr int ok = 0;
inline constexpr int not_all_kept = 1;  // something was left out or changed on the way
inline constexpr int failure = 2;       // a usage error, or a file that cannot be read or written
}  // namespace exit_status

// Prints "ovanset: <message>" on standard error and returns exit_status::failure.
int fail(std::string_view message);
// Prints "ovanset: <message>" on standard error.
void tell(std::string_view message);

// Writes text to standard output; false when it did not all get there (a closed pipe, a
// full disk), after telling so.
bool print(std::string_view text);

// Writes text to the file through a temporary file renamed over it, so that a file of
// that name stays whole until the new one is. A name that is there but is no regular file
// (a directory, a device) is refused. Failures throw platform::RunError.
void write_output_file(const std::filesystem::path& path, std::string_view text);

// A failed file operation in the program's plain words, the file named: "WORLD.tst could
// not be opened: it is not there", "CAPITALS is being edited in another window".
std::string problem_text(const platform::RunError& error);

// A file named on the command line: the folder it lies in and its name there.
struct NamedFile {
    platform::Files folder;
    std::string name;
};
NamedFile named_file(std::string_view argument);

}  // namespace ovanset
