#include "voice/library_browser.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "platform/files/shipped_data.h"
#include "platform/run_error.h"
#include "screen/draw.h"
#include "screen/editor_chrome.h"
#include "screen/file_problem.h"
#include "screen/pick_list.h"
#include "screen/timing.h"
#include "screen/typed_line.h"
#include "screen/windows.h"
#include "text/text.h"
#include "voice/library_lookup.h"
#include "voice/phrase_library.h"
#include "voice/voice_editor.h"
#include "voice/voice_file.h"
#include "voice/voice_playback.h"

namespace voice {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr std::uint32_t missing_index_wait_ms = 6'000;
constexpr std::uint32_t missing_library_wait_ms = 5'000;
// The index is read no further than this: well beyond the records that can be listed,
// so that skipped records still leave the list full.
constexpr std::size_t index_read_limit = listed_clips_limit * index_record_bytes * 16;

constexpr int phrase_left = 5, phrase_top = 17, phrase_right = 60, phrase_bottom = 23;
constexpr const char* phrase_kept = "Your phrase is kept: choose Save Your Phrase to try again.";
constexpr screen::Colours phrase_colours{Colour::yellow, Colour::blue};

enum class ClipAction { test_sound = 1, choose_another, add_to_phrase, test_phrase, save_phrase, delete_phrase };

const std::vector<std::string> clip_action_items{"Test Sound",       "Choose Another",   "Add to Phrase",
                                                 "Test Your Phrase", "Save Your Phrase", "Delete Phrase"};

// The library while the browser runs: the clips its index lists, and the clip file,
// open, from which each clip is read when it is played or added.
struct Library {
    std::vector<LibraryClip> clips;
    platform::RecordFile file;

    std::vector<std::uint8_t> read(const LibraryClip& clip) const {
        std::vector<std::uint8_t> bytes(clip.length);
        file.read_at(clip.offset, bytes);
        return bytes;
    }
};

bool leaves_list(const screen::PickResult& picked) { return picked.item == 0 || picked.key == keys::f10; }

// The message of a missing library file, on a cleared screen, for a while; then the
// program ends, reporting the file it could not open.
[[noreturn]] void report_missing(screen::Console& con, const char* file, const char* message, std::uint32_t wait_ms) {
    con.set_window(screen::whole_screen);
    screen::set_colours(con, {Colour::light_grey, Colour::black});
    con.clear_window();
    con.goto_window(1, 1);
    con.write(message);
    screen::wait_or_key(con, wait_ms);
    screen::cursor_normal(con);
    throw platform::RunError(ENOENT, "open", file);
}

platform::RecordFile open_library_file(const std::filesystem::path& path, const char* name) {
    return platform::RecordFile::open(path, platform::RecordFile::Access::read_only, name);
}

// The index's records, no more than index_read_limit bytes of them.
std::vector<std::uint8_t> read_index(const std::filesystem::path& path) {
    const platform::RecordFile index = open_library_file(path, library_index_file);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(index.size(), index_read_limit)));
    bytes.resize(index.read_up_to(0, bytes));
    return bytes;
}

// The library ready to browse. An index that lists no clip of the library is a file
// problem (RunError) as much as one that cannot be read.
Library open_library(screen::Console& con) {
    const auto folders = platform::shipped_data_folders(con.machine().files.root());
    const auto pair = find_library_pair(folders);
    if (!pair) {
        if (!platform::find_shipped_file(library_index_file, folders))
            report_missing(con, library_index_file, "The Voice File Index is missing", missing_index_wait_ms);
        report_missing(con, library_clip_file, "The Voice Database is missing", missing_library_wait_ms);
    }
    const std::vector<std::uint8_t> index = read_index(pair->index);
    Library library{{}, open_library_file(pair->clips, library_clip_file)};
    library.clips = read_library_index(index, library.file.size());
    if (library.clips.empty())
        throw platform::RunError(EINVAL, "read", library_index_file,
                                 std::string("an index that lists no clip of ") + library_clip_file);
    return library;
}

// The phrase being joined and its lines under the list.
class PhraseOnScreen {
public:
    explicit PhraseOnScreen(screen::Console& con) : con_(con) {}

    bool exists() const { return phrase_.has_value(); }
    std::span<const std::uint8_t> bytes() const { return phrase_ ? phrase_->bytes() : std::span<const std::uint8_t>{}; }

    void add(const LibraryClip& clip, std::span<const std::uint8_t> clip_bytes) {
        if (!phrase_) {
            phrase_.emplace();
            clear();
            screen::write_at(con_, phrase_left, phrase_top, {Colour::white, phrase_colours.bg}, "Your phrase : ");
        }
        screen::clear_area(con_, {phrase_left, phrase_bottom, phrase_right, phrase_bottom}, phrase_colours);
        if (phrase_->add(clip.name, clip_bytes) == PhraseAddition::too_long) {
            screen::beep(con_);
            screen::write_at(con_, phrase_left, phrase_bottom, phrase_colours,
                             "Too long: a phrase holds at most 60,000 bytes.");
            return;
        }
        const auto& names = phrase_->names();
        for (std::size_t i = 0; i < names.size(); ++i)
            screen::write_at(con_, phrase_left, phrase_top + 1 + static_cast<int>(i), phrase_colours, names[i]);
    }

