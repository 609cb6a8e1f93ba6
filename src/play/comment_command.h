// Score comments that begin with "#" are commands (play a voice file, play a music file,
// start a program) carried out when a play ends in that comment's band.
#pragma once
#include <string_view>

#include "screen/session.h"

namespace play {

// True when a final comment is a command rather than a text to show.
constexpr bool is_comment_command(std::string_view comment) { return !comment.empty() && comment.front() == '#'; }

// Carries out the command in a "#" comment and writes nothing on the screen itself:
// "#V" plays a voice file, "#P" the tune of a music file, "#U" runs a program through
// run_command as the machine's command policy says: after the player agreed in the consent
// window (ask), at once (run), or not at all (never); "#UTYPE,name" shows its picture
// whatever the policy. Returns whether a command was carried out; a missing file is no
// error and still counts; a command that did not run counts as none.
bool run_comment_command(screen::Session& session, std::string_view comment);

// Plays the first line of the music file of that name (found without regard to case); a
// file that is not there plays nothing. A file that is there but cannot be read stops the
// program with a run-time error.
void play_music_file(screen::Console& con, std::string_view name);

}  // namespace play
