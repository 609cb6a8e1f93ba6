#include "support/program_file_fixture.h"

#include <stdexcept>
#include <string>

#include "voice/program_file.h"

namespace testing_support {

std::vector<std::uint8_t> farewell_clip() {
    std::vector<std::uint8_t> clip(voice::exit_clip_bytes);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return clip;
}

std::filesystem::path make_program_file(const TempDir& dir) {
    dir.write("ovanedit", std::string(1000, 'x'));
    const auto path = dir.path() / "ovanedit";
    if (!voice::attach_exit_clip(path, farewell_clip())) throw std::runtime_error("cannot write " + path.string());
    return path;
}

}  // namespace testing_support
