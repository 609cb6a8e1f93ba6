// Seals the farewell clip for the program: writes the clip and its check trailer as a
// comma-separated list of byte values, which the voice layer compiles into the
// executable's farewell section.
// Usage: make_farewell_section CLIP.voi OUT.inc
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "voice/farewell_seal.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_farewell_section CLIP.voi OUT.inc\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_farewell_section: cannot read %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    const std::vector<std::uint8_t> clip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (clip.size() != voice::exit_clip_bytes) {
        std::fprintf(stderr, "make_farewell_section: %s holds %zu bytes; the farewell clip must be %zu\n", argv[1],
                     clip.size(), voice::exit_clip_bytes);
        return 1;
    }
    std::string text;
    int column = 0;
    for (const std::uint8_t byte : voice::seal_farewell_clip(clip)) {
        text += std::to_string(byte);
        text += ++column % 24 == 0 ? ",\n" : ",";
    }
    text += "\n";
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_farewell_section: cannot write %s: %s\n", argv[2], std::strerror(errno));
        return 1;
    }
    return 0;
}
