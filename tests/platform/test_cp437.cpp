#include "platform/terminal/cp437.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace {

using platform::cp437_to_unicode;
using platform::unicode_to_cp437;
using testing_support::PrintTo;

TEST(Cp437, EveryByteRoundTrips) {
    // Starts at 1 because byte 0 is shown as a space (see the table below), and a space maps back
    // to byte 32, so byte 0 cannot round-trip.
    for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(b)), b) << byte;
    }
}

TEST(Cp437, NoByteShowsAsAControlCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(byte));
        // Any glyph below 0x20, DEL, or a C1 control between 0x80 and 0x9F would act on the
        // terminal instead of drawing, so each of the 256 bytes must map outside those ranges.
        EXPECT_TRUE(glyph >= 0x20 && !(glyph >= 0x7f && glyph < 0xa0)) << byte;
        const char fallback = platform::cp437_ascii_fallback(static_cast<std::uint8_t>(byte));
        // The fallback must be printable ASCII, 0x20 through 0x7E, so that the ASCII glyph set
        // never emits a control byte either.
        EXPECT_TRUE(fallback >= 0x20 && fallback < 0x7f) << byte;
    }
}

struct Glyph {
    std::uint8_t byte;
    char32_t code_point;
    char ascii;
};

// Gives each table row a test name built from its byte, such as Byte201 for the double top-left
// corner.
std::string case_name_of(const Glyph& g) { return "Byte" + std::to_string(g.byte); }

class KnownGlyphs : public ::testing::TestWithParam<Glyph> {};

TEST_P(KnownGlyphs, ShowAsThePcDid) {
    EXPECT_EQ(cp437_to_unicode(GetParam().byte), GetParam().code_point);
    EXPECT_EQ(platform::cp437_ascii_fallback(GetParam().byte), GetParam().ascii);
}

// The rows cover control-range bytes that draw symbols, the box and shade characters, accented
// letters, and byte 255, which shows as a no-break space but falls back to a plain space.
INSTANTIATE_TEST_SUITE_P(Table, KnownGlyphs,
                         ::testing::Values(Glyph{0, U' ', ' '}, Glyph{1, U'☺', 'o'}, Glyph{3, U'♥', '*'},
                                           Glyph{16, U'►', '>'}, Glyph{31, U'▼', 'v'}, Glyph{65, U'A', 'A'},
                                           Glyph{127, U'⌂', '^'}, Glyph{130, U'é', 'e'}, Glyph{176, U'░', '.'},
                                           Glyph{177, U'▒', ':'}, Glyph{178, U'▓', '#'}, Glyph{179, U'│', '|'},
                                           Glyph{186, U'║', '|'}, Glyph{187, U'╗', '+'}, Glyph{196, U'─', '-'},
                                           Glyph{201, U'╔', '+'}, Glyph{205, U'═', '='}, Glyph{218, U'┌', '+'},
                                           Glyph{219, U'█', '#'}, Glyph{223, U'▀', '#'}, Glyph{225, U'ß', 'B'},
                                           Glyph{227, U'π', 'p'}, Glyph{254, U'■', '#'}, Glyph{255, U'\u00a0', ' '}),
                         testing_support::case_name);

TEST(Cp437, GlyphBytesAreUtf8OrAscii) {
    // In UTF-8 mode the glyph for byte 201 is written as the three-byte form of U+2554, and byte
    // 130 as the two-byte form of é; in ASCII mode byte 201 is written as its fallback '+'.
    EXPECT_EQ(platform::glyph_bytes(201, platform::GlyphSet::utf8), "\xe2\x95\x94");
    EXPECT_EQ(platform::glyph_bytes(130, platform::GlyphSet::utf8), "\xc3\xa9");
    EXPECT_EQ(platform::glyph_bytes('x', platform::GlyphSet::utf8), "x");
    EXPECT_EQ(platform::glyph_bytes(201, platform::GlyphSet::ascii), "+");
}

TEST(Cp437, UnknownCodePointsHaveNoByte) {
    EXPECT_FALSE(unicode_to_cp437(U'€'));
    EXPECT_FALSE(unicode_to_cp437(0x10FFFF));
    // β has no byte of its own but is taken as byte 225, the ß glyph, so several code points can
    // map to one byte even though each byte maps to only one code point.
    EXPECT_EQ(unicode_to_cp437(U'β'), 225);
}

struct NameCase {
    const char* name;
    std::string utf8;
    std::string cp437;
};

class Utf8Names : public ::testing::TestWithParam<NameCase> {};

// Unlike the key decoder's character bytes, a symbol whose byte lies below 32 keeps that byte
// here: ♥ becomes 0x03.
TEST_P(Utf8Names, ShowEachCharacterTheCodePageHasAndOthersAsQuestionMarks) {
    EXPECT_EQ(platform::utf8_to_cp437(GetParam().utf8), GetParam().cp437);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Names,
    ::testing::Values(NameCase{"Ascii", "CAPITALS v2", "CAPITALS v2"},
                      NameCase{"GermanLetters",
                               "Gr\xc3\xb6\xc3\x9f"
                               "e",
                               "Gr\x94\xe1"
                               "e"},
                      NameCase{"AccentsAndSymbols", "caf\xc3\xa9 \xe2\x99\xa5 \xe2\x95\x94", "caf\x82 \x03 \xc9"},
                      NameCase{"NotInTheCodePage", "\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac \xf0\x9f\x8e\xb5", "?? ? ?"},
                      NameCase{"ControlCharacters", "a\x1b[31m\x7f\xc2\x9b", "a?[31m??"},
                      NameCase{"NotUtf8", "ab\xff\xe9", "ab??"}, NameCase{"CutCharacter", "x\xc3", "x?"}),
    testing_support::case_name);

TEST(Cp437, CodePageTextBecomesUtf8AndComesBackWhole) {
    EXPECT_EQ(platform::cp437_to_utf8("CAF\x82"), "CAF\xc3\xa9");
    EXPECT_EQ(platform::cp437_to_utf8("Gr\x94\xe1"
                                      "e v2"),
              "Gr\xc3\xb6\xc3\x9f"
              "e v2");
    // Again skips byte 0, which converts to a space and returns as byte 32.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(platform::utf8_to_cp437(platform::cp437_to_utf8(one)), one) << byte;
    }
}

}  // namespace
