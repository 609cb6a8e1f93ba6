// Texts written in a markup language, as the plain text a reader sees of them.
#pragma once
#include <string>
#include <string_view>

namespace banks {

// HTML as its text: tags dropped, <br> and the ends of blocks (paragraphs, list items,
// headings, table rows) as "\n", character references decoded, runs of white space as
// one space. A "<" that starts no tag stays as it is.
std::string html_as_text(std::string_view html);

// Markdown as its text: emphasis (*x*, **x**, _x_, __x__) and code (`x`) without their
// marks, links and images as their text, heading marks at the start of a line dropped.
std::string markdown_as_text(std::string_view markdown);

}  // namespace banks
