// What a field keeps of a typed character: a set text its code page 437 byte, a file's
// name the character itself.
#include <gtest/gtest.h>

#include <optional>

#include "platform/input_event.h"
#include "screen/field_text.h"
#include "support/case_name.h"

namespace {

using platform::InputEvent;
using screen::WidgetInput;

// Each case gives one input, what a set-text field and a name field each keep of it, and the byte
// the name field shows.
struct KeptCase {
    const char* name;
    WidgetInput typed;
    std::optional<char> in_set_text;    // nothing: refused
    std::optional<char32_t> in_a_name;  // nothing: refused
    std::uint8_t name_shows;            // the byte the name field shows for it
};

// Builds the widget input a typed character would become, through meaning_of with default options.
WidgetInput typed(char32_t c) { return screen::meaning_of(InputEvent::of_character(c), {}); }

class KeptCharacter : public testing::TestWithParam<KeptCase> {};

// For the set-text field, kept_character<char> yields the code page 437 byte or nothing; for
// names, kept_character<char32_t> keeps the code point. shown_byte gives '?' for letters beyond
// the code page.
TEST_P(KeptCharacter, SetTextKeepsCodePage437AndNamesKeepWhatWasTyped) {
    const KeptCase& c = GetParam();
    EXPECT_EQ(screen::kept_character<char>(c.typed), c.in_set_text);
    EXPECT_EQ(screen::kept_character<char32_t>(c.typed), c.in_a_name);
    if (c.in_a_name) {
        EXPECT_EQ(screen::shown_byte(*c.in_a_name), c.name_shows);
    }
}

// name_shows is only checked when a name keeps the input, so its 0 in the last two cases is never
// used.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeptCharacter,
    testing::Values(KeptCase{"AsciiLetter", typed(U'A'), 'A', U'A', 'A'},
                    KeptCase{"LetterOfTheCodePage", typed(U'\u00e9'), '\x82', U'\u00e9', 0x82},
                    KeptCase{"LetterBeyondTheCodePage", typed(U'\u0142'), std::nullopt, U'\u0142', '?'},
                    KeptCase{"SignBeyondTheCodePage", typed(U'\u20ac'), std::nullopt, U'\u20ac', '?'},
                    KeptCase{"BoxDrawing", typed(U'\u2554'), '\xc9', U'\u2554', 0xc9},
                    KeptCase{"ControlCharacterOfLatin1", typed(U'\u009b'), std::nullopt, std::nullopt, 0},
                    KeptCase{"KeyIsNoCharacter", WidgetInput{.kind = WidgetInput::Kind::key, .key = keys::enter},
                             std::nullopt, std::nullopt, 0}),
    testing_support::case_name);

}  // namespace
