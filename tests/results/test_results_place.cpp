// Where results go and who played, as the environment and the set folder say.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "results/results_place.h"
#include "results/sqlite_store.h"
#include "results_fixtures.h"
#include "support/case_name.h"

namespace {

using results::Place;
using testing_support::PrintTo;
namespace fs = std::filesystem;

// Builds an environment holding only the given variables, with login name anna and the given home.
// An empty home checks the state folder when there is no home at all.
platform::Environment environment_of(std::initializer_list<std::pair<const std::string, std::string>> variables,
                                     const fs::path& home = "/home/anna") {
    platform::Environment environment;
    environment.variables = variables;
    environment.login_name = "anna";
    environment.home = home;
    return environment;
}

// One value of OVANTER_RESULTS and the place expected from it. Kind off expects an empty database
// path; the other kinds expect a path joined onto the set folder.
struct PlaceCase {
    const char* name;
    std::string setting;  // OVANTER_RESULTS; empty: unset
    Place::Kind kind;
    std::string database;  // relative to the set folder
};

class PlaceBySetting : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBySetting, IsTheSameToRecordAndToRead) {
    results_fixtures::TempDatabase temp;
    fs::create_directory(temp.dir.path() / "results");
    std::ofstream(temp.path).close();  // the folder's database, where there is one, is read
    const fs::path folder = temp.dir.path();
    const PlaceCase& c = GetParam();
    const platform::Environment environment =
        c.setting.empty() ? environment_of({}) : environment_of({{"OVANTER_RESULTS", c.setting}});
    // For every setting, recording and reading must resolve to the same place, so a play recorded
    // under a setting is read back from where it went.
    for (const Place& place :
         {results::place_to_record(environment, folder), results::place_to_read(environment, folder)}) {
        EXPECT_EQ(place.kind, c.kind);
        // An empty expected database stands for no path at all, which is what off yields.
        EXPECT_EQ(place.database, c.database.empty() ? fs::path() : folder / c.database);
    }
}

// Off and no match without regard to case or surrounding blanks. A name that is an existing
// folder, such as results created above, puts the usual database file inside it, while
// class.sqlite is taken as the database itself.
const PlaceCase place_cases[] = {
    {"Unset", "", Place::Kind::set_folder, "ovanter-results.sqlite"},
    {"Off", "off", Place::Kind::off, ""},
    {"OffInCapitals", "OFF", Place::Kind::off, ""},
    {"OffWithBlanks", " Off\t", Place::Kind::off, ""},
    {"No", "no", Place::Kind::off, ""},
    {"OnIsTheUsualPlace", "on", Place::Kind::set_folder, "ovanter-results.sqlite"},
    {"RelativePath", "class.sqlite", Place::Kind::named, "class.sqlite"},
    {"Folder", "results", Place::Kind::named, "results/ovanter-results.sqlite"},
};

INSTANTIATE_TEST_SUITE_P(Settings, PlaceBySetting, testing::ValuesIn(place_cases), testing_support::case_name);

TEST(Place, AnAbsolutePathIsTakenAsItIs) {
    const Place place = results::place_to_record(environment_of({{"OVANTER_RESULTS", "/srv/class/r.sqlite"}}), "/sets");
    EXPECT_EQ(place.kind, Place::Kind::named);
    EXPECT_EQ(place.database, "/srv/class/r.sqlite");
}

TEST(Place, TheStateFolderFollowsXdgStateHomeWhenItIsAbsolute) {
    // A relative XDG_STATE_HOME is ignored in favour of the home's .local/state. With no home
    // either, the state folder is empty.
    EXPECT_EQ(results::state_folder(environment_of({{"XDG_STATE_HOME", "/var/state"}})), "/var/state/ovanter");
    EXPECT_EQ(results::state_folder(environment_of({{"XDG_STATE_HOME", "relative/state"}})),
              "/home/anna/.local/state/ovanter");
    EXPECT_EQ(results::state_folder(environment_of({})), "/home/anna/.local/state/ovanter");
    EXPECT_EQ(results::state_folder(environment_of({}, "")), "");
}

// Blanks around OVANTER_PLAYER are trimmed, and an all-blank value falls back to the login name. A
// default environment, with no login name, gives unknown.
TEST(Place, ThePlayerIsOvanterPlayerElseTheLoginName) {
    EXPECT_EQ(results::player_name(environment_of({{"OVANTER_PLAYER", "  Anna Berg "}})), "Anna Berg");
    EXPECT_EQ(results::player_name(environment_of({{"OVANTER_PLAYER", "   "}})), "anna");
    EXPECT_EQ(results::player_name(environment_of({})), "anna");
    platform::Environment nobody;
    EXPECT_EQ(results::player_name(nobody), "unknown");
}

