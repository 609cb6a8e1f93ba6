// Every input kept in the fuzz corpus goes through the same reading entry as the fuzzer.
#include <gtest/gtest.h>

#include "sets/quiz_set_files.h"
#include "support/fuzz_corpus.h"

namespace {

TEST(FuzzCorpus, EveryInputReadsSafely) {
    const auto corpus = testing_support::fuzz_corpus("corpus");
    EXPECT_GT(corpus.size(), 0u);
    for (const auto& input : corpus) {
        SCOPED_TRACE(input.name);
        EXPECT_NO_THROW(sets::exercise_set_bytes(input.bytes));
    }
}

}  // namespace
