// Texts cut to the fixed lines of a record, and back: the line-level helpers that readers,
// fitting and writers share.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace banks {

// The text without the spaces and tabs at either end.
std::string_view trim_blanks(std::string_view text);

struct WrappedText {
    std::vector<std::string> lines;
    bool cut = false;  // more lines were needed than max_lines
};

// The text in lines of at most `width` characters: a new line at every "\n", and where a
// line is too long, at the last space that lets it fit (a word longer than a line is cut
// where the line ends). Lines lose their trailing spaces; blank lines at the end are
// dropped. At most max_lines lines; cut tells when more were needed.
WrappedText wrap_text(std::string_view text, std::size_t width, std::size_t max_lines);

struct LineText {
    std::string text;
    bool cut = false;  // the text was longer than the width
};

// The text as one line of at most `width` characters: line breaks become spaces.
LineText one_line(std::string_view text, std::size_t width);

// Record lines as one text: joined by "\n", without the blank lines at the end.
std::string joined_lines(std::span<const std::string> lines);

}  // namespace banks
