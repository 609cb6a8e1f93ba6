#include "screen/file_problem.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/terminal/cp437.h"
#include "screen/draw.h"
#include "screen/text_window.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace screen {

namespace {

constexpr std::size_t text_width = 60;
constexpr Colour text_fg = Colour::yellow;
constexpr Colour key_fg = Colour::white;
constexpr Colour window_bg = Colour::red;
constexpr BoxStyle double_box = BoxStyle::double_line;
// The window stands from this row when it fits above the bars of rows 24 and 25, under
// the notes that editors and players show in the middle of the screen.
constexpr int first_row = 14;
constexpr int last_row = 23;
// Lines of the text at most, so that the window stays on the screen whatever the name.
constexpr std::size_t most_text_lines = 8;
constexpr std::string_view press_any_key = "Press any key to continue.";

// What went wrong, by the operation that failed: "could not be saved".
std::string_view what_failed(const std::string& operation) {
    if (operation == "open" || operation == "lock") return "could not be opened";
    if (operation == "read") return "could not be read";
    if (operation == "edit") return "cannot be edited here";
    if (operation == "erase") return "could not be erased";
    return "could not be saved";  // create, write, flush, rename, close
}

// Why, by the error number, in words a user who is no programmer reads at once.
std::string why(int error_number) {
    switch (error_number) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "your share of the disk is used up";
        case EFBIG: return "it would be larger than files may be here";
        case EROFS: return "the folder is read-only";
        case EACCES:
        case EPERM: return "you do not have permission";
        case ENOENT: return "it is not there";
        case ENAMETOOLONG: return "the name is too long";
        case EILSEQ: return "the name cannot be used here";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case EIO: return "the disk could not be read or written";
        default: break;
    }
    std::string text = std::strerror(error_number);
    if (!text.empty()) text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

// The text cut into lines of at most width characters, at blanks where it can be.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (text.size() > width) {
        std::size_t cut = text.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) cut = width;
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    lines.emplace_back(text);
    return lines;
}

}  // namespace

std::string file_problem_text(const platform::RunError& error) {
    const std::string& file = error.file();
    if (!error.reason().empty()) return file + " is " + error.reason();
    const int number = error.error_number();
    const std::string& operation = error.operation();
    if (operation == "lock" && number == EWOULDBLOCK) return file + " is being edited in another window";
    if (number == EISDIR) return file + " is a folder, not a file";
    if (operation == "open" && number == ELOOP)
        return file + " is a link to another file: edit that file in its own folder";
    if (operation == "open" && number == EINVAL) return file + " is not a plain file";
    return file + " " + std::string(what_failed(operation)) + ": " + why(number);
}

void show_file_problem(Console& con, const platform::RunError& error, std::string_view hint) {
    std::vector<std::string> texts = wrapped(platform::utf8_to_cp437(file_problem_text(error)), text_width);
    if (texts.size() > most_text_lines) {
        texts.resize(most_text_lines);
        texts.back() = texts.back().substr(0, text_width - 3) + "...";
    }
    if (!hint.empty()) {
        texts.emplace_back();
        for (std::string& line : wrapped(hint, text_width)) texts.push_back(std::move(line));
    }
    texts.emplace_back();
    texts.emplace_back(press_any_key);

    std::size_t longest = 0;
    for (const std::string& text : texts) longest = std::max(longest, text.size());
    const int width = static_cast<int>(longest) + 6;  // frame, and two blanks either side
    const int left = (columns - width) / 2 + 1;
    const int height = static_cast<int>(texts.size()) + 4;  // frame, and a blank row above and below
    const int top = std::max(1, std::min(first_row, last_row - height + 1));
    std::vector<TextLine> lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool last = i + 1 == texts.size();
        lines.emplace_back(last ? 0 : left + 3, top + 2 + static_cast<int>(i), texts[i],
                           last ? std::optional<Colour>(key_fg) : std::nullopt);
    }
    const TextWindow window{.left = left,
                            .top = top,
                            .right = left + width - 1,
                            .bottom = top + height - 1,
                            .frame_fg = text_fg,
                            .bg = window_bg,
                            .box = double_box,
                            .text_fg = text_fg,
                            .lines = lines};
    // A key typed before the message was there must not take it away unread.
    flush_keyboard(con);
    const bool opened = open_text_window(con, window);
    cursor_hidden(con);
    read_key_or_button(con);
    if (opened) close_window(con);
}

bool run_file_action(Console& con, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const platform::RunError& error) {
        show_file_problem(con, error);
        return false;
    }
}

}  // namespace screen
