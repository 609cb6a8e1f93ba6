#include "platform/terminal/cp437.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;
using platform::cp437_to_unicode;
using platform::unicode_to_cp437;

TEST(Cp437, EveryByteRoundTrips) {
    for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(b)), b) << byte;
    }
}

TEST(Cp437, NoByteShowsAsAControlCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(byte));
        EXPECT_TRUE(glyph >= 0x20 && !(glyph >= 0x7f && glyph < 0xa0)) << byte;
        const char fallback = platform::cp437_ascii_fallback(static_cast<std::uint8_t>(byte));
        EXPECT_TRUE(fallback >= 0x20 && fallback < 0x7f) << byte;
    }
}

struct Glyph {
    std::uint8_t byte;
    char32_t code_point;
    char ascii;
};

std::string case_name_of(const Glyph& g) { return "Byte" + std::to_string(g.byte); }

class KnownGlyphs : public ::testing::TestWithParam<Glyph> {};

TEST_P(KnownGlyphs, ShowAsThePcDid) {
    EXPECT_EQ(cp437_to_unicode(GetParam().byte), GetParam().code_point);
    EXPECT_EQ(platform::cp437_ascii_fallback(GetParam().byte), GetParam().ascii);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownGlyphs, ::testing::Values(
    Glyph{0, U' ', ' '}, Glyph{1, U'☺', 'o'}, Glyph{3, U'♥', '*'}, Glyph{16, U'►', '>'},
    Glyph{31, U'▼', 'v'}, Glyph{65, U'A', 'A'}, Glyph{127, U'⌂', '^'}, Glyph{130, U'é', 'e'},
    Glyph{176, U'░', '.'}, Glyph{177, U'▒', ':'}, Glyph{178, U'▓', '#'}, Glyph{179, U'│', '|'},
    Glyph{186, U'║', '|'}, Glyph{187, U'╗', '+'}, Glyph{196, U'─', '-'}, Glyph{201, U'╔', '+'},
    Glyph{205, U'═', '='}, Glyph{218, U'┌', '+'}, Glyph{219, U'█', '#'}, Glyph{223, U'▀', '#'},
    Glyph{225, U'ß', 'B'}, Glyph{227, U'π', 'p'}, Glyph{254, U'■', '#'}, Glyph{255, U'\u00a0', ' '}), testing_support::case_name);

TEST(Cp437, GlyphBytesAreUtf8OrAscii) {
    EXPECT_EQ(platform::glyph_bytes(201, platform::GlyphSet::utf8), "\xe2\x95\x94");
    EXPECT_EQ(platform::glyph_bytes(130, platform::GlyphSet::utf8), "\xc3\xa9");
    EXPECT_EQ(platform::glyph_bytes('x', platform::GlyphSet::utf8), "x");
    EXPECT_EQ(platform::glyph_bytes(201, platform::GlyphSet::ascii), "+");
}

TEST(Cp437, UnknownCodePointsHaveNoByte) {
    EXPECT_FALSE(unicode_to_cp437(U'€'));
    EXPECT_FALSE(unicode_to_cp437(0x10FFFF));
    EXPECT_EQ(unicode_to_cp437(U'β'), 225);
}

}  // namespace
