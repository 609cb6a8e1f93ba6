// The record a play leaves in the results: what each question asked got, and, when the
// play reaches its final comment, the whole play kept where the environment says.
// Recording never stops or slows a play by more than the write itself: a failure comes
// back as one line for the final screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "results/store.h"
#include "screen/session.h"
#include "sets/quiz_set_files.h"

namespace play {

// The player's answer to one question: whether it was right, and what was given (the
// typed answer, the response chosen, the answer paired with a quiz question).
struct Answer {
    bool right = false;
    std::string given;
};

// Question `position` of the set as a turn of the play's record.
results::Turn turn_of(const sets::QuestionRecord& question, int position, const Answer& answer);

// When a play started: on the calendar, and on the program's clock for its length.
struct PlayStart {
    platform::CalendarTime calendar;
    std::uint64_t clock_ms = 0;
};
PlayStart start_of_play(screen::Session& session);

// Records the finished play of the set in `file`: the turns in the order asked and the
// score. Returns the line to show on the final screen when it could not be recorded,
// else the empty text.
std::string record_finished_play(screen::Session& session, const sets::SetFile& file, const sets::SetHeader& header,
                                 const PlayStart& start, const std::vector<results::Turn>& turns);

// The line on row 25 of the final screen that tells why the play was not recorded.
void show_recording_failure(screen::Console& con, std::string_view failure);

}  // namespace play
