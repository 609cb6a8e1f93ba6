/*
 * Holds the output paths every ovanset command shares: messages go to standard error after
 * "ovanset: ", results to standard output, and files through a ReplacingFile. fail joins telling
 * with the failure status, so a command can return its result directly.
 */
#include "main/ovanset/command_support.h"

#include <cerrno>
#include <cstdio>
#include <span>
#include <system_error>

#include "platform/files/replacing_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "screen/file_problem.h"

namespace ovanset {

int fail(std::string_view message) {
    tell(message);
    return exit_status::failure;
}

void tell(std::string_view message) { platform::print_error_line("ovanset: " + std::string(message)); }

bool print(std::string_view text) {
    // Both the write and the flush must succeed; the flush brings out errors still in the buffer.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    // errno is read just after the failed call that set it.
    if (!written) tell(std::string("cannot write the output: ") + std::generic_category().message(errno));
    return written;
}

void write_output_file(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    // With an error code a path that is not there throws nothing and goes on to be created.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // errno is set to EISDIR for a directory and EINVAL for anything else before the refusal
        // is raised.
        errno = std::filesystem::is_directory(status) ? EISDIR : EINVAL;
        platform::fail_file_operation("create", path.string());
    }
    platform::ReplacingFile out(path, path.string());
    out.write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Only the commit puts the new file in place of the old.
    out.commit();
}

std::string problem_text(const platform::RunError& error) { return screen::file_problem_text(error); }

NamedFile named_file(std::string_view argument) {
    const std::filesystem::path path(argument);
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "WORLD.tst" has no folder part, so the current folder is used.
    if (folder.empty()) folder = ".";
    return {platform::Files(folder), path.filename().string()};
}

}  // namespace ovanset
