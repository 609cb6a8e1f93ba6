// The safe rewrite in a folder that others can write to: the temporary file is made new
// under a name nobody could guess, never through anything planted, and the rename puts
// that very file in place, never a link.
// docs/file-formats.md, "Safe rewrite"
#include "platform/files/replacing_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "support/case_name.h"
#include "support/run_error_check.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using platform::ReplacingFile;
using testing_support::PrintTo;

// victim_bytes sit in a file outside the rewritten folder and must never change; new_bytes are
// what each rewrite writes.
const Bytes victim_bytes{'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
const Bytes new_bytes{1, 2, 3, 4, 5};

class ReplacingFiles : public ::testing::Test {
protected:
    fs::path path(const std::string& name) const { return dir.path() / name; }
    // Random parts that come in this order, then fresh ones.
    static ReplacingFile::NameParts parts(std::vector<std::string> first) {
        // The lambda owns a copy of the list and a counter: it hands out first[0], first[1] and so
        // on, then random_name_part for every later call, so parts({"planted"}) forces only the
        // first temporary name.
        return [first, next = std::size_t{0}]() mutable {
            return next < first.size() ? first[next++] : platform::random_name_part();
        };
    }
    // Folder entries by file name, sorted, so whole listings compare equal whatever order the
    // directory gives.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir.path())) out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testing_support::TempDir dir;
    testing_support::TempDir elsewhere;  // the victim's own folder
};

// What someone else leaves at the first temporary name the rewrite will try.
struct PlantCase {
    const char* name;
    // plant receives the path the rewrite will try first and the victim file in the other folder.
    std::function<void(const fs::path& planted, const fs::path& victim)> plant;
};

class APlantedTemporaryName : public ReplacingFiles, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(APlantedTemporaryName, IsPassedOverAndNeverWrittenThrough) {
    const fs::path victim = elsewhere.path() / "notes.txt";
    elsewhere.write("notes.txt", victim_bytes);
    // The forced part gives the first temporary name for SET.QRC: a dot, the target name, a dot,
    // the part and .tmp, so every case collides on the first try.
    const fs::path planted = path(".SET.QRC.planted.tmp");
    GetParam().plant(planted, victim);
    {
        ReplacingFile out(path("SET.QRC"), "SET.QRC", parts({"planted"}));
        // The collision must send the rewrite to another name, still in the target's own folder.
        EXPECT_NE(out.temporary_path(), planted);
        EXPECT_EQ(out.temporary_path().parent_path(), dir.path());
        out.write(new_bytes);
        out.commit();
    }
    EXPECT_EQ(elsewhere.read("notes.txt"), victim_bytes);
    EXPECT_EQ(dir.read("SET.QRC"), new_bytes);
    EXPECT_FALSE(fs::is_symlink(path("SET.QRC")));
    // symlink_status does not follow links, so a dangling planted link still counts as present.
    EXPECT_TRUE(fs::exists(fs::symlink_status(planted))) << "someone else's file stays";
    // Two entries in all means the temporary file did not linger after commit.
    EXPECT_EQ(names().size(), 2u) << "nothing but the target and the planted file";
}

INSTANTIATE_TEST_SUITE_P(
    Plants, APlantedTemporaryName,
    ::testing::Values(PlantCase{"LinkToAnotherFile",
                                [](const fs::path& p, const fs::path& victim) { fs::create_symlink(victim, p); }},
                      PlantCase{"DanglingLink",
                                [](const fs::path& p, const fs::path& victim) {
                                    // The dangling link points into the victim's folder; writing
                                    // through it would create not-yet there.
                                    fs::create_symlink(victim.parent_path() / "not-yet", p);
                                }},
                      PlantCase{"RegularFile",
                                [](const fs::path& p, const fs::path& victim) { fs::copy_file(victim, p); }},
                      PlantCase{"Folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }}),
    testing_support::case_name);

// docs/file-formats.md, "Temporary files"
TEST_F(ReplacingFiles, TemporaryNamesAreHiddenBesideTheTargetAndNeverTheSame) {
    ReplacingFile first(path("CAPITALS.QRC"), "CAPITALS.QRC");
    ReplacingFile second(path("CAPITALS.QRC"), "CAPITALS.QRC");
    EXPECT_NE(first.temporary_path(), second.temporary_path());
    const std::string name = first.temporary_path().filename().string();
    EXPECT_EQ(name.rfind(".CAPITALS.QRC.", 0), 0u) << name;
    // The name is the hidden prefix, 12 characters of random part, and a 4-character suffix such
    // as the .tmp the planted case shows.
    EXPECT_EQ(name.size(), std::string(".CAPITALS.QRC.").size() + 12 + 4) << name;
}

// Someone swaps the temporary file for a link while it is written: the rename would put
// their link in the target's place. It is refused, and nothing they planted is touched.
TEST_F(ReplacingFiles, ARenameNeverInstallsALink) {
    dir.write("SET.QRC", std::string("the old set"));
    elsewhere.write("notes.txt", victim_bytes);
    // The old bytes are kept to show the failed commit left the target as it was.
    const Bytes old = dir.read("SET.QRC");
    testing_support::expect_run_error(
        [&] {
            ReplacingFile out(path("SET.QRC"), "SET.QRC");
            out.write(new_bytes);
            fs::remove(out.temporary_path());
            // Between write and commit the temporary file is replaced by a link to the victim;
            // commit must then throw a failed rename of SET.QRC with EBUSY.
            fs::create_symlink(elsewhere.path() / "notes.txt", out.temporary_path());
            out.commit();
        },
        EBUSY, "rename", "SET.QRC");
    EXPECT_FALSE(fs::is_symlink(path("SET.QRC")));
    EXPECT_EQ(dir.read("SET.QRC"), old);
    EXPECT_EQ(elsewhere.read("notes.txt"), victim_bytes);
}

// A target that is a link is replaced itself: the file it points at keeps its bytes.
TEST_F(ReplacingFiles, ATargetThatIsALinkIsReplacedNotFollowed) {
    elsewhere.write("notes.txt", victim_bytes);
    fs::create_symlink(elsewhere.path() / "notes.txt", path("SET.qiz"));
    // The link at SET.qiz is the target; after commit that name holds a regular file with the new
    // bytes.
    ReplacingFile out(path("SET.qiz"), "SET.qiz");
    out.write(new_bytes);
    out.commit();
    EXPECT_FALSE(fs::is_symlink(path("SET.qiz")));
    EXPECT_EQ(dir.read("SET.qiz"), new_bytes);
    EXPECT_EQ(elsewhere.read("notes.txt"), victim_bytes);
}

// make_meanwhile runs after the write and before commit_if_absent, to put something at the target;
// placed is the result commit_if_absent must return.
struct AbsentCase {
    const char* name;
    std::function<void(const fs::path& target, const fs::path& victim)> make_meanwhile;  // nothing: stays absent
    bool placed;
};

class CommitIfAbsent : public ReplacingFiles, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(CommitIfAbsent, PlacesTheFileOnlyWhereNothingIs) {
    elsewhere.write("notes.txt", victim_bytes);
    const fs::path victim = elsewhere.path() / "notes.txt";
    {
        ReplacingFile out(path("NEW.QRC"), "NEW.QRC");
        out.write(new_bytes);
        // A null std::function is tested first, since calling an empty one would throw.
        if (GetParam().make_meanwhile) GetParam().make_meanwhile(path("NEW.QRC"), victim);
        EXPECT_EQ(out.commit_if_absent(), GetParam().placed);
    }
    // The victim keeps its bytes even where the link made meanwhile points at it.
    EXPECT_EQ(elsewhere.read("notes.txt"), victim_bytes);
    if (GetParam().placed) {
        EXPECT_EQ(dir.read("NEW.QRC"), new_bytes);
    }
    // In every case only NEW.QRC remains, so a declined commit removes its own temporary file;
    // when declined, NEW.QRC is whatever the other party made.
    EXPECT_EQ(names(), std::vector<std::string>{"NEW.QRC"}) << "the temporary file is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommitIfAbsent,
    ::testing::Values(
        AbsentCase{"NothingThere", nullptr, true},
        AbsentCase{"AFileMadeMeanwhile",
                   [](const fs::path& target, const fs::path&) { std::ofstream(target) << "theirs"; }, false},
        AbsentCase{"ALinkMadeMeanwhile",
                   [](const fs::path& target, const fs::path& v) { fs::create_symlink(v, target); }, false},
        AbsentCase{
            "ADanglingLinkMadeMeanwhile",
            [](const fs::path& target, const fs::path& v) { fs::create_symlink(v.parent_path() / "not-yet", target); },
            false}),
    testing_support::case_name);

}  // namespace
