// The inputs kept in a fuzz corpus folder (fuzz/<folder>), for tests that send each of
// them through the same entry as the fuzzer.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct CorpusInput {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Every file of the folder; none when the folder is not there.
std::vector<CorpusInput> fuzz_corpus(std::string_view folder);

}  // namespace testing_support
