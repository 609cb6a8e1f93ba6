#include "play/comment_command.h"

#include "music/music_file.h"
#include "music/music_player.h"
#include "platform/files/file_tests.h"
#include "play/command_consent.h"
#include "play/comment_parse.h"
#include "play/program_launcher.h"
#include "text/text.h"
#include "voice/voice_playback.h"

namespace play {

namespace {

// Whether the command line may run as the machine's policy says. "TYPE name" starts no
// program (the program draws the picture itself) and a blank line runs nothing: neither
// needs the player's word.
bool may_run(screen::Console& con, std::string_view command_line) {
    if (typed_file_name(command_line) || text::is_blank(command_line)) return true;
    switch (con.machine().commands) {
        case platform::CommandPolicy::run: return true;
        case platform::CommandPolicy::never: return false;
        case platform::CommandPolicy::ask: break;
    }
    return player_agrees_to_run(con, command_line);
}

}  // namespace

bool run_comment_command(screen::Session& session, std::string_view comment) {
    screen::Console& con = session.console;
    const CommentCommand command = parse_comment_command(comment);
    switch (command.kind) {
        case CommentCommandKind::voice_file: voice::play_voice_file(con, command.file_name); return true;
        case CommentCommandKind::music_file: play_music_file(con, command.file_name); return true;
        case CommentCommandKind::program: {
            const std::string command_line = program_command_line(command);
            if (!may_run(con, command_line)) return false;
            run_command(con, command_line);
            return true;
        }
        case CommentCommandKind::none: break;
    }
    return false;
}

void play_music_file(screen::Console& con, std::string_view name) {
    if (!platform::file_exists(con.machine().files, name)) return;
    music::play_music(con, music::read_music_file(con.machine().files, name));
}

}  // namespace play