// A default Place is off: recording writes nothing into the temporary folder, and reading opens no
// store.
TEST(Place, OffRecordsNothing) {
    results_fixtures::TempDatabase temp;
    results::record_play(Place{}, results_fixtures::play_of("A.qiz", "Anna", {true}, 1));
    EXPECT_TRUE(fs::is_empty(temp.dir.path()));
    EXPECT_EQ(results::open_to_read(Place{}), nullptr);
}

TEST(Place, NothingRecordedYetReadsAsNoResults) {
    results_fixtures::TempDatabase temp;
    // A set-folder place whose database file does not exist reads as no store, and looking must
    // not create the file.
    EXPECT_EQ(results::open_to_read({Place::Kind::set_folder, temp.path}), nullptr);
    EXPECT_FALSE(fs::exists(temp.path));
}

// Runs the check as an ordinary user, for whom permissions hold even when the tests run
// as root: in a child process that gives up root first. True when the check passed.
bool as_ordinary_user(const std::function<bool()>& check) {
    // When not running as root, permissions already apply to this process, so the check runs here
    // directly.
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group is given up before the user, because once setuid has dropped root the process
        // could no longer change its group. Failing either call exits with 2, which the parent
        // counts as a failure.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    // The parent counts the check as passed only on a normal exit with status 0. A signal or a
    // crash in the child counts as failed.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A set folder the user cannot write, and a state home the user can.
struct ReadOnlySetFolder {
    results_fixtures::TempDatabase temp;
    fs::path sets = temp.dir.path() / "sets";
    fs::path state = temp.dir.path() / "state";
    // XDG_STATE_HOME points at the writable state folder, so a play turned away from the set
    // folder lands there.
    platform::Environment environment = environment_of({{"XDG_STATE_HOME", state.string()}});
    ReadOnlySetFolder() {
        fs::create_directory(sets);
        fs::create_directory(state);
        // The temporary folder and the state folder are opened to all users, so that the
        // unprivileged child can reach and write them.
        fs::permissions(temp.dir.path(), fs::perms::all);
        fs::permissions(state, fs::perms::all);
    }
    // Others may only read the set folder; so may its owner, unless that is root.
    void lock() const {
        fs::permissions(sets, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // As root, the owner keeps write permission, but the child runs as another user and falls
        // under the others bits, so for it the folder is still read-only.
        if (::geteuid() == 0) fs::permissions(sets, fs::perms::owner_write, fs::perm_options::add);
    }
};

TEST(Place, AFolderThatCannotBeWrittenSendsThePlayToTheStateFolder) {
    ReadOnlySetFolder f;
    f.lock();
    // Inside the child, the record place must move to the state folder, the play is recorded
    // there, and reading for the set folder must find it.
    EXPECT_TRUE(as_ordinary_user([&] {
        const Place place = results::place_to_record(f.environment, f.sets);
        if (place.kind != Place::Kind::state_folder) return false;
        if (place.database != f.state / "ovanter" / "ovanter-results.sqlite") return false;
        results::record_play(place, results_fixtures::play_of("A.qiz", "Anna", {true}, 1));
        // The results are read back from there, while the folder has no database.
        const auto store = results::open_to_read(results::place_to_read(f.environment, f.sets));
        return store != nullptr && store->plays({}).size() == 1;
    }));
    // Back in the parent, the state folder the child made must be private to its owner, mode 0700.
    struct stat info {};
    ASSERT_EQ(::stat((f.state / "ovanter").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(Place, ADatabaseInTheFolderThatCannotBeWrittenIsReadButNotRecordedIn) {
    ReadOnlySetFolder f;
    // The database is made while the set folder is still writable. It is then made read-only, so
    // the folder holds a database the user can read but not write.
    results::SqliteStore::for_recording(f.sets / "ovanter-results.sqlite")
        .record(results_fixtures::play_of("A.qiz", "Teacher", {true}, 1));
    fs::permissions(f.sets / "ovanter-results.sqlite",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    f.lock();
    EXPECT_TRUE(as_ordinary_user([&] {
        const Place to_read = results::place_to_read(f.environment, f.sets);
        // Recording must go to the state folder, while reading must stay with the set folder's
        // existing database.
        if (results::place_to_record(f.environment, f.sets).kind != Place::Kind::state_folder ||
            to_read.kind != Place::Kind::set_folder)
            return false;
        try {
            const auto store = results::open_to_read(to_read);
            return store != nullptr && store->plays({}).size() == 1;
        } catch (const results::ResultsError& e) {
            // The child prints the error, because the parent sees only its exit status.
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
    }));
}

}  // namespace
