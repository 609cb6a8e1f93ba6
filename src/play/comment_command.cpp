#include "play/comment_command.h"

namespace play {

bool run_comment_command(screen::Session&, std::string_view) { return false; }

}  // namespace play
