#include "author/editor_workflow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "author/forms.h"
#include "author/header_stages.h"
#include "author/question_number.h"
#include "platform/keys.h"
#include "play/player_frame.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/file_problem.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace author {

using screen::BoxStyle;
using screen::Colour;

namespace {

enum EditorItem { add_item = 1, edit_item = 2, quit_item = 3 };
enum QuestionItem {
    update_item = 1,
    next_item,
    previous_item,
    first_item,
    last_item,
    number_item,
    delete_item,
    exit_item
};

constexpr screen::Colours number_colours{Colour::yellow, Colour::blue};
constexpr screen::Colours deleted_colours{Colour::yellow, Colour::red};
constexpr screen::Colours blanked_colours{Colour::blue, Colour::blue};
constexpr std::string_view deleted_text = "DELETED";

constexpr Place refusal_place{23, 22};
constexpr screen::Colours refusal_colours{Colour::yellow, Colour::red};
constexpr std::uint32_t refusal_wait_ms = 2000;
constexpr std::string_view set_full_message = " 100 Questions have been entered. ";
constexpr std::string_view no_questions_message = " No Questions have been entered. ";
constexpr std::string_view save_again_hint = "Press F10 to save it again, or Esc to leave it.";

constexpr int bar_row = 24;  // of the option bars; their help line is under it
constexpr screen::Colours bar_colours{Colour::white, Colour::black};

// The cursor changes of the workflow; a kind that leaves the cursor alone skips them.
void set_cursor(screen::Console& con, const EditorKind& editor, screen::CursorShape shape) {
    if (editor.sets_cursor_shape) con.set_cursor_shape(shape);
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

sets::QuestionRecord empty_question(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::test: return sets::TestRecord{};
        case sets::SetKind::multiple_choice: return sets::ChoiceRecord{};
        case sets::SetKind::quiz: break;
    }
    return sets::QuizRecord{};
}

void toggle_deleted(sets::QuestionRecord& record) {
    std::visit([](auto& r) { r.deleted = r.deleted != 0 ? 0 : 1; }, record);
}

void draw_question_screen(screen::Console& con, const EditorKind& editor) {
    screen::draw_title_frame(con, editor.screen_title);
    draw_form_labels(con, editor.form);
}

// The blanks reach at least as far as the longest mark, "# 100" or "Question # 100", so
// that a shorter number never leaves a digit of a longer one standing behind it.
void show_number(screen::Console& con, const NumberMark& mark, int blank_count, std::int32_t n) {
    const auto [column, row] = mark.place;
    const std::size_t longest = mark.prefix.size() + std::to_string(most_questions).size();
    screen::write_at(con, column, row, number_colours,
                     blanks(std::max(static_cast<std::size_t>(std::max(blank_count, 0)), longest)));
    screen::write_at(con, column, row, number_colours, std::string(mark.prefix) + std::to_string(n));
}

void show_deleted_mark(screen::Console& con, Place place, bool deleted) {
    if (deleted) screen::write_at(con, place.column, place.row, deleted_colours, deleted_text);
    else screen::write_at(con, place.column, place.row, blanked_colours, blanks(deleted_text.size()));
}

// A message in yellow on red at the place, for two seconds or until a key.
void show_message(screen::Console& con, Place place, std::string_view message) {
    screen::write_at(con, place.column, place.row, refusal_colours, message);
    screen::wait_or_key(con, refusal_wait_ms);
}

// A message over the editor's screen, then drawn over.
void show_refusal(screen::Console& con, std::string_view message) {
    show_message(con, refusal_place, message);
    screen::write_at(con, refusal_place.column, refusal_place.row, blanked_colours, blanks(message.size()));
}

// Says on the bar's rows, which the question bar then takes back, that the changes just
// confirmed to question n are not kept.
void refuse_deleted_update(screen::Console& con, std::int32_t n) {
    screen::draw_box(con, {1, bar_row, screen::columns, bar_row + 1}, bar_colours, BoxStyle::blank);
    show_message(con, {2, bar_row}, " Question " + std::to_string(n) + " is deleted: undelete it to keep changes ");
}

// Writes question n; a write that fails is told, the file keeps what it had, and false
// is returned. `hint` says what the author can do next.
bool save_question(screen::Console& con, sets::SetFile& file, std::int32_t n, const sets::QuestionRecord& record,
                   std::string_view hint) {
    try {
        sets::write_question(file, n, record);
        return true;
    } catch (const platform::RunError& error) {
        screen::show_file_problem(con, error, hint);
        return false;
    }
}

// The form run on a question's texts; returns Esc or F10.
platform::Key run_question_form(screen::Console& con, const EditorKind& editor, sets::QuestionRecord& record) {
    const std::vector<std::string*> texts = editor.texts(record);
    return run_form(con, editor.form, texts, help_of_entries(con, editor.help));
}

// The header stages; false when the author quit in one of them.
bool pass_header_stages(screen::Console& con, const EditorKind& editor, sets::SetFile& file) {
    screen::draw_title_frame(con, screen::program_title);
    set_cursor(con, editor, screen::CursorShape::normal);
    if (edit_header_block(con, file) == StageEnd::quit) return false;
    const StageEnd intro = edit_intro_block(con, file);
    set_cursor(con, editor, screen::CursorShape::off);
    return intro != StageEnd::quit;
}

// The editor bar over the set's information until Quit; it reopens on the item taken last.
void run_editor_bar(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t& count) {
    sets::SetHeader header;
    sets::read_header_block(file, header);
    int choice = add_item;
    do {
        play::draw_set_home(con, editor.kind_text, header, count);
        choice = screen::run_option_bar(con, editor_bar(), choice);
        set_cursor(con, editor, screen::CursorShape::normal);
        if (choice == add_item) {
            if (count >= most_questions) show_refusal(con, set_full_message);
            else add_question(con, editor, file, count);
        } else if (choice == edit_item) {
            set_cursor(con, editor, screen::CursorShape::off);
            if (count == 0) {
                show_refusal(con, no_questions_message);
            } else {
                set_cursor(con, editor, screen::CursorShape::normal);
                browse_questions(con, editor, file, count);
                set_cursor(con, editor, screen::CursorShape::off);
            }
        }
        set_cursor(con, editor, screen::CursorShape::off);
    } while (choice != quit_item);
}

// Closes the source, drops its deleted and empty questions and writes the play file,
// keeping the set locked until the play file is written. A failure is told; the source
// keeps every confirmed change either way.
void finish(screen::Session& session, const EditorKind& editor, sets::EditedSource& source,
            std::string_view source_name) {
    screen::Console& con = session.console;
    const platform::Files& files = session.machine().files;
    const bool noted = editor.closing_note != nullptr && screen::open_text_window(con, *editor.closing_note);
    // Nothing waits for a key before the work: the note must reach the screen now.
    if (noted) con.present();
    screen::run_file_action(con, [&] {
        source.file.close();
        sets::compact_source_file(files, source_name, editor.kind, &source.lock);
        sets::publish_play_file(files, source_name, editor.kind);
    });
    if (noted) screen::close_window(con);
}

}  // namespace

