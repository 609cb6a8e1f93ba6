/*
 * Creates the per-test directory and removes it again, reads and writes its files as raw bytes,
 * and points the machine's login and home at it.
 */
#include "support/test_machine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    // Two random_device draws keep the directories of tests run side by side apart.
    // create_directories throws if the directory cannot be made.
    path_ = std::filesystem::temp_directory_path() / ("ovanter-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::write(const std::string& name, const std::string& text) const {
    write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TestMachine::TestMachine(std::uint32_t seed) : session{machine, seed} {
    // Results are recorded beside the sets, in the temporary directory, by a player of
    // the test's own.
    machine.environment.login_name = "student";
    // Home is a path inside the temporary directory, which this constructor does not create.
    machine.environment.home = dir.path() / "home";
}

}  // namespace testing_support
