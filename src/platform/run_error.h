// A failed file operation: the program stops with a run-time error report.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

class RunError : public std::runtime_error {
public:
    // reason: what is wrong, where the error number's own text would mislead (a set file
    // too short to be one reads like a disk fault as "Input/output error").
    RunError(int error_number, std::string operation, std::string file, std::string reason = {});
    int error_number() const { return error_number_; }
    const std::string& operation() const { return operation_; }
    const std::string& file() const { return file_; }
    // What is wrong: the reason given, else the error number's text.
    std::string reason() const;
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
