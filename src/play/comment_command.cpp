#include "play/comment_command.h"

#include "music/music_file.h"
#include "music/music_player.h"
#include "platform/files/file_tests.h"
#include "play/comment_parse.h"
#include "play/program_launcher.h"
#include "text/text.h"
#include "voice/voice_playback.h"

namespace play {

bool run_comment_command(screen::Session& session, std::string_view comment) {
    screen::Console& con = session.console;
    const CommentCommand command = parse_comment_command(comment);
    switch (command.kind) {
    case CommentCommandKind::voice_file: voice::play_voice_file(con, command.file_name); return true;
    case CommentCommandKind::music_file: play_music_file(con, command.file_name); return true;
    case CommentCommandKind::program:
        if (!session.machine().commands_allowed) return false;
        run_command(con, program_command_line(command));
        return true;
    case CommentCommandKind::none: break;
    }
    return false;
}

void play_music_file(screen::Console& con, std::string_view name) {
    if (!platform::file_exists(con.machine().files, name)) return;
    music::play_music(con, music::read_music_file(con.machine().files, name));
}

bool commands_allowed_by(const char* setting) {
    return setting == nullptr || text::upper_case(setting) != "OFF";
}

}  // namespace play
