/*
 * Works out at start what the terminal offers and builds the strings that turn its modes on and
 * off. read_terminal_profile loads the terminfo description of TERM for the colour count, keypad
 * mode strings and key sequences, then adds NO_COLOR, the locale's character set, a cursor style
 * chosen by TERM's prefix and the ambiguous-width choice. enter_sequence and leave_sequence join
 * fixed xterm mode sequences with the keypad strings; the leaving one undoes them in reverse
 * order, and a linear display gets neither.
 */
#include "platform/terminal/terminal_profile.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/keys.h"

// The terminfo header defines many short macro names; it comes last.
#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// Fixed sequences sent whatever the description says: alternate screen, cursor visibility, mouse
// tracking with SGR reports, and resetting attributes.
constexpr std::string_view alternate_screen_on = "\x1b[?1049h";
constexpr std::string_view alternate_screen_off = "\x1b[?1049l";
constexpr std::string_view cursor_off = "\x1b[?25l";
constexpr std::string_view cursor_on = "\x1b[?25h";
constexpr std::string_view mouse_on = "\x1b[?1003h\x1b[?1006h";
constexpr std::string_view mouse_off = "\x1b[?1006l\x1b[?1003l";
constexpr std::string_view attributes_off = "\x1b[0m";

std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty.
    return value ? value : "";
}

// The first of LC_ALL, LC_CTYPE, LANG that is set.
std::string_view ctype_locale_name() {
    // A variable set but empty is passed over like an unset one.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (!env(name).empty()) return env(name);
    }
    return "";
}

bool locale_codeset_is_utf8() {
    // The name "" takes the locale from the environment, not the program's current one.
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const char* codeset = nl_langinfo_l(CODESET, locale);
    // Only these two spellings count as UTF-8; any other codeset name gives Latin-1 input and
    // ASCII glyphs.
    const bool utf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    freelocale(locale);
    return utf8;
}

// A string capability of the loaded description, empty when absent.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr gives null for an absent capability and -1 for a name that is no string capability;
    // both become empty.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return value;
}

struct DescribedKey {
    const char* capability;
    Key key;
};

// Only the capabilities the description has are added, in this order, as sequences for the
// decoder.
constexpr DescribedKey described_keys[] = {
    {"kf1", keys::f1},     {"kf2", keys::f2},   {"kf3", keys::f3},     {"kf4", keys::f4},     {"kf5", keys::f5},
    {"kf6", keys::f6},     {"kf7", keys::f7},   {"kf8", keys::f8},     {"kf9", keys::f9},     {"kf10", keys::f10},
    {"khome", keys::home}, {"kend", keys::end}, {"kpp", keys::pgup},   {"knp", keys::pgdn},   {"kich1", keys::ins},
    {"kdch1", keys::del},  {"kcuu1", keys::up}, {"kcud1", keys::down}, {"kcub1", keys::left}, {"kcuf1", keys::right},
};

}  // namespace

bool locale_is_cjk(std::string_view locale_name) {
    // A case-sensitive prefix test: "ja_JP.UTF-8" matches, "C" or an empty name does not.
    return locale_name.starts_with("ja") || locale_name.starts_with("zh") || locale_name.starts_with("ko");
}

TerminalProfile read_terminal_profile(int fd, DisplayMode display) {
    TerminalProfile profile;
    profile.display = display;
    const std::string_view term = env("TERM");
    int error = 0;
    // Without TERM or a loadable description, colours stay unknown (nullopt, unlike 0) and no
    // keypad strings or key sequences are taken.
    const bool described = !term.empty() && setupterm(nullptr, fd, &error) == OK;
    std::optional<int> colours;
    if (described) {
        const int count = tigetnum("colors");
        colours = count >= 0 ? count : 0;  // -1: the description names no colours
        profile.keypad_on = capability("smkx");
        profile.keypad_off = capability("rmkx");
        for (const DescribedKey& key : described_keys) {
            std::string sequence = capability(key.capability);
            if (!sequence.empty()) profile.key_sequences.emplace_back(std::move(sequence), key.key);
        }
    }
    const char* no_color = std::getenv("NO_COLOR");
    profile.writer.colours = choose_colour_mode(no_color, term, colours);
    profile.utf8_input = locale_codeset_is_utf8();
    profile.writer.glyphs = profile.utf8_input ? GlyphSet::utf8 : GlyphSet::ascii;
    profile.writer.cursor = term.starts_with("linux") ? CursorStyle::linux_console : CursorStyle::decscusr;
    // Only when input is UTF-8 and the first set locale variable names a CJK language.
    profile.writer.wide_ambiguous = profile.utf8_input && locale_is_cjk(ctype_locale_name());
    return profile;
}

std::string enter_sequence(const TerminalProfile& profile) {
    std::string out;
    if (profile.display == DisplayMode::linear) return out;
    out += alternate_screen_on;
    out += profile.keypad_on;
    out += cursor_off;
    out += mouse_on;
    return out;
}

std::string leave_sequence(const TerminalProfile& profile) {
    std::string out;
    if (profile.display == DisplayMode::linear) return out;
    out += mouse_off;
    out += attributes_off;
    // The cursor's shape is reset before it is shown again.
    out += cursor_default_sequence(profile.writer.cursor);
    out += cursor_on;
    out += profile.keypad_off;
    out += alternate_screen_off;
    return out;
}

}  // namespace platform
