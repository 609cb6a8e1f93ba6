/*
 * Runs the two header screens of an editor: title, author and score comments, then the
 * introduction. Each public stage builds a SetHeader and points a list of string pointers at the
 * strings it edits. It reads its block from the file into those strings, then hands the list to
 * run_stage with a closure that writes the same block back. run_stage draws the screen and loops
 * on the header bar: Edit runs the form, Continue calls the closure, and Quit leaves without
 * writing. The intro stage first asks the review question and writes that answer into record 1 on
 * its own.
 */
#include "author/header_stages.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "author/forms.h"
#include "author/help_windows.h"
#include "platform/keys.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/file_problem.h"
#include "screen/timing.h"
#include "screen/widget_input.h"

namespace author {

using screen::BoxStyle;
using screen::Colour;

namespace {

// The bar's item numbers as run_option_bar returns them; continue_item and quit_item have the same
// values as StageEnd::go_on and StageEnd::quit.
enum HeaderItem { edit_item = 1, continue_item = 2, quit_item = 3 };

// Shown with a write error, because after the failure run_stage leaves the bar on Continue.
constexpr std::string_view write_again_hint = "Choose Continue to save it again, or Quit.";

// --- The forms ----------------------------------------------------------------------

constexpr std::array<FieldSpec, 12> header_form{{
    {26, 4, 40, "Screen Title : "},
    {26, 6, 20, "  created by : "},
    {36, 8, 40, "Comment for Score less than 20% :"},
    {36, 9, 40, "                  more than 20% :"},
    {36, 10, 40, "                  more than 30% :"},
    {36, 11, 40, "                  more than 40% :"},
    {36, 12, 40, "                  more than 50% :"},
    {36, 13, 40, "                  more than 60% :"},
    {36, 14, 40, "                  more than 70% :"},
    {36, 15, 40, "                  more than 80% :"},
    {36, 16, 40, "                  more than 90% :"},
    {36, 17, 40, "       Comment if Score is 100% :"},
}};

constexpr std::string_view intro_continued = "         ";
// stacked_entries<11> builds the eleven intro entries from these numbers; intro_helps covers them
// as entries 0 to 10, so one help window serves every line.
constexpr auto intro_form = stacked_entries<11>(19, 6, 50, "Intro : ", intro_continued);

// --- The help windows ---------------------------------------------------------------

constexpr TextLine title_help_lines[] = {
    {10, 11, "This title, together with the Author's name will appear at"},
    {10, 12, "the top of the screen while the Quiz or Test is being taken."},
    {10, 14, "     Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine author_help_lines[] = {
    {10, 11, "The Author's name, together with the Title will appear at"},
    {10, 12, "the top of the screen while the Quiz or Test is being taken."},
    {10, 14, "       Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine comment_help_lines[] = {
    {12, 11, "These comments will appear above the Score when a Quiz"},
    {12, 12, "or Test is completed. They may be deleted if you do not"},
    {12, 13, "want to make a comment on performance."},
    {12, 15, "  Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine intro_help_lines[] = {
    {5, 7, "The Introduction appears at the start of a Test or Quiz.  It will be"},
    {5, 8, "presented in a box deep enough to contain the last line with text and"},
    {5, 9, "wide enough to accommodate the longest line."},
    {5, 11, "If the Introduction is left blank, the program will proceed directly"},
    {5, 12, "to the Test or Quiz."},
    {5, 14, "       Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine review_help_lines[] = {
    {22, 9, "If the Review Option is allowed, the"},  {22, 10, "player will be able to look at all"},
    {22, 11, "the answers before the test."},         {22, 12, "This is useful if the test is being"},
    {22, 13, "used for Educational purposes e.g."},   {22, 14, "learning Capitals or Rivers, etc"},
    {22, 15, "which the student can 'study' before"}, {22, 16, "taking the test."},
};

constexpr TextWindow title_help = help_window({.left = 8, .top = 10, .right = 72, .bottom = 15}, title_help_lines);
constexpr TextWindow author_help = help_window({.left = 8, .top = 10, .right = 72, .bottom = 15}, author_help_lines);
constexpr TextWindow comment_help = help_window({.left = 10, .top = 10, .right = 70, .bottom = 16}, comment_help_lines);
constexpr TextWindow intro_help = help_window({.left = 3, .top = 6, .right = 77, .bottom = 15}, intro_help_lines);
constexpr TextWindow review_help = help_window({.left = 20, .top = 8, .right = 60, .bottom = 17}, review_help_lines);

// Entry ranges of header_form: 0 is the title, 1 the author and 2 to 11 the ten score comments, so
// F1 on any comment shows comment_help.
constexpr EntryHelp header_helps[] = {{0, 0, &title_help}, {1, 1, &author_help}, {2, 11, &comment_help}};
constexpr EntryHelp intro_helps[] = {{0, 10, &intro_help}};

// --- The review question ------------------------------------------------------------

constexpr screen::Colours question_colours{Colour::yellow, Colour::black};
// Index of the record whose last byte store_review_answer overwrites with 1 or 0.
constexpr std::int64_t intro_record = 1;  // of a test or multiple-choice file

// Asks the review question and stores the answer in the last byte of the intro record,
// written back whole at once.
void store_review_answer(screen::Console& con, sets::SetFile& file) {
    // Sized by the file's kind, so the whole record is read and written back and only its last
    // byte changes.
    std::vector<std::uint8_t> record(sets::record_size(file.kind()));
    file.read_record(intro_record, record);
    record.back() = ask_review_option(con);
    file.write_record(intro_record, record);
}

// --- One stage ----------------------------------------------------------------------

struct StageScreen {
    // The title drawn in the frame, the form's entries, and the F1 help ranges over those entries.
    std::string_view title;
    std::span<const FieldSpec> form;
    std::span<const EntryHelp> help;
};

// Shows the stage's screen with the block as the file holds it and runs the header bar.
// Each Edit is one form run: F10 keeps what the form holds, Esc gives it back what it
// held when that run began. Continue writes what is kept with write_block.
StageEnd run_stage(screen::Console& con, const StageScreen& stage, FormValues values,
                   const std::function<void()>& write_block) {
    // Frame and labels are drawn once; the loop below only redraws the values.
    screen::draw_title_frame(con, stage.title);
    draw_form_labels(con, stage.form);
    show_form_values(con, stage.form, values);
    const FieldHelp help = help_of_entries(con, stage.help);
    // The bar opens on Edit; passing choice back each pass keeps the bar on the item last taken,
    // so after a failed write it opens on Continue again.
    int choice = edit_item;
    for (;;) {
        choice = screen::run_option_bar(con, header_bar(), choice);
        if (choice == quit_item) return StageEnd::quit;
        if (choice == continue_item) {
            // A block that could not be written is told and stays on the screen, to be
            // written again with Continue or left with Quit.
            try {
                // write_block writes the strings the values point at, so every edit kept with F10
                // is written; an exception other than platform::RunError passes out of run_stage.
                write_block();
                return StageEnd::go_on;
            } catch (const platform::RunError& error) {
                screen::show_file_problem(con, error, write_again_hint);
                show_form_values(con, stage.form, values);
                continue;
            }
        }
        // Only Edit reaches here: one form run, where F10 keeps edits in values and Esc restores
        // what they held when the run began.
        run_form_undoing_esc(con, stage.form, values, help);
    }
}

}  // namespace

const screen::OptionBar& header_bar() {
    // Built once on the first call and returned by reference, so both header screens share the
    // same bar.
    static const screen::OptionBar bar{{
        {18, "Edit", "Press <ENTER> to edit screen.  Arrow keys to move."},
        {36, "Continue", "Press <ENTER> to Continue.  Arrow keys to move."},
        {56, "Quit", "Press <ENTER> to return to the Main Menu.  Arrow keys to move."},
    }};
    return bar;
}

StageEnd edit_header_block(screen::Console& con, sets::SetFile& file) {
    sets::SetHeader header;
    // Entries in header_form order: title, author, then each comment; read_header_block then fills
    // these same strings.
    std::vector<std::string*> values{&header.title, &header.author};
    for (std::string& comment : header.comments) values.push_back(&comment);
    sets::read_header_block(file, header);
    // The closure captures header by reference; run_stage calls it only on Continue, while header
    // is still alive.
    return run_stage(con, {" Final Score Comments ", header_form, header_helps}, values,
                     [&] { sets::write_header_block(file, header); });
}

std::uint8_t ask_review_option(screen::Console& con) {
    screen::draw_box(con, {1, 24, 80, 25}, question_colours, BoxStyle::blank);
    screen::write_at(con, 2, 24, question_colours, "Do you want to allow a Review Option ( y/n) ?");
    screen::write_at(con, 2, 25, question_colours, "Press F1 for an explanation.");
    for (;;) {
        screen::goto_xy(con, 48, 24);
        const screen::WidgetInput in = screen::read_input(con);
        // Only y, Y, n or N return. F1 shows review_help for up to help_wait_ms and then asks
        // again, and any other input reads again.
        switch (in.character()) {
            case 'y':
            case 'Y': return 1;
            case 'n':
            case 'N': return 0;
            default: break;
        }
        if (in.is(keys::f1)) screen::show_text_window(con, review_help, help_wait_ms);
    }
}

StageEnd edit_intro_block(screen::Console& con, sets::SetFile& file) {
    // Quiz files skip the question. For the others the answer is written before the intro block is
    // read, so Quit on the intro screen keeps it.
    if (file.kind() != sets::SetKind::quiz) store_review_answer(con, file);
    sets::SetHeader header;
    std::vector<std::string*> values;
    for (std::string& line : header.intro_lines) values.push_back(&line);
    sets::read_intro_block(file, header);
    return run_stage(con, {" Introduction ", intro_form, intro_helps}, values,
                     [&] { sets::write_intro_block(file, header); });
}

}  // namespace author
