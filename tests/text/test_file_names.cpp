/*
 * Table-driven tests of the file-name helpers. Each name case gives a name, its last path part,
 * and the ".voi" name made from it, where an empty voice file means the helper yields nothing. A
 * second table says which typed names typed_name_fault refuses, and a last test bounds how long
 * its messages are.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "text/file_names.h"

namespace {

using testing_support::PrintTo;

// A name as given, its last part, and the voice file it stands for.
struct NameCase {
    std::string name;
    std::string given;
    std::string last_part;
    std::string voice_file;
};

class FileNames : public testing::TestWithParam<NameCase> {};

TEST_P(FileNames, StayInTheWorkingDirectory) {
    EXPECT_EQ(text::without_directory(GetParam().given), GetParam().last_part);
    EXPECT_EQ(text::plain_file_name(GetParam().given, ".voi"), GetParam().voice_file);
}

// As the cases show, the last part begins after the last slash, backslash or drive colon, and the
// base ends at the first dot ("a.b.c" gives "a.voi"). A leading blank is kept. A name with no
// base, a bare directory, or a wildcard yields "". Upward paths lose their directories, so
// "../../etc/passwd" gives "passwd.voi".
INSTANTIATE_TEST_SUITE_P(Cases, FileNames,
                         testing::Values(NameCase{"bare_name", "hello", "hello", "hello.voi"},
                                         NameCase{"extension_replaced", "hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"first_dot_ends_the_base", "a.b.c", "a.b.c", "a.voi"},
                                         NameCase{"dos_path", "c:\\sub\\hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"unix_path", "sub/hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"drive_only", "a:tune", "tune", "tune.voi"},
                                         NameCase{"parent_directories", "../../etc/passwd", "passwd", "passwd.voi"},
                                         NameCase{"blank_kept", " hello", " hello", " hello.voi"},
                                         NameCase{"empty", "", "", ""}, NameCase{"extension_only", ".voi", ".voi", ""},
                                         NameCase{"directory_only", "sub/", "", ""},
                                         NameCase{"dots_alone", "..", "..", ""}, NameCase{"star", "*", "*", ""},
                                         NameCase{"question_mark", "sub/hell?.txt", "hell?.txt", ""}),
                         testing_support::case_name);

// A typed name and whether it can name a file.
struct TypedCase {
    std::string name;
    std::string typed;
    bool refused;
};

class TypedNameFault : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNameFault, RefusesWildcardsControlCharactersAndBlanksOnly) {
    // A refusal is a non-empty message. The empty name is accepted, since it asks for the list.
    EXPECT_EQ(!text::typed_name_fault(GetParam().typed).empty(), GetParam().refused);
}

// "CAF\x82" ends in a byte above ASCII and is accepted. The NUL case is built with an explicit
// length of 3, because the literal alone would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNameFault,
    testing::Values(TypedCase{"plain", "CAPITALS", false}, TypedCase{"empty_asks_for_the_list", "", false},
                    TypedCase{"blanks_inside", "MY QUIZ", false}, TypedCase{"letters_beyond_ascii", "CAF\x82", false},
                    TypedCase{"dots_and_directories", "../a.b", false}, TypedCase{"star", "*", true},
                    TypedCase{"question_mark", "ut?", true}, TypedCase{"star_inside", "a*b", true},
                    TypedCase{"escape", "a\x1b]2;x", true}, TypedCase{"tab", "a\tb", true},
                    TypedCase{"nul", std::string("a\0b", 3), true}, TypedCase{"delete", "ab\x7f", true},
                    TypedCase{"blanks_only", "   ", true}, TypedCase{"one_blank", " ", true}),
    testing_support::case_name);

TEST(TypedNameFault, EveryMessageFitsTheNarrowestPromptWithABlankEachSide) {
    // One input for each kind of refusal (wildcard, control character, blanks only). Each message
    // plus a blank on each side must fit in 39 cells.
    for (const char* typed : {"*", "\x01", "  "}) EXPECT_LE(text::typed_name_fault(typed).size() + 2, 39u) << typed;
}

}  // namespace
