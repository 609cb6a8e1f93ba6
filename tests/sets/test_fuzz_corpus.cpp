// Every input kept in the fuzz corpus goes through the same reading entry as the fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/exercise_set_bytes.h"

namespace {

// The corpus is located three directories above this source file, so the test does not depend on
// the working directory.
const std::filesystem::path corpus_dir =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" / "corpus";

TEST(FuzzCorpus, EveryInputReadsSafely) {
    ASSERT_TRUE(std::filesystem::is_directory(corpus_dir)) << corpus_dir;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus_dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Each corpus file is read whole as raw bytes and passed to exercise_set_bytes;
        // SCOPED_TRACE names the file in any failure.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(testing_support::exercise_set_bytes(bytes));
        ++inputs;
    }
    // An empty or missing corpus would otherwise pass unnoticed.
    EXPECT_GT(inputs, 0);
}

}  // namespace
