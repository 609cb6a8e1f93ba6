/*
 * Checks the transcript writer, which turns an 80-column screen of cells plus cues (focus, marks,
 * caption) into lines that say what changed since the screen last said. The table cases draw two
 * screens with the Screen builder and the Draw helpers below: the one said before and the one now.
 * Each case compares transcript_lines on that pair, under a chosen glyph set, with the expected
 * lines. Two more tests drive a TranscriptWriter directly. One checks that each render is compared
 * with the last one rendered until invalidate makes it say everything again; the other checks that
 * no output byte is a control character other than newline.
 */
#include "platform/terminal/transcript_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/case_name.h"

namespace {

using platform::Caption;
using platform::CellGrid;
using platform::Cues;
using platform::Focus;
using platform::GlyphSet;
using platform::TranscriptWriter;
using testing_support::PrintTo;

// Cell attributes. The cases rely only on the two differing: SameTextInOtherColoursSaysNothing
// expects a change of attribute alone to produce no lines.
constexpr std::uint8_t plain = 0x07;
constexpr std::uint8_t highlighted = 0x4F;
// Background fill byte; FramesAndShadesAreDropped and ShadesAloneSayNothing expect cells of it
// never to be said.
constexpr std::uint8_t shade = 178;

// A screen drawn for a case, at 1-based columns and rows as the program draws.
struct Screen {
    // Row-major grid with 80 cells per row, value-initialised, so the blank draw leaves every cell
    // as constructed.
    CellGrid cells{};
    Cues cues;

    // Maps the 1-based column and row to index (row - 1) * 80 + column - 1 and writes one byte per
    // cell with attr; for example, column 22 on row 9 starts at 8 * 80 + 21 = 661.
    Screen& text(int column, int row, std::string_view text, std::uint8_t attr = plain) {
        for (std::size_t i = 0; i < text.size(); ++i)
            cells[static_cast<std::size_t>((row - 1) * 80 + column - 1) + i] = {static_cast<std::uint8_t>(text[i]),
                                                                                attr};
        return *this;
    }
    // Inclusive rectangle, written one cell at a time through text with the plain attribute.
    Screen& fill(int left, int top, int right, int bottom, std::uint8_t ch) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column) text(column, row, std::string(1, static_cast<char>(ch)));
        return *this;
    }
    // A double frame with a blank inside.
    Screen& window(int left, int top, int right, int bottom) {
        // The inside is cleared first, so a window hides whatever was drawn under it, which
        // WindowOpeningIsSaid and WindowClosingSaysWhatItCovered depend on.
        fill(left, top, right, bottom, ' ');
        // The horizontal edges stop one short of each end, leaving the corners to the last step.
        fill(left + 1, top, right - 1, top, 205).fill(left + 1, bottom, right - 1, bottom, 205);
        fill(left, top + 1, left, bottom - 1, 186).fill(right, top + 1, right, bottom - 1, 186);
        return text(left, top, "\xC9").text(right, top, "\xBB").text(left, bottom, "\xC8").text(right, bottom, "\xBC");
    }
    // Stores a 0-based focus; each call replaces the one focus, so a later item or field wins, as
    // in FieldComingIntoFocusSaysItWhole.
    Screen& item(int column, int row, int width, std::string state = {}) {
        cues.focus = {Focus::Kind::item, row - 1, column - 1, width, {}, std::move(state)};
        return *this;
    }
    // Like item, but the focus also carries the label said before the field's text;
    // FieldSaysItsState expects the label "Answer :" to come out as "Answer: Paris (right)".
    Screen& field(int column, int row, int width, std::string label, std::string state = {}) {
        cues.focus = {Focus::Kind::field, row - 1, column - 1, width, std::move(label), std::move(state)};
        return *this;
    }
    // Marks accumulate, unlike the focus, and are stored 0-based; MarkOffTheScreenIsLeftOut passes
    // marks beyond the grid on purpose.
    Screen& mark(int column, int row, int width, std::string state) {
        cues.marks.push_back({row - 1, column - 1, width, std::move(state)});
        return *this;
    }
    // Arguments come left, top, right, bottom, but the cue stores top, left, bottom, right, each
    // 0-based.
    Screen& caption(int left, int top, int right, int bottom, std::string text) {
        cues.caption = {top - 1, left - 1, bottom - 1, right - 1, std::move(text)};
        return *this;
    }
};

using Draw = std::function<void(Screen&)>;

