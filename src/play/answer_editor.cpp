/*
 * AnswerEditor turns each input into an Effect while editing a 60-character LineBuffer, and
 * read_answer draws the help rows, then loops: it puts the cursor at column 10 plus the editor's
 * position, reads an input, and redraws, beeps or reshapes the cursor as the Effect asks until
 * Enter returns the answer. Esc only sets a flag; the buffer is cut at the next edit or move.
 */
#include "play/answer_editor.h"

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/timing.h"
#include "text/text.h"

namespace play {

using screen::Colour;

namespace {

constexpr int field_column = 10;
constexpr int field_row = 13;
constexpr std::string_view typing_help = "Type in your answer then press <ENTER> to continue.";
// The field stands alone in the question's box; it is known by the word the test's own
// form gives the answer.
constexpr std::string_view field_label = "Answer";

std::string key_line() {
    return std::string(1, '\x1a') + " Cursor Right  " + '\x1b' + " Cursor Left   BkSp   END   HOME   DEL";
}

void show_field(screen::Console& con, const AnswerEditor& editor) {
    screen::goto_xy(con, field_column, field_row);
    con.write(editor.field());
    screen::focus_field(con, field_column, field_row, answer_width, field_label);
}

}  // namespace

AnswerEditor::AnswerEditor() : line_(screen::LineBuffer::fixed(std::string(answer_width, ' '))) {}

// While emptied_ holds, the old text still sits in the buffer and on screen, but the answer given
// is empty.
std::string AnswerEditor::answer() const { return emptied_ ? std::string() : line_.text(); }

bool AnswerEditor::restart_after_esc() {
    if (!emptied_) return false;
    emptied_ = false;
    // Esc left the cursor at home and every move calls this first, so the cut starts at position 0
    // and takes the whole old answer.
    line_.cut_from_cursor();
    return true;
}

AnswerEditor::Effect AnswerEditor::press(const screen::WidgetInput& in) {
    if (in.kind == screen::WidgetInput::Kind::character) {
        // A code of 0 marks a character the code page lacks: nothing is typed and read_answer
        // beeps.
        if (in.ch == 0) return Effect::refused;
        restart_after_esc();
        line_.type(static_cast<char>(in.ch));
        return Effect::rewritten;
    }
    if (in.kind != screen::WidgetInput::Kind::key) return Effect::none;
    switch (in.key) {
        case keys::enter: return Effect::ended;
        case keys::esc:
            emptied_ = true;
            line_.home();
            return Effect::emptied;
        case keys::ins: line_.toggle_insert(); return Effect::insert_mode;
        case keys::left:
        case keys::right:
        case keys::home:
        case keys::end:
        case keys::del:
        case keys::backspace: break;
        default: return Effect::none;
    }
    // Taken before the move so that the first move after Esc reports rewritten, since the field
    // was just cleared and must be drawn again.
    const Effect move = restart_after_esc() ? Effect::rewritten : Effect::moved;
    switch (in.key) {
        case keys::left: line_.left(); return move;
        case keys::right: line_.right(); return move;
        case keys::home: line_.home(); return move;
        case keys::end: line_.end_of_words(); return move;
        case keys::del: line_.delete_unless_blank(); return Effect::rewritten;
        // Only backspace reaches here: it steps left and deletes there.
        default:
            line_.left();
            line_.delete_unless_blank();
            return Effect::rewritten;
    }
}

std::string read_answer(screen::Console& con) {
    screen::write_at(con, 1, 24, {Colour::black, Colour::cyan}, text::centre_text(typing_help, 80, ' '));
    screen::write_at(con, 1, 25, {Colour::black, Colour::cyan}, text::centre_text(key_line(), 80, ' '));
    const screen::FocusScope focus(con);
    AnswerEditor editor;
    show_field(con, editor);
    screen::cursor_normal(con);
    for (;;) {
        screen::goto_xy(con, field_column + editor.position(), field_row);
        switch (editor.press(screen::read_input(con))) {
            case AnswerEditor::Effect::rewritten: show_field(con, editor); break;
            case AnswerEditor::Effect::refused: screen::beep(con); break;
            case AnswerEditor::Effect::insert_mode:
                con.set_cursor_shape(screen::editing_cursor(editor.inserting()));
                break;
            case AnswerEditor::Effect::ended: screen::cursor_hidden(con); return editor.answer();
            case AnswerEditor::Effect::none:
            case AnswerEditor::Effect::moved:
            // A move needs no drawing, as the cursor is placed at the top of the next pass; after
            // Esc the old text stays shown.
            case AnswerEditor::Effect::emptied: break;
        }
    }
}

}  // namespace play
