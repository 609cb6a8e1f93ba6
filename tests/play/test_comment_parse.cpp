/*
 * Table-driven tests for three functions: play::parse_comment_command, which reads a set's comment
 * text as a voice, music or program command; play::program_command_line, which turns a parsed
 * program command back into a shell line; and play::typed_file_name, which finds the file a TYPE
 * line names. Each INSTANTIATE block turns a list of cases into one test per case, and
 * testing_support::case_name builds each test's name from its case. The ProgramCommandLine tests
 * feed the parser's output into program_command_line, so they depend on the parsing cases holding
 * too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/comment_parse.h"
#include "support/case_name.h"

namespace {

using play::CommentCommand;
using play::CommentCommandKind;

// One parser case. The expected command is compared with the parsed one by EXPECT_EQ, so
// CommentCommand must support ==, and the printed names of failing cases come from case_name.
struct ParseCase {
    std::string name;
    std::string comment;
    CommentCommand command;
};

// These helpers build expected commands by brace order. Voice and music fill only the file field
// and program fills only the name and parameter fields, so the braces must stay in the same order
// as CommentCommand's members.
CommentCommand voice(std::string file) { return {CommentCommandKind::voice_file, std::move(file), {}, {}}; }
CommentCommand music(std::string file) { return {CommentCommandKind::music_file, std::move(file), {}, {}}; }
CommentCommand program(std::string name, std::string parameters) {
    return {CommentCommandKind::program, {}, std::move(name), std::move(parameters)};
}
// This is a value-initialised command. Every case that names no usable command expects exactly
// this value, so the parser must return a default-constructed command there and not a partly
// filled one.
const CommentCommand nothing{};

class ParseCommentCommand : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommentCommand, GivesTheCommand) {
    EXPECT_EQ(play::parse_comment_command(GetParam().comment), GetParam().command);
}

// The letter after '#' picks the kind in either case. Voice keeps the name and forces ".voi"
// ("#VHELLO.WAV" gives "HELLO.voi"). Music keeps only what stands before the first dot and adds
// ".MUS" ("#Pfanfare.old.mus" gives "fanfare.MUS"). DOS and "../" directories are stripped, and a
// name left empty or holding '*' or '?' gives nothing. A program command splits at the first comma
// only, and each part is cut to 40 characters: 45 'p's give 40. "#U" alone still gives an empty
// program command, while a blank before '#' gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommentCommand,
    testing::Values(ParseCase{"voice_with_extension", "#Vbravo.voi", voice("bravo.voi")},
                    ParseCase{"voice_lower_case_letter_without_extension", "#vbravo", voice("bravo.voi")},
                    ParseCase{"voice_other_extension_replaced", "#VHELLO.WAV", voice("HELLO.voi")},
                    ParseCase{"music", "#Pfanfare", music("fanfare.MUS")},
                    ParseCase{"music_lower_case_letter", "#pfanfare", music("fanfare.MUS")},
                    ParseCase{"music_name_before_the_first_dot", "#Pfanfare.old.mus", music("fanfare.MUS")},
                    ParseCase{"blank_after_the_letter_kept_in_the_name", "#P fanfare", music(" fanfare.MUS")},
                    ParseCase{"dos_directory_dropped", "#Vc:\\sub\\bravo.voi", voice("bravo.voi")},
                    ParseCase{"parent_directories_dropped", "#P../../etc/tune", music("tune.MUS")},
                    ParseCase{"directory_alone_names_no_file", "#V../", nothing},
                    ParseCase{"extension_alone_names_no_file", "#P.MUS", nothing}, ParseCase{"no_name", "#P", nothing},
                    ParseCase{"wildcard_names_no_file", "#P*", nothing},
                    ParseCase{"question_mark_names_no_file", "#Vbrav?", nothing},
                    ParseCase{"program_alone", "#Ufoo", program("foo", "")},
                    ParseCase{"program_and_parameters", "#UCSHOW.EXE,MYPIC.PCX", program("CSHOW.EXE", "MYPIC.PCX")},
                    ParseCase{"parameters_with_a_blank", "#ushowit.exe,EGA MYPIC.GIF",
                              program("showit.exe", "EGA MYPIC.GIF")},
                    ParseCase{"further_commas_in_the_parameters", "#Ua,b,c", program("a", "b,c")},
                    ParseCase{"each_part_cut_to_40", "#U" + std::string(45, 'p') + "," + std::string(50, 'q'),
                              program(std::string(40, 'p'), std::string(40, 'q'))},
                    ParseCase{"empty_program_command", "#U", program("", "")}, ParseCase{"hash_alone", "#", nothing},
                    ParseCase{"other_letter", "#Xplay something", nothing},
                    ParseCase{"blank_before_the_hash", " #Pfanfare", nothing},
                    ParseCase{"plain_comment", "Well done!", nothing}, ParseCase{"empty_comment", "", nothing}),
    testing_support::case_name);

// One case: a raw comment and the exact command line expected from it, compared as strings so
// every blank counts.
struct LineCase {
    std::string name;
    std::string comment;
    std::string line;
};

class ProgramCommandLine : public testing::TestWithParam<LineCase> {};

// The program and the parameters are always joined by one blank, even when the parameters are
// empty, so "#Ufoo" gives "foo " with a trailing blank.
TEST_P(ProgramCommandLine, JoinsProgramAndParametersWithOneBlank) {
    EXPECT_EQ(play::program_command_line(play::parse_comment_command(GetParam().comment)), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramCommandLine,
                         testing::Values(LineCase{"trailing_blank_without_parameters", "#Ufoo", "foo "},
                                         LineCase{"viewer", "#UCSHOW.EXE,MYPIC.PCX", "CSHOW.EXE MYPIC.PCX"},
                                         LineCase{"viewer_with_mode", "#USHOWIT.EXE,EGA MYPIC.GIF",
                                                  "SHOWIT.EXE EGA MYPIC.GIF"},
                                         LineCase{"type", "#UTYPE,myfile.ans", "TYPE myfile.ans"}),
                         testing_support::case_name);

struct TypeCase {
    std::string name;
    std::string line;
    std::optional<std::string> file;
};

class TypedFileName : public testing::TestWithParam<TypeCase> {};

// The result is std::nullopt unless the first word is exactly TYPE, in any letter case ("TYPEIT"
// does not count). After that word the rest is trimmed and any directory is stripped. "TYPE "
// gives an empty string, not std::nullopt, so callers must tell "no TYPE command" apart from "TYPE
// with no file".
TEST_P(TypedFileName, FindsTheFileOfTypeCommands) {
    EXPECT_EQ(play::typed_file_name(GetParam().line), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedFileName,
                         testing::Values(TypeCase{"from_a_comma_command", "TYPE myfile.ans", "myfile.ans"},
                                         TypeCase{"any_case", "type Art.ANS ", "Art.ANS"},
                                         TypeCase{"directory_dropped", "Type c:\\art\\pic.ans", "pic.ans"},
                                         TypeCase{"nothing_named", "TYPE ", ""},
                                         TypeCase{"longer_word", "TYPEIT file", std::nullopt},
                                         TypeCase{"other_program", "CSHOW.EXE MYPIC.PCX", std::nullopt},
                                         TypeCase{"empty", "", std::nullopt}),
                         testing_support::case_name);

}  // namespace