// Topic 1 highlights " Play " on row 9 and puts the focus there; topic 2 does the same for " Quit
// " on row 10, because the focus row is 8 + topic.
Draw menu_with(int highlighted_topic) {
    return [highlighted_topic](Screen& s) {
        s.fill(1, 1, 80, 25, shade).window(20, 8, 60, 12);
        s.text(22, 9, " Play ", highlighted_topic == 1 ? highlighted : plain);
        s.text(22, 10, " Quit ", highlighted_topic == 2 ? highlighted : plain);
        s.item(22, 8 + highlighted_topic, 6);
    };
}

// The focus always stays on the title field (column 26, row 4, width 40), so cases built from this
// draw differ only in the typed text.
Draw title_field(std::string_view typed) {
    return [typed](Screen& s) {
        s.window(1, 1, 80, 23).text(11, 4, "Screen Title : ").text(26, 4, std::string(typed));
        s.text(11, 6, "  created by : ").text(26, 6, "Ovanter Demo");
        s.field(26, 4, 40, "Screen Title : ");
    };
}

// When the note is open, its window spans columns 20 to 60 and rows 10 to 14, covering the
// "Answer: Paris" line on row 12, and writes the note over it.
Draw form_under_note(bool note_open) {
    return [note_open](Screen& s) {
        s.window(1, 1, 80, 23).text(5, 4, "Question: What is the capital of France?").text(22, 12, "  Answer: Paris");
        if (note_open) s.window(20, 10, 60, 14).text(22, 12, "No Files were found.");
    };
}

// The bar runs from column 18 to 17 + bar_cells, so bar_cells 0 gives right < left and draws no
// bar cell; the axis and scale sit on rows 21 and 22.
Draw score_panel(int bar_cells, bool captioned) {
    return [bar_cells, captioned](Screen& s) {
        s.fill(4, 19, 77, 22, ' ').text(8, 20, "Score :").fill(18, 20, 17 + bar_cells, 20, 219);
        s.text(17, 21, "\xC0").fill(18, 21, 66, 21, 196).text(67, 21, "\xD9");
        s.text(17, 22, "0         20        40        60        80        100");
        if (captioned) s.caption(4, 20, 77, 22, "Score: 7 of 10");
    };
}

// A quiz page's questions: "France" answered, "Spain" open, the focus on one of them.
Draw quiz_questions(int focused, bool france_answered) {
    // The focused label is redrawn highlighted: focused 2 gives 'A' + 1 = 'B' on row 4. The focus
    // carries "answered" only when it rests on the answered France row.
    return [focused, france_answered](Screen& s) {
        s.fill(10, 3, 70, 4, ' ').text(10, 3, " A.").text(14, 3, "France").text(10, 4, " B.").text(14, 4, "Spain");
        s.text(10, 2 + focused, " " + std::string(1, static_cast<char>('A' + focused - 1)) + ".", highlighted);
        if (france_answered) s.mark(14, 3, 6, "answered");
        s.item(10, 2 + focused, 61, france_answered && focused == 1 ? "answered" : "");
    };
}

// said is the screen last spoken and now is the current one; lines are the expected output, in
// order.
struct Case {
    const char* name;
    Draw said;
    Draw now;
    std::vector<std::string> lines;
    GlyphSet glyphs = GlyphSet::utf8;
};

// Leaves the screen as constructed, so a case that starts from it expects everything on the now
// screen that is said at all.
const Draw blank = [](Screen&) {};

