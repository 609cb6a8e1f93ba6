/*
 * Tests html_as_text and markdown_as_text, which turn marked-up question text into plain text.
 * Each gets a table of marked input and the exact text expected, run as a parameterised suite.
 */
#include "banks/markup.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace {

using testing_support::PrintTo;

// marked is the input and text is the exact output the conversion must give.
struct MarkupCase {
    const char* name;
    std::string marked;
    std::string text;
};

class HtmlTexts : public ::testing::TestWithParam<MarkupCase> {};
TEST_P(HtmlTexts, ShowTheirText) { EXPECT_EQ(banks::html_as_text(GetParam().marked), GetParam().text); }

// Paragraphs, breaks and list items become line breaks, and other tags and comments vanish. Runs
// of whitespace collapse to one space. Known references are replaced, while a '<' or '&' that
// starts no tag or known reference is kept as typed. Each out-of-range numeric reference becomes
// the same three-byte sequence.
const MarkupCase html_cases[] = {
    {"TagsDropped", "<b>bold</b> and <i class=\"x\">italic</i>", "bold and italic"},
    {"ParagraphsAreLines", "<p>one</p><p>two</p>", "one\ntwo"},
    {"BreaksAreLines", "a<br>b<br/><br />c", "a\nb\n\nc"},
    {"ListItemsAreLines", "<ul><li>a</li><li>b</li></ul>", "a\nb"},
    {"WhiteSpaceCollapses", "a \n\t b", "a b"},
    {"NamedReferences", "&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
    {"NumericReferences", "&#233;&#xE9;&#X41;",
     "\xC3\xA9\xC3\xA9"
     "A"},
    {"UnknownReferenceKept", "&bogus; &", "&bogus; &"},
    {"ReferenceOutOfRange", "&#1114112;&#0;", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"LessThanThatStartsNoTag", "2 < 3 and 4<5", "2 < 3 and 4<5"},
    {"UnclosedTagKept", "a <b", "a <b"},
    {"CommentsDropped", "a<!-- note -->b", "ab"},
};
INSTANTIATE_TEST_SUITE_P(Markup, HtmlTexts, ::testing::ValuesIn(html_cases), testing_support::case_name);

class MarkdownTexts : public ::testing::TestWithParam<MarkupCase> {};
TEST_P(MarkdownTexts, ShowTheirText) { EXPECT_EQ(banks::markdown_as_text(GetParam().marked), GetParam().text); }

// Marks are only removed when they pair up on one line. Lone marks, underscores inside a word and
// the gap "_____" are kept as text.
const MarkupCase markdown_cases[] = {
    {"Emphasis", "*a* **b** _c_ __d__", "a b c d"},
    {"Code", "run `ls -l` now", "run ls -l now"},
    {"Link", "see [the docs](http://x.example/)", "see the docs"},
    {"Image", "![a planet](mars.png)", "a planet"},
    {"Heading", "## Title\ntext", "Title\ntext"},
    {"NestedEmphasis", "**very *much***", "very much"},
    {"GapKept", "the _____ of it", "the _____ of it"},
    {"SnakeCaseKept", "a snake_case_name", "a snake_case_name"},
    {"LoneMarksKept", "2 * 3 = 6 and a*", "2 * 3 = 6 and a*"},
    {"EmphasisEndsWithTheLine", "*a\nb*", "*a\nb*"},
};
INSTANTIATE_TEST_SUITE_P(Markup, MarkdownTexts, ::testing::ValuesIn(markdown_cases), testing_support::case_name);

}  // namespace
