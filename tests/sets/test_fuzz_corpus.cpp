// Every input kept in the fuzz corpus goes through the same reading entry as the fuzzer.
#include <gtest/gtest.h>

#include "support/exercise_set_bytes.h"
#include "support/fuzz_corpus.h"

namespace {

TEST(FuzzCorpus, EveryInputReadsSafely) {
    const auto corpus = testing_support::fuzz_corpus("corpus");
    EXPECT_GT(corpus.size(), 0u);
    for (const auto& input : corpus) {
        SCOPED_TRACE(input.name);
        EXPECT_NO_THROW(testing_support::exercise_set_bytes(input.bytes));
    }
}

}  // namespace