const Case cases[] = {
    {"NothingChangedSaysNothing", menu_with(1), menu_with(1), {}},
    {"FramesAndShadesAreDropped",
     blank,
     [](Screen& s) {
         // Shade, frame and text all change here, yet only the two texts are expected, and in row
         // order.
         s.fill(1, 1, 80, 25, shade)
             .window(10, 5, 70, 9)
             .text(12, 7, "Press any key to continue.")
             .text(5, 25, "F1 Help");
     },
     {"Press any key to continue.", "F1 Help"}},
    {"ShadesAloneSayNothing", blank, [](Screen& s) { s.fill(1, 1, 80, 25, shade).fill(1, 1, 80, 3, 219); }, {}},
    {"SameTextInOtherColoursSaysNothing",
     [](Screen& s) { s.text(10, 24, "Play", plain); },
     [](Screen& s) { s.text(10, 24, "Play", highlighted); },
     {}},
    {"MenuAppearsWithItsFocus", blank, menu_with(1), {"Play", "Quit", "> Play"}},
    {"HighlightMovingSaysTheFocusAlone", menu_with(1), menu_with(2), {"> Quit"}},
    {"FieldTypedSaysTheCharacterAlone", title_field("Capitals o"), title_field("Capitals of"), {"f"}},
    {"FieldTypedWithinSaysTheCharacter", title_field("Capitals Europe"), title_field("Capitals oEurope"), {"o"}},
    {"FieldDeletedSaysTheCharacterDeleted", title_field("Capitals of"), title_field("Capitals o"), {"f"}},
    {"FieldDeletedWithinSaysTheCharacterDeleted", title_field("Capitals of"), title_field("Capials of"), {"t"}},
    {"FieldEmptiedSaysTheLastCharacter", title_field("C"), title_field(""), {"C"}},
    {"FieldBlankTypedWithinSaysTheBlank", title_field("Capitalsof"), title_field("Capitals of"), {" "}},
    {"FieldGlyphTypedSaysItsGlyph", title_field("Caf"), title_field("Caf\x82"), {"é"}},
    {"FieldChangedByMoreSaysItWhole", title_field("Capitals"), title_field("Cities"), {"Screen Title: Cities"}},
    {"FieldTwoTypedAtOnceSaysItWhole",
     title_field("Capitals"),
     title_field("Capitals o"),
     {"Screen Title: Capitals o"}},
    {"FieldComingIntoFocusSaysItWhole",
     title_field("Capitals"),
     [](Screen& s) {
         // Draws the same form, then moves the focus to the second field; only the focus changed,
         // so the field is said whole with its label trimmed.
         title_field("Capitals")(s);
         s.field(26, 6, 40, "  created by : ");
     },
     {"created by: Ovanter Demo"}},
    {"FieldTypedBesideAnotherChange",
     title_field("Capitals o"),
     [](Screen& s) {
         // A typed character that comes with another change is not said alone; the field is said
         // whole, after the changed row.
         title_field("Capitals of")(s);
         s.text(2, 24, "F10 - Exit & save changes");
     },
     {"F10 - Exit & save changes", "Screen Title: Capitals of"}},
    {"FormAppearsWithItsField",
     blank,
     title_field("Capitals"),
     {"Screen Title : Capitals", "created by : Ovanter Demo", "Screen Title: Capitals"}},
    {"WindowOpeningIsSaid", form_under_note(false), form_under_note(true), {"No Files were found."}},
    {"WindowClosingSaysWhatItCovered", form_under_note(true), form_under_note(false), {"Answer: Paris"}},
    {"RowsThatEmptyAreNotSaid",
     [](Screen& s) { s.text(1, 1, "Free software"); },
     [](Screen& s) { s.text(1, 2, "OVANTER"); },
     {"OVANTER"}},
    {"ColumnsStayApart",
     blank,
     [](Screen& s) { s.text(12, 12, " Create/Edit a Quiz ").text(40, 12, " View a Quiz         "); },
     {"Create/Edit a Quiz  View a Quiz"}},
    {"MouseLeftOutOfHelpLines",
     blank,
     [](Screen& s) {
         // The expected lines drop the mouse phrases and come out by row: rows 14 to 17 first,
         // then 24 and 25.
         s.text(5, 24, "Use Arrow keys or Mouse to move.  <ENTER> or Mouse Left Button to select.");
         s.text(10, 25, "Press any key or Mouse Right Button to continue");
         s.text(2, 14, "Use Mouse, Arrow keys, End, Home, PgUp or PgDn keys to move.");
         s.text(2, 15, "<ENTER> or Mouse Left Button select.    ESC or Mouse Right Button to exit.");
         s.text(9, 16, "  \x18\x19, <ENTER> or MOUSE to move.  F10 or MOUSE right button to continue.");
         s.text(20, 17, "Press a key or a mouse button to go on");
     },
     {"Use Arrow keys, End, Home, PgUp or PgDn keys to move.", "<ENTER> select.  ESC to exit.",
      "↑↓ or <ENTER> to move.  F10 to continue.", "Press a key to go on", "Use Arrow keys to move.  <ENTER> to select.",
      "Press any key to continue"}},
    {"EnterSymbolSaidAsTheKey",
     blank,
     [](Screen& s) { s.text(6, 25, "\x11\xC4\xD9, \x19 Next  \x18 Previous"); },
     {"<ENTER>, ↓ Next  ↑ Previous"}},
    {"ScoreBarSaidAsANumber", score_panel(0, false), score_panel(24, true), {"Score: 7 of 10"}},
    {"ScoreBarWithoutCaptionSaysItsLabel", blank, score_panel(24, false), {"Score :", "0  20  40  60  80  100"}},
    {"QuizLabelNamedWithItsText",
     blank,
     [](Screen& s) {
         // Label and text sit in separate cells but are expected as one line, "B. Spain", and the
         // focus on row 4 repeats it after ">".
         s.fill(10, 3, 70, 4, ' ').text(10, 3, " A.").text(14, 3, "France").text(10, 4, " B.", highlighted);
         s.text(14, 4, "Spain").item(10, 4, 61);
     },
     {"A. France", "B. Spain", "> B. Spain"}},
    {"MarkSaysItsStateAfterItsText",
     blank,
     quiz_questions(2, true),
     {"A. France (answered)", "B. Spain", "> B. Spain"}},
    {"MarkComingSaysItsRowAgain",
     quiz_questions(2, false),
     quiz_questions(2, true),
     {"A. France (answered)", "> B. Spain"}},
    {"FocusSaysTheStateOfItsItem", quiz_questions(2, true), quiz_questions(1, true), {"> A. France (answered)"}},
    {"MarkPaddedSaysItsStateAfterTheText",
     blank,
     [](Screen& s) { s.text(6, 12, " B.").text(10, 12, "Lyon").mark(6, 12, 64, "your answer").text(75, 12, "x"); },
     {"B. Lyon (your answer)  x"}},
    {"MarkWithoutStateSaysNothingMore", blank, [](Screen& s) { s.text(6, 12, "Lyon").mark(6, 12, 4, ""); }, {"Lyon"}},
    {"MarkOffTheScreenIsLeftOut",
     blank,
     [](Screen& s) { s.text(1, 1, "Lyon").mark(78, 1, 9, "right").mark(1, 30, 4, "right").mark(-3, 1, 4, "right"); },
     {"Lyon"}},
    {"FieldSaysItsState",
     blank,
     [](Screen& s) { s.text(3, 3, "Paris").field(3, 3, 10, "Answer :", "right"); },
     {"Paris", "Answer: Paris (right)"}},
    {"ControlBytesShownAsTheirSymbols", blank, [](Screen& s) { s.text(3, 3, "bell\x07 esc\x1B"); }, {"bell• esc←"}},
    {"AsciiWhereTheLocaleHasNoUtf8",
     blank,
     [](Screen& s) { s.window(1, 1, 40, 5).text(3, 3, "Caf\x82 \x18 \x1B").field(3, 4, 10, "Nom :"); },
     {"Cafe ^ <", "Nom:"},
     GlyphSet::ascii},
};

