/*
 * Tests visible_text, which rewrites a string so it prints as inert text on a terminal. A
 * backslash is doubled, and control bytes (C1 controls included, whether raw or UTF-8 encoded)
 * become \xNN escapes, as do bytes that are not part of well-formed UTF-8. Other printable ASCII
 * and well-formed UTF-8 characters are kept. Every byte value is checked alone and all together,
 * and a table covers escape sequences, overlong and surrogate forms, code points beyond Unicode
 * and cut sequences.
 */
#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/case_name.h"

namespace {

using platform::visible_text;

// Formats a byte as four characters, such as 27 as \x1b; five chars leave room for the terminator.
std::string escaped_byte(int byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// True when no byte of the text could start or steer a terminal control sequence.
bool inert(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

TEST(VisibleText, EveryByteValueAlone) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string shown = visible_text(std::string(1, static_cast<char>(byte)));
        std::string expected;
        // Doubling the backslash keeps a literal backslash-x in the text from reading as an
        // escape, as BackslashCannotFakeAnEscape checks.
        if (byte == '\\') {
            expected = "\\\\";
        } else if (byte < 0x20 || byte >= 0x7f) {
            expected = escaped_byte(byte);  // control characters; a lone byte above 127 is not UTF-8
        } else {
            expected = std::string(1, static_cast<char>(byte));
        }
        EXPECT_EQ(shown, expected) << "byte " << byte;
        EXPECT_TRUE(inert(shown)) << "byte " << byte;
    }
}

TEST(VisibleText, EveryByteValueInOneName) {
    std::string all;
    // In rising order no high byte can finish a sequence: 0x80 follows 0x7f as a stray
    // continuation, and each lead byte is followed by another lead byte.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string shown = visible_text(all);
    EXPECT_TRUE(inert(shown));
    for (const char c : shown) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "every high byte here is stray";
}

struct TextCase {
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(VisibleTextCases, ShowsControlsAndStrayBytes) {
    const TextCase& c = GetParam();
    // Each table case compares the whole rewritten string.
    EXPECT_EQ(visible_text(c.text), c.shown);
}

// CutBeforeAnother checks that a cut sequence is escaped without taking the following A, and that
// the well-formed character after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibleTextCases,
    ::testing::Values(TextCase{"PlainName", "CAPITALS.qiz", "CAPITALS.qiz"},
                      TextCase{"Utf8LettersKept",
                               "Gr\xc3\xb6\xc3\x9f"
                               "e.qiz \xe6\x97\xa5\xf0\x9f\x8e\xb5",
                               "Gr\xc3\xb6\xc3\x9f"
                               "e.qiz \xe6\x97\xa5\xf0\x9f\x8e\xb5"},
                      TextCase{"WindowTitle", "\x1b]0;PWNED\x07.qiz", "\\x1b]0;PWNED\\x07.qiz"},
                      TextCase{"Clipboard", "\x1b]52;c;cm0gLXJmIH4=\x1b\\", "\\x1b]52;c;cm0gLXJmIH4=\\x1b\\\\"},
                      TextCase{"Colour", "\x1b[31mred", "\\x1b[31mred"},
                      TextCase{"NewlineAndTab", "a\nb\tc\r", "a\\x0ab\\x09c\\x0d"},
                      TextCase{"Delete", "a\x7f", "a\\x7f"},
                      TextCase{"C1AsUtf8",
                               "\xc2\x9b"
                               "31m\xc2\x9d",
                               "\\xc2\\x9b31m\\xc2\\x9d"},
                      TextCase{"C1AsRawByte",
                               "\x9b"
                               "31m",
                               "\\x9b31m"},
                      TextCase{"Overlong", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
                      TextCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      TextCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                      TextCase{"CutAtTheEnd", "ab\xe2\x94", "ab\\xe2\\x94"},
                      TextCase{"CutBeforeAnother",
                               "\xe2\x94"
                               "A\xc3\xa9",
                               "\\xe2\\x94A\xc3\xa9"},
                      TextCase{"BackslashCannotFakeAnEscape", "\\x1b", "\\\\x1b"}, TextCase{"Empty", "", ""}),
    testing_support::case_name);

}  // namespace
