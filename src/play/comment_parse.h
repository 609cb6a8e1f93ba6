// Reading a score comment that begins with "#" as the command it holds: "#V" plays a voice
// file, "#P" a music file, "#U" starts a program. The letter may be either case; the rest
// of the comment is used unchanged (a blank after the letter becomes part of the name).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace play {

enum class CommentCommandKind { none, voice_file, music_file, program };

struct CommentCommand {
    CommentCommandKind kind = CommentCommandKind::none;
    // voice_file, music_file: the file to play, a plain name in the working directory.
    std::string file_name;
    // program: the program and its parameters, each at most program_part_length characters.
    std::string program;
    std::string parameters;
    friend bool operator==(const CommentCommand&, const CommentCommand&) = default;
};

constexpr std::size_t program_part_length = 40;

// The command in a comment; kind none for a comment that does not begin with "#", for "#"
// alone or followed by any other letter. A file name keeps only its last part, so a command
// never reaches outside the working directory; a name with nothing before its extension,
// or with a wildcard, names no file and the command is none.
//  "#Vbravo.voi", "#vbravo"  -> voice file "bravo.voi"
//  "#Pfanfare"               -> music file "fanfare.MUS" (the name before its first ".")
//  "#UCSHOW.EXE,MYPIC.PCX"   -> program "CSHOW.EXE", parameters "MYPIC.PCX"
CommentCommand parse_comment_command(std::string_view comment);

// The command line a program command runs: program, one blank, parameters (so a trailing
// blank when there are none).
std::string program_command_line(const CommentCommand& command);

// The file that a "TYPE name" command line shows (TYPE in any case, the name's directory
// dropped); nullopt for any other command line. "" when TYPE names nothing.
std::optional<std::string> typed_file_name(std::string_view command_line);

}  // namespace play
