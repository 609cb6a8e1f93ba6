// Every input kept in the banks' fuzz corpus goes through the same paths as the fuzzer.
#include <gtest/gtest.h>

#include "support/exercise_bank_bytes.h"
#include "support/fuzz_corpus.h"

namespace {

TEST(BanksFuzzCorpus, EveryInputReadsAndWritesSafely) {
    const auto corpus = testing_support::fuzz_corpus("corpus_banks");
    EXPECT_GE(corpus.size(), 6u);
    for (const auto& input : corpus) {
        SCOPED_TRACE(input.name);
        testing_support::exercise_bank_bytes(input.bytes);
    }
}

}  // namespace
