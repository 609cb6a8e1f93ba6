/*
 * Builds the exception for a failed file operation and its report text; report() uses strerror of
 * the stored number whenever no reason was given.
 */
#include "platform/run_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

RunError::RunError(int error_number, std::string operation, std::string file, std::string reason)
    : std::runtime_error(operation + " " + file),
      error_number_(error_number),
      operation_(std::move(operation)),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

std::string RunError::report() const {
    return "Runtime error " + std::to_string(error_number_) + ": " + operation_ + " " + file_ + ": " +
           (reason_.empty() ? std::string(std::strerror(error_number_)) : reason_);
}

void fail_file_operation(const std::string& operation, const std::string& file) {
    // A zero errno would report no fault, so EIO is used instead.
    const int error_number = errno != 0 ? errno : EIO;
    throw RunError(error_number, operation, file);
}

}  // namespace platform
