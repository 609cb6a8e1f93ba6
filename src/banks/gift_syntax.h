// The lexical rules of GIFT, the question-bank format of Moodle: backslash escapes, the
// markup a question names, and how a raw piece of a question becomes its text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace banks::gift {

// The markup of a question's texts, named after its name as "[html]", "[moodle]",
// "[markdown]" or "[plain]"; plain when none is named.
enum class Markup { plain, html, markdown };

// Where `what` first occurs in text from `from` on, not escaped by a backslash; npos
// when it does not.
std::size_t find_unescaped(std::string_view text, std::string_view what, std::size_t from = 0);
// The first unescaped character of text that is one of `any`.
std::size_t find_unescaped_any(std::string_view text, std::string_view any, std::size_t from = 0);

// A raw piece of a question as its text: line breaks of the bank file (and the blanks
// around them) as one space, the escapes \~ \= \# \{ \} \: \\ as their characters and \n
// as a line break, markup turned into text, blanks at either end dropped.
std::string plain_text(std::string_view raw, Markup markup = Markup::plain);

// A text as it is written in GIFT: ~ = # { } : and \ escaped, line breaks as \n.
std::string escaped(std::string_view text);

}  // namespace banks::gift