const screen::OptionBar& editor_bar() {
    static const screen::OptionBar bar{{
        {18, "Add", "Press <ENTER> to add a new question.  Arrow keys to move."},
        {36, "Edit", "Press <ENTER> to edit existing questions.  Arrow keys to move."},
        {56, "Quit", "Press <ENTER> to return to the Main Menu.  Arrow keys to move."},
    }};
    return bar;
}

const screen::OptionBar& question_bar() {
    static const screen::OptionBar bar{{
        {2, "Update", "Press <ENTER> to change fields in this Question"},
        {12, "Next", "Press <ENTER> to retrieve the Next Question"},
        {22, "Previous", "Press <ENTER> to retrieve the Previous Question"},
        {34, "First", "Press <ENTER> to go to first Question"},
        {44, "Last", "Press <ENTER> to go to Last Question"},
        {52, "Question #", "Press <ENTER> to choose a Question #"},
        {65, "Delete", "Press <ENTER> to Delete/Undelete this Question"},
        {75, "Exit", "Press <ENTER> to return to the previous menu"},
    }};
    return bar;
}

void run_editor(screen::Session& session, const EditorKind& editor, std::string_view source_name) {
    screen::Console& con = session.console;
    set_cursor(con, editor, screen::CursorShape::off);
    std::optional<sets::EditedSource> source;
    bool went_on = false;
    bool edited = false;
    // Ctrl-C leaves as Quit does: what was confirmed is compacted and published, a form
    // being filled in is dropped as Esc drops it; then the program ends.
    const platform::HeldInterrupts interrupts(session.machine().interrupts);
    try {
        // A set that cannot be opened, or a write that fails outside the question form,
        // is told and ends the editor; what was confirmed before it is in the source.
        edited = screen::run_file_action(con, [&] {
            source.emplace(sets::open_source_for_editing(session.machine().files, source_name, editor.kind));
            std::int32_t count = sets::question_count(source->file);
            went_on = pass_header_stages(con, editor, source->file);
            if (went_on) run_editor_bar(con, editor, source->file, count);
        });
    } catch (const platform::Interrupted&) {
        if (source) finish(session, editor, *source, source_name);
        throw;
    }
    if (!edited || (!went_on && !editor.finishes_after_header_quit)) return;
    finish(session, editor, *source, source_name);
}

