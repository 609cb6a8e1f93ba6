/*
 * Loads every file in a fuzz corpus folder under the source tree as its file name and its raw
 * bytes, in the order the directory iterator yields them.
 */
#include "support/fuzz_corpus.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

std::vector<CorpusInput> fuzz_corpus(std::string_view folder) {
    const std::filesystem::path dir = std::filesystem::path(OVANTER_SOURCE_DIR) / "fuzz" / folder;
    std::vector<CorpusInput> inputs;
    // With the error_code overload, a missing folder leaves the iterator at its end, so the result
    // is an empty list instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        // Binary mode keeps every byte as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.push_back(
            {entry.path().filename().string(), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    return inputs;
}

}  // namespace testing_support
