#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "text/file_names.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(Cases, FileNames,
                         testing::Values(NameCase{"bare_name", "hello", "hello", "hello.voi"},
                                         NameCase{"extension_replaced", "hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"first_dot_ends_the_base", "a.b.c", "a.b.c", "a.voi"},
                                         NameCase{"dos_path", "c:\\sub\\hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"unix_path", "sub/hello.txt", "hello.txt", "hello.voi"},
                                         NameCase{"drive_only", "a:tune", "tune", "tune.voi"},
                                         NameCase{"parent_directories", "../../etc/passwd", "passwd", "passwd.voi"},
                                         NameCase{"blank_kept", " hello", " hello", " hello.voi"},
                                         NameCase{"empty", "", "", ""},
                                         NameCase{"extension_only", ".voi", ".voi", ""},
                                         NameCase{"directory_only", "sub/", "", ""},
                                         NameCase{"dots_alone", "..", "..", ""},
                                         NameCase{"star", "*", "*", ""},
                                         NameCase{"question_mark", "sub/hell?.txt", "hell?.txt", ""}),
                         testing_support::case_name);

}  // namespace
