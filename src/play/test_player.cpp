#include "play/test_player.h"

#include "play/answer_editor.h"
#include "play/answer_match.h"
#include "play/question_player.h"
#include "screen/draw.h"

namespace play {

using screen::Colour;

namespace {

// The typed answer, marked; the model answer is shown below it whatever was typed.
Answer answer_test_question(screen::Session& session, const sets::TestRecord& record) {
    const std::string typed = read_answer(session.console);
    screen::write_at(session.console, 10, 15, {Colour::white, Colour::blue}, record.answer);
    return {answer_matches(record.matches, typed), typed};
}

}  // namespace

void play_test(screen::Session& session, std::string_view file_name) {
    static const QuestionKind<sets::TestRecord> test{"The Test", 42, answer_test_question};
    play_question_set(session, file_name, test);
}

}  // namespace play
