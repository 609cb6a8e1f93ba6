#include "banks/gift_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bank_printing.h"
#include "support/case_name.h"

namespace {

using banks::BankPair;
using banks::BankQuestion;
using banks::ReportLine;
using sets::SetKind;
using testing_support::PrintTo;

// One table row: name becomes the test's name through case_name, bank is the GIFT text read, and
// question is the full result expected for it.
struct Case {
    const char* name;
    std::string bank;
    BankQuestion question;  // what the bank's one question reads as
};

BankQuestion choice(std::string text, std::string correct, std::vector<std::string> wrong) {
    return {.kind = SetKind::multiple_choice,
            .line = 1,
            .text = std::move(text),
            .correct = std::move(correct),
            .wrong = std::move(wrong)};
}

// Expected typed-answer question: answer is what is shown and matches are what is accepted. The
// two can differ: for "{=%0%The Pacific Ocean =Pacific =Pacifc}" the shown answer is "The Pacific
// Ocean" and only "Pacific" and "Pacifc" are matches.
BankQuestion typed(std::string text, std::string answer, std::vector<std::string> matches) {
    return {.kind = SetKind::test,
            .line = 1,
            .text = std::move(text),
            .answer = std::move(answer),
            .matches = std::move(matches)};
}

// Expected matching question, read as a quiz of question and answer pairs.
BankQuestion pairs(std::string text, std::vector<BankPair> pairs) {
    return {.kind = SetKind::quiz, .line = 1, .text = std::move(text), .pairs = std::move(pairs)};
}

// Takes the question by value, lets the lambda change it and returns the changed copy. A table row
// can then start from a helper and set one more field inline.
template <typename Change>
BankQuestion with(BankQuestion q, Change change) {
    change(q);
    return q;
}

class GiftQuestions : public ::testing::TestWithParam<Case> {};

// Each row must read with an empty report and yield exactly one question equal to the expected
// one.
TEST_P(GiftQuestions, ReadAsTheSetsWantThem) {
    const banks::ParsedBank bank = banks::read_gift(GetParam().bank);
    // The message after << is only evaluated when the check fails, so front() is only reached when
    // the report holds a line.
    EXPECT_TRUE(bank.report.empty()) << bank.report.front().why;
    // ASSERT stops the test here, so front() below never runs on an empty list.
    ASSERT_EQ(bank.questions.size(), 1u);
    // Compares every field at once; the PrintTo brought in above lets a mismatch be shown
    // readably.
    EXPECT_EQ(bank.questions.front(), GetParam().question);
}

// The rows pin the reading rules. A missing-word answer block becomes "_____" in the text. T,
// TRUE, F and FALSE become a True/False choice. General feedback comes first in the review, then
// one "answer: feedback" line per answer. Numerical ranges keep their midpoint: 1820..1824 gives
// 1822 and 2.1..2.4 gives 2.25. Partial credit and tolerances are dropped with a changes line,
// while a tolerance of 0 counts as exact and adds none.
const Case gift_questions[] = {
    {"MultipleChoice", "Who is buried in Grant's tomb? {=Grant ~no one ~Napoleon}",
     choice("Who is buried in Grant's tomb?", "Grant", {"no one", "Napoleon"})},
    {"MultipleChoiceOverLines", "Which colour\n   is the sky? {\n\t~green\n\t=blue\n\t~red\n}",
     choice("Which colour is the sky?", "blue", {"green", "red"})},
    {"MissingWord", "Grant is {~buried =entombed ~living} in Grant's tomb.",
     choice("Grant is _____ in Grant's tomb.", "entombed", {"buried", "living"})},
    {"MissingWordBeforeAFullStop", "Pluto is a {=dwarf planet ~moon}.",
     choice("Pluto is a _____.", "dwarf planet", {"moon"})},
    {"MissingWordFirst", "{=Paris ~Lyon} is the capital of France.",
     choice("_____ is the capital of France.", "Paris", {"Lyon"})},
    {"TrueShort", "The Sun is a star. {T}", choice("The Sun is a star.", "True", {"False"})},
    {"TrueLong", "The Sun is a star. {TRUE}", choice("The Sun is a star.", "True", {"False"})},
    {"FalseShort", "The Moon is a planet. {F}", choice("The Moon is a planet.", "False", {"True"})},
    {"FalseLong", "The Moon is a planet. {FALSE}", choice("The Moon is a planet.", "False", {"True"})},
    {"TrueFalseFeedbackForWrongThenRight", "Pluto is a planet. {F#No longer.#Right.}",
     with(choice("Pluto is a planet.", "False", {"True"}),
          [](BankQuestion& q) { q.review = "False: Right.\nTrue: No longer."; })},
    {"ShortAnswer", "Who's buried in Grant's tomb? {=no one =nobody}",
     typed("Who's buried in Grant's tomb?", "no one", {"no one", "nobody"})},
    {"ShortAnswerShownOnlyWhenWorthNothingFirst", "Largest ocean? {=%0%The Pacific Ocean =Pacific =Pacifc}",
     typed("Largest ocean?", "The Pacific Ocean", {"Pacific", "Pacifc"})},
    {"ShortAnswerPartialCreditDropped", "First on the Moon? {=Armstrong =%50%Aldrin =%0%Collins}",
     with(typed("First on the Moon?", "Armstrong", {"Armstrong"}),
          [](BankQuestion& q) {
              // One changes entry per dropped answer, in the order the answers appear: the 50%
              // answer first, then the 0% one.
              q.changes = {"a partial-credit answer dropped", "an answer worth no credit dropped"};
          })},
    {"Numerical", "When was Ulysses S. Grant born? {#1822}",
     typed("When was Ulysses S. Grant born?", "1822", {"1822"})},
    {"NumericalTolerance", "Pi to three places? {#3.142:0.0005}",
     with(typed("Pi to three places?", "3.142", {"3.142"}),
          [](BankQuestion& q) { q.changes = {"the tolerance of 0.0005 not kept"}; })},
    {"NumericalZeroToleranceIsExact", "Moons of Mars? {#2:0}", typed("Moons of Mars?", "2", {"2"})},
    {"NumericalRange", "Grant's birth? {#1820..1824}",
     with(typed("Grant's birth?", "1822", {"1822"}),
          [](BankQuestion& q) { q.changes = {"the range 1820..1824 not kept: 1822 accepted"}; })},
    {"NumericalRangeOfDecimals", "pH of lemon juice? {#2.1..2.4}",
     with(typed("pH of lemon juice?", "2.25", {"2.25"}),
          [](BankQuestion& q) { q.changes = {"the range 2.1..2.4 not kept: 2.25 accepted"}; })},
    {"NumericalSeveralAnswers", "Grant's birth? {#=1822:0#Right =%50%1821:1#Close}",
     with(typed("Grant's birth?", "1822", {"1822"}),
          [](BankQuestion& q) {
              // Only the kept answer's feedback survives; "Close" belongs to the dropped 1821
              // answer and is gone.
              q.review = "1822: Right";
              q.changes = {"a partial-credit answer dropped"};
          })},
    {"Matching", "Match the capitals. {=Canada -> Ottawa =Italy -> Rome =Japan -> Tokyo}",
     pairs("Match the capitals.", {{"Canada", "Ottawa"}, {"Italy", "Rome"}, {"Japan", "Tokyo"}})},
    {"MatchingExtraAnswerDropped", "Match. {=Canada -> Ottawa =Italy -> Rome = -> Paris}",
     with(pairs("Match.", {{"Canada", "Ottawa"}, {"Italy", "Rome"}}),
          [](BankQuestion& q) { q.changes = {"an answer without a question dropped"}; })},
    {"MatchingFeedbackDropped", "Match. {=a -> b =c -> d ####Well done}",
     with(pairs("Match.", {{"a", "b"}, {"c", "d"}}),
          [](BankQuestion& q) { q.changes = {"feedback dropped: a quiz has no review text"}; })},
    {"ArrowInAChoiceIsText", "Which change is freezing? {=Water -> ice ~Ice -> water}",
     choice("Which change is freezing?", "Water -> ice", {"Ice -> water"})},
    {"NameIsTheReviewKey", "::Grant's tomb::Who is buried there? {=Grant ~Lee}",
     with(choice("Who is buried there?", "Grant", {"Lee"}), [](BankQuestion& q) { q.key = "Grant's tomb"; })},
    {"FeedbackAndGeneralFeedbackAreTheReview",
     "Capital? {=Paris#Yes!~Lyon#No, that is a city.~Nice####Paris since 987.}",
     with(choice("Capital?", "Paris", {"Lyon", "Nice"}),
          [](BankQuestion& q) { q.review = "Paris since 987.\nParis: Yes!\nLyon: No, that is a city."; })},
    {"GeneralFeedbackKeepsItsLineBreaks", "Capital? {=Paris ~Lyon ####First line\\nSecond line}",
     with(choice("Capital?", "Paris", {"Lyon"}), [](BankQuestion& q) { q.review = "First line\nSecond line"; })},
    {"Html", "[html]<p>Is <b>2 &lt; 3</b>?</p><p>Say&nbsp;so.</p> {=yes ~no}",
     choice("Is 2 < 3?\nSay\u00a0so.", "yes", {"no"})},
    {"HtmlLineBreak", "[html]First<br>second<br/>third {=a ~b}", choice("First\nsecond\nthird", "a", {"b"})},
    {"Moodle", "[moodle]The <i>Moon</i> orbits? {=Earth ~Mars}", choice("The Moon orbits?", "Earth", {"Mars"})},
    {"Markdown", "[markdown]Which **planet** has *rings*? {=Saturn ~Mars}",
     choice("Which planet has rings?", "Saturn", {"Mars"})},
    {"MarkdownKeepsTheGap", "[markdown]The _first_ man on the Moon was {=Armstrong ~Aldrin}.",
     choice("The first man on the Moon was _____.", "Armstrong", {"Aldrin"})},
    {"PlainKeepsTags", "[plain]Is <b> a tag? {=yes ~no}", choice("Is <b> a tag?", "yes", {"no"})},
    {"NoMarkupNamedKeepsTags", "Is 2 <3? {=yes ~no}", choice("Is 2 <3?", "yes", {"no"})},
    {"EscapedTilde", "What is \\~? {=a tilde ~a dash}", choice("What is ~?", "a tilde", {"a dash"})},
    {"EscapedEquals", "Is 2+2\\=4? {=yes ~no}", choice("Is 2+2=4?", "yes", {"no"})},
    {"EscapedHash", "What is \\#? {=hash ~star}", choice("What is #?", "hash", {"star"})},
    {"EscapedBraces", "What are \\{ and \\}? {=braces ~brackets}", choice("What are { and }?", "braces", {"brackets"})},
    {"EscapedColon", "::Time\\: now::What time is it? {=noon ~midnight}",
     with(choice("What time is it?", "noon", {"midnight"}), [](BankQuestion& q) { q.key = "Time: now"; })},
    {"EscapedBackslash", "What is \\\\? {=a backslash ~a slash}", choice("What is \\?", "a backslash", {"a slash"})},
    {"EscapedLineBreak", "First line\\nSecond line {=a ~b}", choice("First line\nSecond line", "a", {"b"})},
    {"EscapesInAnswers", "Pick one. {=2\\=2 ~1\\~2 ~\\#3}", choice("Pick one.", "2=2", {"1~2", "#3"})},
    {"CommentsAreSkipped", "// a comment\nWhich? {\n// inside too\n=a ~b}\n// after",
     with(choice("Which?", "a", {"b"}), [](BankQuestion& q) { q.line = 2; })},
    {"TwoRightAnswersKeepTheFirst", "Which? {=a =b ~c}",
     with(choice("Which?", "a", {"c"}), [](BankQuestion& q) { q.changes = {"2 right answers, the first kept"}; })},
    {"PartialCreditInAChoiceDropped", "Which? {=a ~%50%b ~c ~%-100%d}",
     with(choice("Which?", "a", {"c", "d"}), [](BankQuestion& q) { q.changes = {"a partial-credit answer dropped"}; })},
    {"TextBeforeTheFirstAnswer", "Which? {oops =a ~b}",
     with(choice("Which?", "a", {"b"}),
          [](BankQuestion& q) { q.changes = {"text before the first answer ignored: oops"}; })},
};
// case_name turns each row's name into the generated test's name.
INSTANTIATE_TEST_SUITE_P(Gift, GiftQuestions, ::testing::ValuesIn(gift_questions), testing_support::case_name);

// why is the exact report text expected for the question that cannot be read.
struct LeftOutCase {
    const char* name;
    std::string bank;
    std::string why;
};

class GiftLeftOut : public ::testing::TestWithParam<LeftOutCase> {};

// Each bad question must produce one left_out line and must not stop the following question from
// being read.
TEST_P(GiftLeftOut, IsReportedAndTheNextQuestionStillRead) {
    const banks::ParsedBank bank = banks::read_gift("\n" + GetParam().bank + "\n\nNext? {=yes ~no}\n");
    // Exactly one line, so the good question after it adds nothing to the report.
    ASSERT_EQ(bank.report.size(), 1u);
    EXPECT_EQ(bank.report.front(), (ReportLine{2, ReportLine::Kind::left_out, GetParam().why}));
    ASSERT_EQ(bank.questions.size(), 1u);
    // The surviving question is the one after the bad one, not a fragment of it.
    EXPECT_EQ(bank.questions.front().text, "Next?");
}

// The why texts tell the cases apart. "~" answers that carry weights are a multiple-answer
// question, while "~" answers without any "=" have no right answer. An arrow only makes a matching
// question after "=".
const LeftOutCase gift_left_out[] = {
    {"Essay", "Write about the Moon. {}", "an essay question"},
    {"EssayOverLines", "Write about the Moon. {\n}", "an essay question"},
    {"EssayWithGeneralFeedback", "Write about the Moon. {####Think about tides.}", "an essay question"},
    {"MultipleAnswer", "Which are planets? {~%50%Mars ~%50%Venus ~%-100%Moon}", "a multiple-answer question"},
    {"NoRightAnswer", "Which? {~a ~b}", "no right answer marked with ="},
    {"UnclosedBrace", "Which? {=a ~b", "an unclosed {"},
    {"BraceInsideTheAnswers", "Which? {=a {~b}", "a { inside the answers"},
    {"TwoAnswerBlocks", "Which {=a ~b} and {=c ~d}?", "more than one { } in a question"},
    {"ArrowOutsideAMatchingQuestion", "Match. {Canada -> Ottawa}", "no answer marked with = or ~"},
    {"MatchingAnswerWithoutArrow", "Match. {=Canada -> Ottawa =Italy}", "a matching answer without ->: Italy"},
    {"MatchingWithoutPairs", "Match. {= -> Ottawa =Italy ->}", "no pair with both a question and an answer"},
    {"Description", "These questions are about the Moon.", "a description without answers in { }"},
    {"UnclosedName", "::Name Which? {=a ~b}", "a name after :: without its closing ::"},
    {"NumericalNotANumber", "How many? {#lots}", "a numerical answer that is not a number: lots"},
    {"NumericalOnlyPartialCredit", "How many? {#=%50%2}", "no answer with full credit"},
    {"ShortAnswerWithoutFullCredit", "Who? {=%50%Armstrong}", "no answer with full credit"},
};
INSTANTIATE_TEST_SUITE_P(Gift, GiftLeftOut, ::testing::ValuesIn(gift_left_out), testing_support::case_name);

// A $CATEGORY line gives a note on its own line, with the path in quotes. It is no question, so
// the real question keeps its own start line, 2.
TEST(GiftBank, CategoriesAreReportedAndIgnored) {
    const banks::ParsedBank bank = banks::read_gift("$CATEGORY: $course$/top/Planets\nWhich? {=a ~b}\n");
    EXPECT_EQ(bank.report,
              (std::vector<ReportLine>{{1, ReportLine::Kind::note, "category \"$course$/top/Planets\" ignored"}}));
    ASSERT_EQ(bank.questions.size(), 1u);
    EXPECT_EQ(bank.questions.front().line, 2);
}

TEST(GiftBank, QuestionsKnowTheLineTheyStartOn) {
    const banks::ParsedBank bank =
        banks::read_gift("// header\n\nFirst? {=a ~b}\n\n\n// note\nSecond\nquestion? {\n=a\n~b\n}\n");
    ASSERT_EQ(bank.questions.size(), 2u);
    EXPECT_EQ(bank.questions[0].line, 3);
    EXPECT_EQ(bank.questions[1].line, 7);
}

// A line holding only spaces and tabs separates questions like an empty one.
TEST(GiftBank, BlankLinesOfSpacesSeparateQuestions) {
    const banks::ParsedBank bank = banks::read_gift("First? {=a ~b}\n \t \nSecond? {=c ~d}");
    EXPECT_EQ(bank.questions.size(), 2u);
}

// Empty text, bare newlines and comment-only text must all give no questions and no report lines.
TEST(GiftBank, EmptyAndCommentOnlyBanksHaveNoQuestions) {
    for (const char* text : {"", "\n\n", "// only\n// comments\n"}) {
        const banks::ParsedBank bank = banks::read_gift(text);
        EXPECT_TRUE(bank.questions.empty() && bank.report.empty()) << text;
    }
}

// The loop appends whole copies until the text reaches 10,000,000 bytes. The text is therefore an
// exact multiple of one question, and text.size() / question.size() is the number of questions
// expected.
TEST(GiftBank, TenMegabytesOfQuestionsReadWhole) {
    std::string text;
    const std::string question =
        "::Largest planet::Which planet is the largest in the Solar System? {\n"
        "\t=Jupiter#Yes! Jupiter is more than twice as massive as all the other planets together.\n"
        "\t~Saturn#No: Saturn is the second largest, and the one with the famous rings.\n"
        "\t~Neptune#No: Neptune is an ice giant, far smaller than Jupiter.\n"
        "\t~Earth#No: Earth is the largest of the rocky planets, but tiny next to Jupiter.\n"
        "\t####Jupiter is a gas giant: its diameter is about 11 times that of the Earth, and more\n"
        "than 1,300 Earths would fit inside it. It has at least 95 moons and a storm, the Great\n"
        "Red Spot, that is wider than the Earth and has raged for at least 350 years.\n"
        "}\n\n";
    while (text.size() < 10'000'000) text += question;
    const banks::ParsedBank bank = banks::read_gift(text);
    // Every copy must come back as its own question, with no report, since each is complete and
    // ends with a blank line.
    EXPECT_EQ(bank.questions.size(), text.size() / question.size());
    EXPECT_TRUE(bank.report.empty());
}

// Badly formed input must not stop reading: 500,000 unclosed "*a " marks, 500,000 "<a" tag starts,
// then 2,000,000 '{'. The two marked-up questions must still read, and the whole input may yield
// only one report line.
TEST(GiftBank, MegabytesOfUnclosedMarksAndTagsReadInGoodTime) {
    std::string markdown = "[markdown]";
    std::string html = "[html]";
    for (int i = 0; i < 500'000; ++i) markdown += "*a ";
    for (int i = 0; i < 500'000; ++i) html += "<a";
    const banks::ParsedBank bank =
        banks::read_gift(markdown + "{=x ~y}\n\n" + html + "{=x ~y}\n\n" + std::string(2'000'000, '{'));
    EXPECT_EQ(bank.questions.size(), 2u);
    EXPECT_EQ(bank.report.size(), 1u);
}

}  // namespace
