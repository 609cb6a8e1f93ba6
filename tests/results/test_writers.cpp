// Writers that fail or crowd in: a writer killed between the statements of a play leaves
// none of it, and fifty writers at once all get their plays in.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "results/results_place.h"
#include "results/sqlite_store.h"
#include "results_fixtures.h"
#include "support/case_name.h"

namespace {

using results::SqliteStore;
using results_fixtures::play_of;
using results_fixtures::TempDatabase;

// Steps the query once and returns column 0 of its first row as an integer, or -1 when the query
// yields no row, so a missing row can never match an expected count.
std::int64_t count_of(SqliteStore& store, const char* sql) {
    results::Statement row(store.database(), sql);
    return row.step() ? row.integer(0) : -1;
}

// A play recorded by record() runs BEGIN, the play's row, then per question its text, its
// answer row and its tally, then COMMIT.
constexpr int questions_of_the_play = 3;

struct KillPoint {
    std::string name;
    int statement;  // the writer dies as this statement (from 1) starts; 0: as it closes
    // Rows expected in plays after the kill: 1 when Ben's play must have left nothing behind, 2
    // only when the writer died after its COMMIT.
    int plays_after;
};

class KilledWriter : public testing::TestWithParam<KillPoint> {};

// Trace callback whose context is the child's countdown. Under SQLITE_TRACE_STMT, each statement
// start decrements it, and the start that reaches zero raises SIGKILL before that statement runs.
// Under the close mask, the first event kills. SIGKILL cannot be caught, so no rollback or cleanup
// code runs in the writer. Example: a count of 2 survives BEGIN (1 left) and dies as the play row
// starts (0 left).
int kill_at_statement(unsigned event, void* context, void*, void*) {
    int& left = *static_cast<int*>(context);
    if (event == SQLITE_TRACE_CLOSE || --left == 0) ::raise(SIGKILL);
    return 0;
}

TEST_P(KilledWriter, LeavesThePlayWholeOrNotAtAll) {
    TempDatabase temp;
    SqliteStore::for_recording(temp.path).record(play_of("A.qiz", "Anna", {true, true}, 1));

    // Forking confines the kill to the child, so the parent survives to inspect the file the dead
    // writer left.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int left = GetParam().statement;
        {
            // The store lives in its own block so it is destroyed before _exit, which runs no
            // destructors; in the close case the writer is meant to die there.
            SqliteStore store = SqliteStore::for_recording(temp.path);
            // The mask decides which events reach the callback: statement starts for a positive
            // count, and only the connection's close for 0.
            sqlite3_trace_v2(store.database().handle(), left > 0 ? SQLITE_TRACE_STMT : SQLITE_TRACE_CLOSE,
                             kill_at_statement, &left);
            // Three answers match questions_of_the_play, so this play runs 2 + 3 × 3 + 1 = 12
            // statements, numbered as in kill_points.
            store.record(play_of("A.qiz", "Ben", {true, false, true}, 2));
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // A writer that returned normally would exit with 0; this makes sure each case really tested a
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed";
    const int tallied = GetParam().plays_after == 2 ? 2 : 1;  // how often question 1 was asked

    // Each check below would catch a different kind of half-written play: a wrong play count, a
    // play whose asked differs from its answer rows, an answer without its play, or tallies that
    // disagree with the answers.
    SqliteStore store = SqliteStore::for_recording(temp.path);
    EXPECT_EQ(count_of(store, "SELECT count(*) FROM plays"), GetParam().plays_after);
    EXPECT_EQ(count_of(store,
                       "SELECT count(*) FROM plays p WHERE asked <> "
                       "(SELECT count(*) FROM answers a WHERE a.play_id = p.id)"),
              0);
    EXPECT_EQ(count_of(store, "SELECT count(*) FROM answers WHERE play_id NOT IN (SELECT id FROM plays)"), 0);
    EXPECT_EQ(count_of(store, "SELECT asked FROM question_tallies WHERE question_hash = 'h1'"), tallied);
    EXPECT_EQ(count_of(store, "SELECT sum(asked) FROM question_tallies"),
              count_of(store, "SELECT count(*) FROM answers"));
    results::Statement check(store.database(), "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.text(0), "ok");
    // A further play must still commit, and the count must rise by exactly one, after the dead
    // writer's leftovers.
    store.record(play_of("A.qiz", "Cleo", {false}, 3));
    EXPECT_EQ(count_of(store, "SELECT count(*) FROM plays"), GetParam().plays_after + 1);
}

// Numbers the statements in recording order: BEGIN is 1, the play row is 2, question q's text,
// answer and tally are 3q, 3q+1 and 3q+2, and COMMIT is 12. For example, AtQuestion2Answer is
// statement 7. Only the close case expects the play to have committed.
std::vector<KillPoint> kill_points() {
    std::vector<KillPoint> points{{"AtBegin", 1, 1}, {"AtPlayRow", 2, 1}};
    int statement = 3;
    for (int q = 1; q <= questions_of_the_play; ++q)
        for (const char* part : {"Text", "Answer", "Tally"})
            points.push_back({"AtQuestion" + std::to_string(q) + part, statement++, 1});
    points.push_back({"AtCommit", statement, 1});
    points.push_back({"AfterCommitAtClose", 0, 2});
    return points;
}

INSTANTIATE_TEST_SUITE_P(Statements, KilledWriter, testing::ValuesIn(kill_points()), testing_support::case_name);

// Fifty processes each record twenty plays into one file, each play through its own
// open-record-close cycle, all released at the same moment.
TEST(Writers, FiftyAtOnceAllGetTheirPlaysInWhole) {
    constexpr int writers = 50, plays_each = 20;
    TempDatabase temp;
    // A read on the pipe blocks until every write end is closed. The parent closes its ends only
    // after all forks, so each child's read returns end-of-file together.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            (void)::read(start[0], &go, 1);  // every writer starts when the pipe closes
            for (int p = 0; p < plays_each; ++p) {
                // Any ResultsError makes the child exit with 1, which the parent counts as a
                // failed writer.
                try {
                    // As a player does: open, record one play, close.
                    results::record_play(
                        {results::Place::Kind::named, temp.path},
                        play_of("A.qiz", "player " + std::to_string(w), {true, p % 2 == 0, false, true}, p));
                } catch (const results::ResultsError& e) {
                    std::fprintf(stderr, "writer %d, play %d: %s\n", w, p, e.what());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    // A child counts as failed if it exited with a nonzero status or did not exit normally at all,
    // for example after a signal.
    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0) << "writers that met an error";

    SqliteStore store = SqliteStore::for_reading(temp.path);
    // Fifty writers times twenty plays gives 1000 plays, from 50 distinct player names, with 4
    // answers each, so 4000 answer rows.
    EXPECT_EQ(count_of(store, "SELECT count(*) FROM plays"), writers * plays_each);
    EXPECT_EQ(count_of(store, "SELECT count(DISTINCT player) FROM plays"), writers);
    EXPECT_EQ(count_of(store, "SELECT count(*) FROM answers"), writers * plays_each * 4);
    EXPECT_EQ(count_of(store,
                       "SELECT count(*) FROM plays p WHERE asked <> "
                       "(SELECT count(*) FROM answers a WHERE a.play_id = p.id)"),
              0);
}

}  // namespace