    void discard() {
        phrase_.reset();
        clear();
    }

private:
    void clear() { screen::clear_area(con_, {phrase_left, phrase_top, phrase_right, phrase_bottom}, phrase_colours); }

    screen::Console& con_;
    std::optional<Phrase> phrase_;
};

// Asks for the voice file's name and writes the phrase there; an empty name saves nothing.
// False when the phrase could not be written, or the line names no file (".", "*",
// "dir/"): that is told in a message, and the phrase is kept, to be saved again.
bool save_phrase(screen::Console& con, const PhraseOnScreen& phrase) {
    const bool opened =
        screen::open_window(con, {17, 15, 63, 19}, {Colour::yellow, Colour::blue}, BoxStyle::double_line);
    screen::set_colours(con, {Colour::yellow, Colour::blue});
    screen::goto_xy(con, 19, 17);
    con.write("Enter name of VOICE file: ");
    const std::optional<std::string> line = screen::read_typed_line(con, 255, 62);
    if (opened) screen::close_window(con);
    // Esc on an empty line gives up as an empty line does: nothing is saved.
    if (line.value_or("").empty()) return true;
    const std::string name = phrase_file_name(*line);
    try {
        if (name.empty()) throw platform::RunError(EINVAL, "create", *line, "no name for a voice file");
        write_voice_file(con.machine().files.resolve(name), name, phrase.bytes());
        return true;
    } catch (const platform::RunError& error) {
        screen::show_file_problem(con, error, phrase_kept);
        return false;
    }
}

// The actions on the clip picked in the list, until one returns to the list.
void run_clip_actions(screen::Console& con, const Library& library, const LibraryClip& clip, PhraseOnScreen& phrase) {
    const screen::PickListSettings settings{.x = 55,
                                            .y = 15,
                                            .box = BoxStyle::blank,
                                            .item = {.fg = Colour::black, .bg = Colour::light_grey},
                                            .hot = Colour::red,
                                            .end_keys = {keys::enter, keys::f10}};
    const std::vector<std::uint8_t> sound = library.read(clip);
    for (;;) {
        const bool opened =
            screen::open_window(con, {54, 14, 79, 23}, {Colour::white, Colour::cyan}, BoxStyle::double_line);
        const screen::PickResult picked =
            screen::show_pick_list(con, settings, clip_action_items, static_cast<int>(clip_action_items.size()));
        if (opened) screen::close_window(con);
        if (leaves_list(picked)) return;
        switch (static_cast<ClipAction>(picked.item)) {
            case ClipAction::test_sound: play_voice_clip(con, sound); break;
            case ClipAction::choose_another: return;
            case ClipAction::add_to_phrase: phrase.add(clip, sound); break;
            case ClipAction::test_phrase: play_voice_clip(con, phrase.bytes()); break;
            case ClipAction::save_phrase:
                if (phrase.exists() && !save_phrase(con, phrase)) break;
                phrase.discard();
                return;
            case ClipAction::delete_phrase: phrase.discard(); return;
        }
    }
}

}  // namespace

void run_library_browser(screen::Session& session) {
    screen::Console& con = session.console;
    const Library library = open_library(con);
    std::vector<std::string> names;
    for (const LibraryClip& clip : library.clips) names.push_back(clip.name);
    PhraseOnScreen phrase(con);

    screen::set_colours(con, {Colour::white, Colour::blue});
    con.set_window(screen::whole_screen);
    con.clear_window();
    screen::draw_title_bar(con, voice_editor_title);
    const screen::PickListSettings settings{.x = 2,
                                            .y = 5,
                                            .box = BoxStyle::single,
                                            .max_rows = 9,  // the box ends on row 15, above the phrase
                                            .frame = {.fg = Colour::yellow, .bg = Colour::blue},
                                            .item = {.fg = Colour::black, .bg = Colour::light_grey},
                                            .hot = Colour::red,
                                            .end_keys = {keys::enter, keys::f10}};
    for (;;) {
        const bool opened = screen::open_window(con, {1, 4, 80, 16}, {Colour::yellow, Colour::blue}, BoxStyle::blank);
        screen::write_at(
            con, 1, 25, {Colour::yellow, Colour::red},
            text::centre_text("ENTER or Mouse Left Button to choose.    F10 or Mouse Right Button to exit", 80, ' '));
        const screen::PickResult picked = screen::show_pick_list(con, settings, names, static_cast<int>(names.size()));
        if (leaves_list(picked)) {
            if (opened) screen::close_window(con);
            return;
        }
        run_clip_actions(con, library, library.clips[static_cast<std::size_t>(picked.item - 1)], phrase);
        if (opened) screen::close_window(con);
    }
}

}  // namespace voice