// Parameterised fixture: one instance per entry of cases.
class Transcript : public ::testing::TestWithParam<Case> {};

TEST_P(Transcript, SaysWhatChanged) {
    const Case& c = GetParam();
    Screen said;
    Screen now;
    // Both screens are drawn afresh for each case, so no state leaks between cases.
    c.said(said);
    c.now(now);
    // Each side pairs its cells with its cues; the lines are compared as a whole, order included.
    EXPECT_EQ(transcript_lines({said.cells, said.cues}, {now.cells, now.cues}, c.glyphs), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Table, Transcript, ::testing::ValuesIn(cases), testing_support::case_name);

// The writer keeps the last screen it rendered. The first render says everything, one line per
// newline; the same screen again renders an empty string; a moved highlight says only the new
// focus. invalidate forgets the kept screen, so the next render says everything again.
TEST(TranscriptWriter, SaysEachScreenAgainstTheOneSaidLast) {
    TranscriptWriter writer(GlyphSet::utf8);
    Screen first;
    menu_with(1)(first);
    EXPECT_EQ(writer.render(first.cells, first.cues), "Play\nQuit\n> Play\n");
    EXPECT_EQ(writer.render(first.cells, first.cues), "");
    Screen moved;
    menu_with(2)(moved);
    EXPECT_EQ(writer.render(moved.cells, moved.cues), "> Quit\n");
    writer.invalidate();
    EXPECT_EQ(writer.render(moved.cells, moved.cues), "Play\nQuit\n> Quit\n");
}

// Byte b goes to column b % 80 + 1 on row b / 80 + 1, so bytes 0 to 255 fill rows 1 to 4, ending
// at column 16 of row 4.
TEST(TranscriptWriter, NoByteOfAnyCellIsAControlCharacter) {
    Screen every;
    for (int byte = 0; byte < 256; ++byte)
        every.text(byte % 80 + 1, byte / 80 + 1, std::string(1, static_cast<char>(byte)));
    // The length is given explicitly so the label holds all six bytes, including an escape
    // sequence and a bell.
    every.field(1, 1, 80, std::string("\x1B[31m\x07", 6));
    // The same screen is rendered under both glyph sets, each with a fresh writer that has nothing
    // said yet.
    for (const GlyphSet glyphs : {GlyphSet::utf8, GlyphSet::ascii}) {
        const std::string out = TranscriptWriter(glyphs).render(every.cells, every.cues);
        for (const char c : out) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes of 0x80 and above pass, since the UTF-8 output uses them; newline is the only
            // control byte allowed, as the line separator.
            EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || c == '\n') << "byte " << int(byte);
        }
    }
}

}  // namespace
