// A failed file operation: the error number, the operation and the file. Who catches it
// decides what it means: an action on a file the user chose shows it in a message and
// goes back to its menu (screen/file_problem.h); anywhere else the program stops with a
// run-time error report.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

class RunError : public std::runtime_error {
public:
    // reason: what is wrong with the file, said after "is" ("too short to be a quiz
    // (37 bytes; ...)"), where the error number's own text would mislead (a set file too
    // short to be one reads like a disk fault as "Input/output error").
    RunError(int error_number, std::string operation, std::string file, std::string reason = {});
    int error_number() const { return error_number_; }
    const std::string& operation() const { return operation_; }
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }
    // "Runtime error <number>: <operation> <file>: <reason>", the reason being the error
    // number's text unless one was given.
    std::string report() const;

private:
    int error_number_;
    std::string operation_;
    std::string file_;
    std::string reason_;
};

// Throws RunError with the current errno.
[[noreturn]] void fail_file_operation(const std::string& operation, const std::string& file);

}  // namespace platform
