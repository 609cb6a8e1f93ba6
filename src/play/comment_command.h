// Score comments that begin with "#" are commands (play a voice file, play a music file,
// start a program) carried out when a play ends in that comment's band.
#pragma once
#include <string_view>

#include "screen/session.h"

namespace play {

// True when a final comment is a command rather than a text to show.
constexpr bool is_comment_command(std::string_view comment) { return !comment.empty() && comment.front() == '#'; }

// Carries out the command in a "#" comment; writes nothing on the screen. Returns
// whether a command was run. No command forms are carried out yet: every comment is
// left alone and false is returned.
bool run_comment_command(screen::Session& session, std::string_view comment);

}  // namespace play
