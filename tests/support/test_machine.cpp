#include "support/test_machine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "support/screen_check.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("ovanter-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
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
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TestMachine::TestMachine(std::uint32_t seed) : session{machine, seed} {
    // Results are recorded beside the sets, in the temporary directory, by a player of
    // the test's own.
    machine.environment.login_name = "student";
    machine.environment.home = dir.path() / "home";
}

namespace {

std::string row_bytes(const screen::Console& con, int y) {
    const auto first = con.visible().begin() + (y - 1) * screen::columns;
    std::string out;
    for (auto cell = first; cell != first + screen::columns; ++cell) out.push_back(static_cast<char>(cell->ch));
    return out;
}

}  // namespace

bool row_contains(const screen::Console& con, int y, const std::string& text) {
    return row_bytes(con, y).find(text) != std::string::npos;
}

std::pair<int, int> find_text(const screen::Console& con, const std::string& text) {
    for (int y = 1; y <= screen::rows; ++y) {
        const auto x = row_bytes(con, y).find(text);
        if (x != std::string::npos) return {static_cast<int>(x) + 1, y};
    }
    return {0, 0};
}

std::uint8_t topic_colour(const screen::Console& con, const std::string& topic) {
    const auto [x, y] = find_text(con, topic);
    EXPECT_NE(y, 0) << topic << " not on screen\n" << screen_dump(con);
    return y ? con.visible().at(static_cast<std::size_t>((y - 1) * screen::columns + (x - 1))).attr : 0;
}

}  // namespace testing_support
