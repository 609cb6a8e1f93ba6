/*
 * Checks the on-disk layout of quiz, test and multiple-choice set files and the open, read and
 * write calls around them. Tests build the expected bytes by hand from record sizes and field
 * placements and compare them with what the sets functions wrote. Other tests plant altered bytes
 * with m.dir.write and check how they read back. Parameterised suites run each check once per
 * kind. Files are closed, by leaving a block or by close(), before their bytes are compared.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "platform/run_error.h"
#include "set_fixtures.h"
#include "support/case_name.h"

namespace {

using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::put_text;
using sets_fixtures::SetsTest;

// --- a new source ---------------------------------------------------------------------

// docs/file-formats.md, "A new source file"
Bytes expected_new_source(SetKind kind) {
    // The expected file is the header alone: header_records(kind) records of record_size(kind)
    // bytes, zero wherever no default comment is placed.
    const std::size_t size = record_size(kind);
    Bytes bytes(size * static_cast<std::size_t>(header_records(kind)), 0);
    const auto comment = [](std::size_t i) { return default_comments[i]; };
    // A quiz puts two comments in each of records 1 to 5, at offsets 0 and 51; for k = 3, comments
    // 4 and 5 land at 3*103 and 3*103+51.
    if (kind == SetKind::quiz) {
        for (std::size_t k = 1; k <= 5; ++k) {
            put_text(bytes, k * size, comment(2 * k - 2));
            put_text(bytes, k * size + 51, comment(2 * k - 1));
        }
        return bytes;
    }
    // Tests and multiple-choice sets keep all ten comments in record 0: comments 0 to 2 every 61
    // bytes from 61, and comments 3 to 9 every 66 bytes from the review column, so comment 9 of a
    // test lands at 535 + 6*66 = 931.
    const std::size_t review = kind == SetKind::test ? 535 : 590;
    for (std::size_t i = 0; i < 3; ++i) put_text(bytes, 61 * (i + 1), comment(i));
    for (std::size_t k = 0; k < 7; ++k) put_text(bytes, review + 66 * k, comment(k + 3));
    // The review byte is left zero in a new source.
    return bytes;
}

class NewSource : public SetsTest, public ::testing::WithParamInterface<SetKind> {};

TEST_P(NewSource, HoldsTheDefaultHeaderAndAnEmptyIntroduction) {
    const SetKind kind = GetParam();
    const std::string name = source_file_name("CAPITALS", kind);
    {
        SetFile file = open_source_file(files, name, kind);
        // A fresh source holds only its header, so no record counts as a question.
        EXPECT_EQ(question_count(file), 0);
        const SetHeader header = read_header(file);
        EXPECT_EQ(header.comments[4], "Sneaked over the half way mark!! ");
        EXPECT_TRUE(header.title.empty());
    }
    // Read after the block has closed the file.
    EXPECT_EQ(bytes_of(name), expected_new_source(kind));
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{name});  // no temporary left
}

TEST_P(NewSource, AnExistingSourceIsOpenedNotReplaced) {
    const SetKind kind = GetParam();
    // The source is rebuilt under a lowercase name with one stray byte appended, and the uppercase
    // original is removed, so the only match on disk differs in case and length from a freshly
    // made source.
    make_source("OLD" + std::string(kind_info(kind).source_extension), kind, {});
    Bytes before = bytes_of("OLD" + std::string(kind_info(kind).source_extension));
    before.push_back(7);  // a partial record that must survive opening
    m.dir.write("old" + std::string(kind_info(kind).source_extension), before);
    std::filesystem::remove(m.dir.path() / ("OLD" + std::string(kind_info(kind).source_extension)));

    // Opening finds the existing file; the stray byte is not a whole record, so the count stays 0
    // and the file keeps its bytes.
    SetFile file = open_source_file(files, source_file_name("OLD", kind), kind);
    EXPECT_EQ(question_count(file), 0);
    file.close();
    EXPECT_EQ(bytes_of("old" + std::string(kind_info(kind).source_extension)), before);
    EXPECT_EQ(names_in_dir().size(), 1u);
}

// Each kind gets its own run, named by kind_name.
INSTANTIATE_TEST_SUITE_P(Kinds, NewSource, ::testing::Values(SetKind::quiz, SetKind::test, SetKind::multiple_choice),
                         sets_fixtures::kind_name);

// --- header and intro placement -------------------------------------------------------

SetHeader distinct_header() {
    // Every field gets distinct text, so text written to the wrong slot shows up in the byte
    // comparison.
    SetHeader h;
    h.title = "Title of the set";
    h.author = "An Author";
    for (std::size_t i = 0; i < 10; ++i) h.comments[i] = "comment " + std::to_string(i);
    for (std::size_t i = 0; i < 11; ++i) h.intro_lines[i] = "intro line " + std::to_string(i);
    h.review_allowed = 1;
    return h;
}

// Where every header text lies: (record, offset) for the title, author, comments 0..9
// and intro lines 0..10. docs/file-formats.md, "Quiz header records" and "Test and
// multiple-choice header records".
struct Placement {
    // Records are numbered from 0, and offset is the byte within that record.
    std::size_t record;
    std::size_t offset;
};
struct HeaderLayout {
    // comments holds ten placements and intro holds eleven, indexed like SetHeader's arrays.
    Placement title, author;
    std::vector<Placement> comments, intro;
    std::size_t review_flag;  // offset in record 1; 0 when the kind has none
};

HeaderLayout layout_of(SetKind kind) {
    HeaderLayout l;
    if (kind == SetKind::quiz) {
        l.title = {0, 0};
        l.author = {0, 51};
        for (std::size_t i = 0; i < 10; ++i) l.comments.push_back({1 + i / 2, i % 2 ? 51u : 0u});
        for (std::size_t i = 0; i < 11; ++i) l.intro.push_back({6 + i / 2, i % 2 ? 51u : 0u});
        l.review_flag = 0;
        return l;
    }
    const std::size_t review = kind == SetKind::test ? 535 : 590;
    l.title = {0, 0};
    l.author = {0, kind == SetKind::test ? 305u : 244u};
    for (std::size_t i = 0; i < 3; ++i) l.comments.push_back({0, 61 * (i + 1)});
    for (std::size_t k = 0; k < 7; ++k) l.comments.push_back({0, review + 66 * k});
    for (std::size_t i = 0; i < 4; ++i) l.intro.push_back({1, 61 * i});
    for (std::size_t k = 0; k < 7; ++k) l.intro.push_back({1, review + 66 * k});
    // This is the last byte of record 1, for example 997 in a 998-byte test record.
    l.review_flag = record_size(kind) - 1;
    return l;
}

class HeaderPlacement : public SetsTest, public ::testing::WithParamInterface<SetKind> {};

TEST_P(HeaderPlacement, EveryFieldInItsSlotAndEveryOtherByteZero) {
    const SetKind kind = GetParam();
    const std::string name = source_file_name("PLACE", kind);
    const SetHeader header = distinct_header();
    {
        SetFile file = open_source_file(files, name, kind);
        // The header block and then the intro block, the order an editor writes them.
        write_header_block(file, header);
        write_intro_block(file, header);
        const SetHeader back = read_header(file);
        EXPECT_EQ(back.title, header.title);
        EXPECT_EQ(back.author, header.author);
        EXPECT_EQ(back.comments, header.comments);
        EXPECT_EQ(back.intro_lines, header.intro_lines);
        // A quiz has no review slot, so it reads back 0 even though 1 was written.
        EXPECT_EQ(back.review_allowed, kind == SetKind::quiz ? 0 : 1);
    }
    const HeaderLayout l = layout_of(kind);
    const std::size_t size = record_size(kind);
    Bytes expected(size * static_cast<std::size_t>(header_records(kind)), 0);
    const auto place = [&](Placement p, const std::string& text) {
        put_text(expected, p.record * size + p.offset, text);
    };
    place(l.title, header.title);
    place(l.author, header.author);
    for (std::size_t i = 0; i < 10; ++i) place(l.comments[i], header.comments[i]);
    for (std::size_t i = 0; i < 11; ++i) place(l.intro[i], header.intro_lines[i]);
    // The review flag is the last byte of the header, for example byte 1995 of a test's 1996; a
    // quiz has none.
    if (l.review_flag != 0) expected[size + l.review_flag] = 1;
    EXPECT_EQ(bytes_of(name), expected);
}

// docs/file-formats.md, "Set header"
TEST_P(HeaderPlacement, HeaderTextsReadBackCutToTheirFieldsCapacity) {
    const SetKind kind = GetParam();
    const std::string name = source_file_name("LONG", kind);
    // A header-only source to overwrite with oversized texts.
    make_source(name, kind, {});
    Bytes bytes = bytes_of(name);
    const HeaderLayout l = layout_of(kind);
    const std::size_t size = record_size(kind);
    put_text(bytes, l.title.record * size + l.title.offset, std::string(50, 'T'));
    put_text(bytes, l.author.record * size + l.author.offset, std::string(40, 'A'));
    bytes[l.intro[0].record * size + l.intro[0].offset] = 255;  // above every capacity
    m.dir.write(name, bytes);

    // A source file name can also be opened for playing.
    const SetHeader header = read_header(open_play_file(files, name, kind));
    // The reader cuts each text to its field's capacity, whatever the bytes claim: 40 for a title,
    // 20 for an author and 50 for an intro line.
    EXPECT_EQ(header.title, std::string(40, 'T'));
    EXPECT_EQ(header.author, std::string(20, 'A'));
    EXPECT_EQ(header.intro_lines[0].size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeaderPlacement,
                         ::testing::Values(SetKind::quiz, SetKind::test, SetKind::multiple_choice),
                         sets_fixtures::kind_name);

// --- questions by number --------------------------------------------------------------
// docs/file-formats.md, "Record numbering"

TEST_F(SetsTest, QuestionOneOfAQuizIsRecordTwelve) {
    make_source("Q.QRC", SetKind::quiz, {sets_fixtures::quiz_question("first", "1")});
    const Bytes bytes = bytes_of("Q.QRC");
    // That is 13 records of 103 bytes: twelve header records and then question one.
    ASSERT_EQ(bytes.size(), 13u * 103u);
    EXPECT_EQ(sets_fixtures::slice_record(bytes, SetKind::quiz, 12),
              sets_fixtures::record_bytes(sets_fixtures::quiz_question("first", "1")));
}

TEST_F(SetsTest, QuestionOneOfATestIsRecordTwo) {
    make_source("T.trc", SetKind::test, {sets_fixtures::test_question("first", "m")});
    const Bytes bytes = bytes_of("T.trc");
    // A test header takes two 998-byte records, so question one is record 2.
    ASSERT_EQ(bytes.size(), 3u * 998u);
    EXPECT_EQ(sets_fixtures::slice_record(bytes, SetKind::test, 2),
              sets_fixtures::record_bytes(sets_fixtures::test_question("first", "m")));
}

TEST_F(SetsTest, WriteOverwritesInPlaceAndAppendsAtCountPlusOne) {
    SetFile file = open_source_file(files, "M.mrc", SetKind::multiple_choice);
    write_question(file, 1, sets_fixtures::choice_question("one", "c", {"w", "", "", ""}));
    write_question(file, 2, sets_fixtures::choice_question("two", "c", {"w", "", "", ""}));
    // Writing at an existing number overwrites that record and does not append.
    write_question(file, 1, sets_fixtures::choice_question("ONE", "c", {"w", "", "", ""}));
    EXPECT_EQ(question_count(file), 2);
    EXPECT_EQ(read_question_as<ChoiceRecord>(file, 1).question_lines[0], "ONE");
    EXPECT_EQ(read_question_as<ChoiceRecord>(file, 2).question_lines[0], "two");
    // With two questions the next append is 3; number 4 would leave a gap, so it is out of range.
    EXPECT_THROW(write_question(file, 4, ChoiceRecord{}), std::out_of_range);
    // Position 3 is valid, so the failure comes from the record kind not matching the file.
    EXPECT_THROW(write_question(file, 3, QuizRecord{}), std::invalid_argument);
    EXPECT_THROW((void)read_question_as<TestRecord>(file, 1), std::invalid_argument);
}

TEST_F(SetsTest, PartialTrailingRecordIsNotCounted) {
    make_source("P.QRC", SetKind::quiz, {sets_fixtures::quiz_question("q", "a")});
    Bytes bytes = bytes_of("P.QRC");
    // Three bytes after the last whole record.
    bytes.insert(bytes.end(), {1, 2, 3});
    m.dir.write("P.QRC", bytes);
    const SetFile file = open_play_file(files, "P.QRC", SetKind::quiz);
    // The count takes only whole records.
    EXPECT_EQ(question_count(file), 1);
    // Question 2 would be the partial record, so reading it stops.
    EXPECT_THROW((void)read_question(file, 2), platform::RunError);
}

// --- errors ---------------------------------------------------------------------------

TEST_F(SetsTest, FileShorterThanItsHeaderStopsWhenTheHeaderIsRead) {
    // 1498 bytes: record 0 is whole and record 1 is cut off after 500 bytes.
    m.dir.write("SHORT.tst", Bytes(998 + 500, 0));
    const SetFile file = open_play_file(files, "SHORT.tst", SetKind::test);
    // A file smaller than its header counts no questions.
    EXPECT_EQ(question_count(file), 0);
    SetHeader header;
    read_header_block(file, header);  // record 0 is there
    try {
        // The intro block lives in record 1, which is incomplete.
        read_intro_block(file, header);
        FAIL() << "reading past the end must stop";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.operation(), "read");
        EXPECT_EQ(e.file(), "SHORT.tst");
    }
}

// The stop for a file too short to hold its header says so, instead of the error
// number's "Input/output error", which reads like a disk fault.
// docs/file-formats.md, "Record numbering"
struct ShortCase {
    // name names the generated test case; report is the whole expected stop text.
    const char* name;
    SetKind kind;
    const char* file;
    std::size_t size;
    const char* report;
};

class ShortFile : public SetsTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortFile, StopReportSaysTheFileIsTooShort) {
    const ShortCase& c = GetParam();
    m.dir.write(c.file, Bytes(c.size, 7));
    try {
        (void)read_header(open_play_file(files, c.file, c.kind));
        FAIL() << "reading the header of a short file must stop";
    } catch (const platform::RunError& e) {
        // The error number stays EIO; only the report text tells of a short file.
        EXPECT_EQ(e.error_number(), EIO);
        EXPECT_EQ(e.report(), c.report);
    }
}

// Sizes are 0, 1, 37, 1235 (one byte short of the twelve 103-byte quiz records) and 1500 (between
// one and two test records); the report groups thousands and says "byte" for one.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortFile,
    ::testing::Values(
        ShortCase{"QuizOf37Bytes", SetKind::quiz, "JUNK.qiz", 37,
                  "Runtime error 5: read JUNK.qiz: too short to be a quiz (37 bytes; a quiz has at least 1,236)"},
        ShortCase{"EmptyQuiz", SetKind::quiz, "JUNK.qiz", 0,
                  "Runtime error 5: read JUNK.qiz: too short to be a quiz (0 bytes; a quiz has at least 1,236)"},
        ShortCase{"QuizOneByteShort", SetKind::quiz, "ALMOST.QRC", 1235,
                  "Runtime error 5: read ALMOST.QRC: too short to be a quiz (1,235 bytes; a quiz has at least 1,236)"},
        ShortCase{"TestOfOneRecordAndABit", SetKind::test, "T.tst", 1500,
                  "Runtime error 5: read T.tst: too short to be a test (1,500 bytes; a test has at least 1,996)"},
        ShortCase{"ChoiceOfOneByte", SetKind::multiple_choice, "M.mlt", 1,
                  "Runtime error 5: read M.mlt: too short to be a multiple-choice test (1 byte; a multiple-choice "
                  "test has at least 2,106)"}),
    testing_support::case_name);

TEST_F(SetsTest, MissingPlayFileStopsWithItsErrorNumber) {
    try {
        (void)open_play_file(files, "NONE.qiz", SetKind::quiz);
        FAIL();
    } catch (const platform::RunError& e) {
        // A missing file stops with the system's error number and its name.
        EXPECT_EQ(e.error_number(), ENOENT);
        EXPECT_EQ(e.file(), "NONE.qiz");
    }
}

TEST_F(SetsTest, DirectoryOfTheSetsNameStops) {
    std::filesystem::create_directory(m.dir.path() / "DIR.QRC");
    // A directory at the source's name cannot be opened as a set.
    EXPECT_THROW((void)open_source_file(files, "DIR.QRC", SetKind::quiz), platform::RunError);
}

TEST_F(SetsTest, WritingThroughAReadOnlyOpenStops) {
    make_source("R.QRC", SetKind::quiz, {});
    SetFile file = open_play_file(files, "R.QRC", SetKind::quiz);
    // A play open is for reading only, so writing through it stops.
    EXPECT_THROW(write_question(file, 1, sets_fixtures::quiz_question("q", "a")), platform::RunError);
}

// Opening a FIFO for reading would block until a writer came; the test expects a RunError, so the
// open must not wait.
TEST_F(SetsTest, NamedPipeOfASetsNameStopsInsteadOfHanging) {
    ASSERT_EQ(::mkfifo((m.dir.path() / "PIPE.qiz").c_str(), 0600), 0);
    EXPECT_THROW((void)open_play_file(files, "PIPE.qiz", SetKind::quiz), platform::RunError);
}

// --- names ----------------------------------------------------------------------------

// docs/file-formats.md, "Set kinds and names"
TEST(SetNames, EachKindHasItsExtensionsAndPatterns) {
    // Extension case differs between kinds and between names and patterns, for example "X.MLT"
    // against "*.mlt".
    EXPECT_EQ(play_file_name("X", SetKind::multiple_choice), "X.MLT");
    EXPECT_EQ(play_file_name("X", SetKind::quiz), "X.qiz");
    EXPECT_EQ(source_file_name("X", SetKind::test), "X.trc");
    EXPECT_EQ(play_pattern(SetKind::multiple_choice), "*.mlt");
    EXPECT_EQ(source_pattern(SetKind::quiz), "*.QRC");
}

TEST_F(SetsTest, SourceIsFoundWhateverTheCaseOfItsName) {
    make_source("capitals.qrc", SetKind::quiz, {sets_fixtures::quiz_question("q", "a")});
    // The lowercase file on disk is found by its uppercase name, and no second file is made.
    const SetFile file = open_source_file(files, "CAPITALS.QRC", SetKind::quiz);
    EXPECT_EQ(question_count(file), 1);
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"capitals.qrc"});
}

}  // namespace