void add_question(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t& count) {
    draw_question_screen(con, editor);
    show_number(con, editor.number, editor.number.blanks_when_adding, count + 1);
    sets::QuestionRecord record = empty_question(editor.kind);
    show_form_values(con, editor.form, editor.texts(record));
    // A question that could not be written stays in the form until it is or Esc drops it.
    while (run_question_form(con, editor, record) == keys::f10) {
        if (save_question(con, file, count + 1, record, save_again_hint)) {
            ++count;
            break;
        }
    }
    clear_form_values(con, editor.form);
}

void browse_questions(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t count) {
    if (count < 1) return;
    screen::flush_keyboard(con);
    std::int32_t n = 1;
    int choice = update_item;
    if (!editor.redraws_every_browse_pass) draw_question_screen(con, editor);
    for (;;) {
        if (editor.redraws_every_browse_pass) draw_question_screen(con, editor);
        // Read afresh on every pass, so that an abandoned update never stays on screen.
        sets::QuestionRecord record = sets::read_question(file, n);
        show_form_values(con, editor.form, editor.texts(record));
        show_number(con, editor.number, editor.number.blanks_when_browsing, n);
        show_deleted_mark(con, editor.deleted_mark, sets::is_deleted(record));
        choice = screen::run_option_bar(con, question_bar(), choice);
        switch (choice) {
            case update_item: update_question(con, editor, file, n, record); break;
            case next_item: n = std::min(n + 1, count); break;
            case previous_item: n = std::max(n - 1, 1); break;
            case first_item: n = 1; break;
            case last_item: n = count; break;
            case number_item:
                // An empty line or Esc stays on the question shown.
                if (const std::int32_t chosen = ask_question_number(con, count); chosen != 0) n = chosen;
                break;
            case delete_item:
                toggle_deleted(record);
                if (save_question(con, file, n, record, {}))
                    show_deleted_mark(con, editor.deleted_mark, sets::is_deleted(record));
                break;
            default: show_deleted_mark(con, editor.deleted_mark, false); return;
        }
    }
}

void update_question(screen::Console& con, const EditorKind& editor, sets::SetFile& file, std::int32_t n,
                     sets::QuestionRecord& record) {
    const sets::QuestionRecord shown = record;
    while (run_question_form(con, editor, record) == keys::f10) {
        if (sets::is_deleted(record)) {
            if (record != shown) refuse_deleted_update(con, n);
            return;
        }
        if (save_question(con, file, n, record, save_again_hint)) return;
    }
}

}  // namespace author
