// Opening a database that is not as this program last left it: an older schema, one from
// a newer program, a damaged file, a link or a pipe at the database's name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "results/schema.h"
#include "results/sqlite_store.h"
#include "results_fixtures.h"
#include "support/case_name.h"

namespace {

using results::SqliteStore;
using results_fixtures::play_of;
using results_fixtures::TempDatabase;
using testing_support::PrintTo;

// Reads the schema version straight from the file, outside any store.
int user_version(const std::filesystem::path& file) {
    results::Database db(file, {});
    return results::schema_version(db);
}

TEST(Schema, AnEmptyFileIsMadeIntoAResultsDatabase) {
    TempDatabase temp;
    // An empty file at the database's name is treated as a new database, not a damaged one, and
    // recording fills in the schema.
    std::ofstream(temp.path).close();
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true}, 1));
    EXPECT_EQ(user_version(temp.path), results::current_schema_version());
    EXPECT_EQ(SqliteStore::for_reading(temp.path).plays({}).size(), 1u);
}

TEST(Schema, AnOlderDatabaseIsUpgradedWithItsPlaysKept) {
    TempDatabase temp;
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true, false}, 1));

    // A later version adds a step: the database is brought to it in one go, its plays kept.
    std::vector<results::SchemaStep> later(results::schema_steps().begin(), results::schema_steps().end());
    const int next = results::current_schema_version() + 1;
    later.push_back({next,
                     "ALTER TABLE plays ADD COLUMN note TEXT NOT NULL DEFAULT 'none';"
                     "CREATE TABLE remarks (play_id INTEGER, remark TEXT);"});
    {
        results::Database db(temp.path, {});
        // The database, already at the current version, is moved to next. Its existing play must
        // survive the added column, which takes the default none.
        results::bring_up_to_date(db, later);
        EXPECT_EQ(results::schema_version(db), next);
        results::Statement note(db, "SELECT note, player FROM plays");
        ASSERT_TRUE(note.step());
        EXPECT_EQ(note.text(0), "none");
        EXPECT_EQ(note.text(1), "Anna");
        // Taking the steps again changes nothing.
        results::bring_up_to_date(db, later);
    }
    EXPECT_EQ(user_version(temp.path), next);
}

TEST(Schema, AFailedUpgradeLeavesTheDatabaseAsItWas) {
    TempDatabase temp;
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true}, 1));
    std::vector<results::SchemaStep> later(results::schema_steps().begin(), results::schema_steps().end());
    // The added step creates a table and then fails on its second statement, so both statements
    // must be undone together.
    later.push_back({results::current_schema_version() + 1, "CREATE TABLE extra (x); THIS IS NOT SQL;"});
    {
        results::Database db(temp.path, {});
        EXPECT_THROW(results::bring_up_to_date(db, later), results::ResultsError);
    }
    // The version stays at the current one, and the table from the first half of the failed step
    // is gone: the step took effect whole or not at all.
    EXPECT_EQ(user_version(temp.path), results::current_schema_version());
    results::Database db(temp.path, {});
    results::Statement extra(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'extra'");
    ASSERT_TRUE(extra.step());
    EXPECT_EQ(extra.integer(0), 0);
}

TEST(Schema, ADatabaseOfANewerProgramIsRefusedAndLeftAlone) {
    TempDatabase temp;
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true}, 1));
    const int newer = results::current_schema_version() + 5;
    results::Database(temp.path, {}).execute("PRAGMA user_version = " + std::to_string(newer));

    // Opening for recording and opening for reading must both refuse with the same message, and
    // neither may change the stored version.
    for (const bool recording : {true, false}) {
        try {
            if (recording) SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Ben", {true}, 2));
            else SqliteStore::for_reading(temp.path);
            ADD_FAILURE() << "a newer database was opened";
        } catch (const results::ResultsError& e) {
            EXPECT_STREQ(e.what(), "ovanter-results.sqlite was made by a newer version of Ovanter");
        }
    }
    EXPECT_EQ(user_version(temp.path), newer);
}

// One odd thing to place at the database's name, made from the database path and its folder, with
// the message expected when it is opened.
struct StrangeFile {
    const char* name;
    std::function<void(const std::filesystem::path& database, const std::filesystem::path& folder)> make;
    const char* message;
};

class StrangeDatabaseFile : public testing::TestWithParam<StrangeFile> {};

TEST_P(StrangeDatabaseFile, IsRefusedWithAMessageAndLeftAsItWas) {
    TempDatabase temp;
    GetParam().make(temp.path, temp.dir.path());
    // The type of the name itself is compared before and after, not the type of what a link points
    // at, so a link must remain a link.
    const auto before = std::filesystem::symlink_status(temp.path).type();
    for (const bool recording : {true, false}) {
        try {
            if (recording) SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true}, 1));
            else SqliteStore::for_reading(temp.path).plays({});
            ADD_FAILURE() << "opened";
        } catch (const results::ResultsError& e) {
            EXPECT_EQ(std::string(e.what()), GetParam().message);
        }
    }
    EXPECT_EQ(std::filesystem::symlink_status(temp.path).type(), before);
    // Neither attempt may create the link's target.
    EXPECT_FALSE(std::filesystem::exists(temp.dir.path() / "elsewhere.sqlite"));
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

const StrangeFile strange_files[] = {
    {"Garbage", [](const auto& db, const auto&) { write_bytes(db, std::string(4096, 'x')); },
     "ovanter-results.sqlite is not a results database"},
    {"DamagedPages",
     [](const auto& db, const auto&) {
         SqliteStore::for_recording(db).record(play_of("A.qiz", "Anna", {true}, 1));
         // The side files are removed so the next open reads the main file alone. Then 8192 junk
         // bytes overwrite it from offset 4096 on.
         std::filesystem::remove(db.string() + "-wal");
         std::filesystem::remove(db.string() + "-shm");
         std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);  // the second page, and the ones after it
         const std::string junk(8192, '\x5a');
         file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     },
     "ovanter-results.sqlite is damaged"},
    {"LinkToNowhere",
     [](const auto& db, const auto& folder) { std::filesystem::create_symlink(folder / "elsewhere.sqlite", db); },
     "ovanter-results.sqlite is a link, and results are not kept through links"},
    {"Pipe", [](const auto& db, const auto&) { ASSERT_EQ(::mkfifo(db.c_str(), 0600), 0); },
     "ovanter-results.sqlite is not a regular file"},
    {"Folder", [](const auto& db, const auto&) { std::filesystem::create_directory(db); },
     "ovanter-results.sqlite is not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Files, StrangeDatabaseFile, testing::ValuesIn(strange_files), testing_support::case_name);

// A link planted where SQLite keeps its write-ahead log is not followed: the play is
// refused, and the file the link points at keeps its bytes.
TEST(Schema, ALinkPlantedAtTheLogIsNotFollowed) {
    TempDatabase temp;
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true}, 1));
    // The log is removed so its name is free for the link. The victim file lies outside the
    // database and must keep its bytes.
    std::filesystem::remove(temp.path.string() + "-wal");
    const auto victim = temp.dir.path() / "victim";
    write_bytes(victim, "the teacher's own file\n");
    std::filesystem::create_symlink(victim, temp.path.string() + "-wal");
    try {
        // Recording again must refuse to open, rather than write through the link.
        SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Ben", {true}, 2));
        ADD_FAILURE() << "recorded through the link";
    } catch (const results::ResultsError& e) {
        EXPECT_STREQ(e.what(), "ovanter-results.sqlite cannot be opened");
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the teacher's own file\n");
}

}  // namespace
