// Checking that a file operation fails as it should: one RunError, with its error number,
// operation and file.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/run_error.h"

namespace testing_support {

inline void expect_run_error(const std::function<void()>& operation, int error_number, const std::string& name,
                             const std::string& file) {
    try {
        operation();
        ADD_FAILURE() << name << " " << file << " must fail";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.error_number(), error_number) << e.report();
        EXPECT_EQ(e.operation(), name);
        EXPECT_EQ(e.file(), file);
    }
}

}  // namespace testing_support
