/*
 * Reads a "#" comment by its second character and builds the matching CommentCommand; kind none
 * comes from the default-built value. program_command_line rebuilds the text a program command
 * runs, and typed_file_name picks out TYPE lines so that callers can treat them apart.
 */
#include "play/comment_parse.h"

#include "text/file_names.h"
#include "text/text.h"

namespace play {

namespace {

CommentCommand file_command(CommentCommandKind kind, std::string_view rest, std::string_view extension) {
    std::string file_name = text::plain_file_name(rest, extension);
    // An empty result means plain_file_name took no file from the rest, so the default value, kind
    // none, is returned instead of a command with no file.
    if (file_name.empty()) return {};
    return {kind, std::move(file_name), {}, {}};
}

CommentCommand program_command(std::string_view rest) {
    const auto comma = rest.find(',');
    // With no comma, find gives npos, so the whole rest is the program and the parameters stay
    // empty; "#UA,B,C" gives program "A" and parameters "B,C", because only the first comma
    // splits.
    const std::string_view program = rest.substr(0, comma);
    const std::string_view parameters = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    return {CommentCommandKind::program,
            {},
            std::string(program.substr(0, program_part_length)),
            std::string(parameters.substr(0, program_part_length))};
}

}  // namespace

CommentCommand parse_comment_command(std::string_view comment) {
    if (comment.size() < 2 || comment.front() != '#') return {};
    // The size check above makes this safe, and "#V" alone gives an empty rest.
    const std::string_view rest = comment.substr(2);
    switch (comment[1]) {
        case 'V':
        case 'v': return file_command(CommentCommandKind::voice_file, rest, ".voi");
        case 'P':
        case 'p': return file_command(CommentCommandKind::music_file, rest, ".MUS");
        case 'U':
        case 'u': return program_command(rest);
        default: return {};
    }
}

std::string program_command_line(const CommentCommand& command) { return command.program + " " + command.parameters; }

std::optional<std::string> typed_file_name(std::string_view command_line) {
    const std::string_view line = text::trim_blanks(command_line);
    constexpr std::string_view type = "TYPE";
    // The first four characters are compared in upper case, so "type x" matches as well.
    if (text::upper_case(line.substr(0, type.size())) != type) return std::nullopt;
    // TYPE must be the whole first word: "TYPEX" fails here. "TYPE" alone passes and yields "".
    if (line.size() > type.size() && line[type.size()] != ' ') return std::nullopt;
    return std::string(text::without_directory(text::trim_blanks(line.substr(type.size()))));
}

}  // namespace play
