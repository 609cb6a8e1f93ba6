// The players that ask their questions one at a time, each on its own screen: tests and
// multiple-choice tests. One entry serves both kinds; each kind brings what a question
// shows under its text and how it is answered.
#pragma once
#include <functional>
#include <string_view>

#include "play/play_record.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"

namespace play {

// What a kind of set tells the question player. Record is sets::TestRecord or
// sets::ChoiceRecord.
template <typename Record>
struct QuestionKind {
    std::string_view kind_text;  // in the set information box
    int review_width;            // text width of the review list
    // Takes the player's answer to the question on the screen (its number, text and the
    // score so far are drawn).
    std::function<Answer(screen::Session&, const Record&)> answer;
};

// Plays the set in the play file `file_name` until the player picks Quit: the player menu
// (with Review when the set allows it and some question has a review entry), plays that
// ask the drawn questions one by one with the after-question bar, and the review of the
// questions' information. A set without questions is refused with its information box.
// Reads the file only.
template <typename Record>
void play_question_set(screen::Session& session, std::string_view file_name, const QuestionKind<Record>& kind);

}  // namespace play
