/*
 * Tests decode_bank, which turns a bank file's bytes into UTF-8 text with only \n line ends. It
 * also tests to_cp437 and to_utf8, which convert between UTF-8 and code page 437. Bytes that are
 * not valid UTF-8 are read as Latin-1 and Windows-1252 characters, and the result carries a note.
 * A UTF-16 byte order mark selects that byte order and is dropped. to_cp437 replaces each
 * character it cannot show with "?" and lists those characters in missing.
 */
#include "banks/encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

using testing_support::PrintTo;

// Copies each char into one byte, so the zero bytes of a std::string built with an explicit length
// survive.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
    // True when decoding should add a note that the bytes were not read as UTF-8.
    bool read_as_latin1 = false;
};

class BankBytes : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BankBytes, DecodeToUtf8WithPlainLineEnds) {
    const banks::DecodedBank decoded = banks::decode_bank(bytes_of(GetParam().bytes));
    EXPECT_EQ(decoded.text, GetParam().text);
    // The note is empty exactly when the bytes were taken as UTF-8 or UTF-16.
    EXPECT_EQ(decoded.note.empty(), !GetParam().read_as_latin1);
}

// The UTF-16 cases are built with an explicit length so their zero bytes are kept. A \r\n in
// UTF-16 also becomes \n. The lone surrogate and the odd last byte each give the same three-byte
// sequence.
const DecodeCase decode_cases[] = {
    {"Utf8", "caf\xC3\xA9\n", "caf\xC3\xA9\n"},
    {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBFQ? {=a}", "Q? {=a}"},
    {"WindowsLineEnds", "a\r\nb\r\n", "a\nb\n"},
    {"OldMacLineEnds", "a\rb\r", "a\nb\n"},
    {"Latin1", "caf\xE9 \xBD", "caf\xC3\xA9 \xC2\xBD", true},
    {"Windows1252Quotes", "\x93quoted\x94 \x80", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC", true},
    {"Utf16LittleEndian",
     std::string("\xFF\xFE"
                 "a\0\xE9\0\r\0\n\0",
                 10),
     "a\xC3\xA9\n"},
    {"Utf16BigEndian", std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8), "a\xF0\x9F\x98\x80"},
    {"Utf16LoneSurrogateAndOddByte", std::string("\xFF\xFE\x00\xD8x", 5), "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"Empty", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Encoding, BankBytes, ::testing::ValuesIn(decode_cases), testing_support::case_name);

struct Cp437Case {
    const char* name;
    std::string utf8;
    std::string cp437;
    // The missing characters as listed, separated by spaces.
    std::string missing;
};

class Cp437Texts : public ::testing::TestWithParam<Cp437Case> {};

TEST_P(Cp437Texts, ConvertWithTheMissingCharactersNamed) {
    const banks::Cp437Text converted = banks::to_cp437(GetParam().utf8);
    EXPECT_EQ(converted.text, GetParam().cp437);
    EXPECT_EQ(converted.missing, GetParam().missing);
}

// Missing characters are listed once each, in the order first seen. A control character is listed
// by its U+ number, and bytes that are not UTF-8 count as missing. After eight entries the list
// ends with "...". A tab and unusual spaces become plain spaces, while a line break is kept.
const Cp437Case cp437_cases[] = {
    {"Ascii", "Paris, France!", "Paris, France!", ""},
    {"AccentsAndSymbols", "caf\xC3\xA9 \xC2\xB0 \xCF\x80 \xC2\xB2", "caf\x82 \xF8 \xE3 \xFD", ""},
    {"TypographicQuotesDashesEllipsis",
     "\xE2\x80\x9Chi\xE2\x80\x9D \xE2\x80\x98x\xE2\x80\x99 a\xE2\x80\x94"
     "b\xE2\x80\xA6",
     "\"hi\" 'x' a-b...", ""},
    {"UnusualSpacesBecomeSpaces",
     "a\xC2\xA0"
     "b\xE2\x80\x89"
     "c\td",
     "a b c d", ""},
    {"InvisibleCharactersDropped",
     "a\xE2\x80\x8B"
     "b\xC2\xAD"
     "c",
     "abc", ""},
    {"BulletAsTheBulletOperator", "\xE2\x80\xA2 item", "\xF9 item", ""},
    {"LineBreaksKept", "a\nb", "a\nb", ""},
    {"MissingCharactersEachNamedOnce", "25 \xE2\x82\xAC, \xE2\x9C\x93 and \xE2\x82\xAC", "25 ?, ? and ?",
     "\xE2\x82\xAC \xE2\x9C\x93"},
    {"ControlCharactersNamedByNumber", "a\x1B[31m", "a?[31m", "U+001B"},
    {"BytesThatAreNotUtf8",
     "a\xFF"
     "b",
     "a?b", "\xEF\xBF\xBD"},
    {"ManyMissingListedUpToEight",
     "\xE4\xB8\x80\xE4\xB8\x81\xE4\xB8\x82\xE4\xB8\x83\xE4\xB8\x84\xE4\xB8\x85\xE4\xB8\x86\xE4\xB8\x87\xE4\xB8\x88\xE4"
     "\xB8\x89",
     "??????????",
     "\xE4\xB8\x80 \xE4\xB8\x81 \xE4\xB8\x82 \xE4\xB8\x83 \xE4\xB8\x84 \xE4\xB8\x85 \xE4\xB8\x86 \xE4\xB8\x87 ..."},
};
INSTANTIATE_TEST_SUITE_P(Encoding, Cp437Texts, ::testing::ValuesIn(cp437_cases), testing_support::case_name);

// Each byte from 32 to 254, except 127, survives going to UTF-8 and back. The byte is streamed on
// failure to say which one.
TEST(Cp437Texts, EveryShownByteComesBackFromUtf8) {
    for (int byte = 32; byte < 255; ++byte) {
        if (byte == 127) continue;
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(banks::to_cp437(banks::to_utf8(text)).text, text) << byte;
    }
}

// to_utf8 maps control bytes, including the line feed and 127, to printable characters, so CP437
// text shown as UTF-8 holds no control codes.
TEST(Cp437Texts, ControlBytesAreShownAsGlyphsNeverAsControls) {
    const std::string utf8 = banks::to_utf8(std::string("\x01\x0A\x1B\x7F", 4));
    EXPECT_EQ(utf8, "\xE2\x98\xBA\xE2\x97\x99\xE2\x86\x90\xE2\x8C\x82");
}

}  // namespace
