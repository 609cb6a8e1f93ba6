// The SQLite store on a temporary database: the schema it makes, plays written and read
// back whole, and the three tables of the Results screen.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "results/schema.h"
#include "results/sqlite_store.h"
#include "results_fixtures.h"

namespace {

using results::PlayFilter;
using results::SqliteStore;
using results_fixtures::play_of;
using results_fixtures::TempDatabase;

// Runs the query and returns the first column of its first row as text, or (no row) when there is
// none.
std::string single_text(results::Database& db, const char* sql) {
    results::Statement row(db, sql);
    return row.step() ? row.text(0) : std::string("(no row)");
}

TEST(SqliteStore, MakesTheSchemaOfTheCurrentVersionInAWalDatabase) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    EXPECT_EQ(results::schema_version(store.database()), results::current_schema_version());
    EXPECT_EQ(single_text(store.database(), "PRAGMA journal_mode"), "wal");
    // Table names are sorted and joined with spaces, so the whole set of tables is compared as one
    // string.
    EXPECT_EQ(single_text(store.database(),
                          "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema "
                          "WHERE type = 'table' ORDER BY name)"),
              "answers plays question_tallies questions");
    // A freshly made store lists no sets.
    EXPECT_TRUE(store.sets().empty());
}

TEST(SqliteStore, APlayReadsBackAsItWasRecorded) {
    TempDatabase temp;
    // Three turns with two right give 2 of 3, rounded to 67 percent, and band 6 - 1 = 5 by the
    // fixture's rule.
    const results::PlayRecord play = play_of("CAPITALS.qiz", "Anna", {true, false, true}, 1'725'264'000'000);
    SqliteStore::for_recording(temp.path).record(play);

    SqliteStore store = SqliteStore::for_reading(temp.path);
    const auto plays = store.plays({});
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].set, play.set);
    EXPECT_EQ(plays[0].player, "Anna");
    EXPECT_EQ(plays[0].started_ms, play.started_ms);
    EXPECT_EQ(plays[0].utc_offset_minutes, 60);
    EXPECT_EQ(plays[0].duration_ms, 90'000);
    EXPECT_EQ(plays[0].asked, 3);
    EXPECT_EQ(plays[0].right, 2);
    EXPECT_EQ(plays[0].percent, 67);
    EXPECT_EQ(plays[0].band, 5);

    const auto answers = store.answers({});
    ASSERT_EQ(answers.size(), 3u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].turn, static_cast<int>(i + 1));
        // Each answer carries its whole turn and the id of the play it belongs to.
        EXPECT_EQ(answers[i].asked, play.turns[i]);
        EXPECT_EQ(answers[i].play.id, plays[0].id);
    }
}

TEST(SqliteStore, TextsOfAnyBytesAreBoundNotSpliced) {
    TempDatabase temp;
    // Quotes, semicolons and comment marks in the set file and player name must be stored and
    // matched exactly as given.
    results::PlayRecord play = play_of("x'); DROP TABLE plays; --.qiz", "O'Brien \"; --", {true}, 5);
    // The answer holds an embedded zero byte, nine bytes in all, which must survive recording and
    // reading intact.
    play.turns[0].answered = std::string("it's\0here", 9);
    SqliteStore store = SqliteStore::for_recording(temp.path);
    store.record(play);
    // Filtering on those same odd strings must find the play, which shows they compare byte for
    // byte.
    const auto answers = store.answers({.set_file = play.set.file, .player = play.player});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].play.set.file, play.set.file);
    EXPECT_EQ(answers[0].play.player, play.player);
    EXPECT_EQ(answers[0].asked.answered, play.turns[0].answered);
}

TEST(SqliteStore, SetsListEachSetOnceWithItsPlaysAndMeanScore) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    store.record(play_of("b.tst", "Anna", {true, true, true}, 10));               // 100
    store.record(play_of("A.qiz", "Anna", {true, false}, 20));                    // 50
    store.record(play_of("A.qiz", "Ben", {true, true, false}, 30));               // 67
    results::PlayRecord retitled = play_of("A.qiz", "Cleo", {false, false}, 40);  // 0
    retitled.set.title = "New title";
    store.record(retitled);

    const auto sets = store.sets();
    // Four plays of two set files give two rows. The retitled play shares A.qiz, so it counts
    // there rather than as a third set.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].set.file, "A.qiz");
    EXPECT_EQ(sets[0].set.title, "New title");  // as its latest play had it
    EXPECT_EQ(sets[0].plays, 3);
    EXPECT_EQ(sets[0].mean_percent, 39);  // (50 + 67 + 0) / 3 = 39.0
    EXPECT_EQ(sets[0].last_started_ms, 40);
    EXPECT_EQ(sets[1].set.file, "b.tst");
    EXPECT_EQ(sets[1].mean_percent, 100);
}

TEST(SqliteStore, PlaysComeNewestFirstAndTheFilterTakesASetAndAPlayer) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    store.record(play_of("A.qiz", "Anna", {true}, 100));
    store.record(play_of("A.qiz", "Ben", {true}, 300));
    store.record(play_of("B.qiz", "Anna", {true}, 200));
    store.record(play_of("A.qiz", "Anna", {false}, 400));

    // Renders each play as player@start, in the order the store returned them.
    const auto players = [](const std::vector<results::PlaySummary>& plays) {
        std::string names;
        for (const auto& p : plays) names += p.player + "@" + std::to_string(p.started_ms) + " ";
        return names;
    };
    // Plays are ordered by start time, newest first, whatever order they were recorded in.
    EXPECT_EQ(players(store.plays({})), "Anna@400 Ben@300 Anna@200 Anna@100 ");
    EXPECT_EQ(players(store.plays({.set_file = "A.qiz"})), "Anna@400 Ben@300 Anna@100 ");
    EXPECT_EQ(players(store.plays({.player = "Anna"})), "Anna@400 Anna@200 Anna@100 ");
    EXPECT_EQ(players(store.plays({.set_file = "A.qiz", .player = "Anna"})), "Anna@400 Anna@100 ");
    // The set filter is case-sensitive: a.qiz matches none of the A.qiz plays.
    EXPECT_TRUE(store.plays({.set_file = "a.qiz"}).empty());
}

TEST(SqliteStore, QuestionsComeMostOftenMissedFirst) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    // Question 1 missed twice of 3, question 2 once of 3, question 3 never, question 4
    // missed once of 1 (100 % wrong, but fewer misses than question 1).
    store.record(play_of("A.qiz", "Anna", {false, true, true, false}, 1));
    store.record(play_of("A.qiz", "Ben", {false, false, true}, 2));
    store.record(play_of("A.qiz", "Cleo", {true, true, true}, 3));
    store.record(play_of("B.qiz", "Cleo", {false, false, false, false}, 4));

    // Only A.qiz turns count. B.qiz asks the same hashes h1 to h4, and its four misses must not be
    // added in.
    const auto questions = store.questions({.set_file = "A.qiz"});
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[0].question, "Question 1");
    EXPECT_EQ(questions[0].missed(), 2);
    EXPECT_EQ(questions[0].percent_right(), 33);
    // Question 4 and question 2 are each missed once. Question 4, right 0 times, comes before
    // question 2, right 2 times of 3, so equal misses are ordered by the fewer right answers.
    EXPECT_EQ(questions[1].question, "Question 4");
    EXPECT_EQ(questions[1].percent_right(), 0);
    EXPECT_EQ(questions[2].question, "Question 2");
    EXPECT_EQ(questions[2].percent_right(), 67);
    EXPECT_EQ(questions[3].question, "Question 3");
    EXPECT_EQ(questions[3].asked, 3);
    EXPECT_EQ(questions[3].percent_right(), 100);
}

TEST(SqliteStore, QuestionsOfOnePlayerOrOnePlayAreCountedFromTheirAnswers) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    store.record(play_of("A.qiz", "Anna", {false, true, true}, 1));
    store.record(play_of("A.qiz", "Anna", {false, false}, 2));
    store.record(play_of("A.qiz", "Ben", {true, true, false}, 3));

    const auto summary = [](const std::vector<results::QuestionSummary>& questions) {
        std::string text;
        for (const auto& q : questions)
            text += q.question + ":" + std::to_string(q.right) + "/" + std::to_string(q.asked) + " ";
        return text;
    };
    // Questions missed as often: the one answered right less often first.
    EXPECT_EQ(summary(store.questions({.set_file = "A.qiz"})), "Question 1:1/3 Question 3:1/2 Question 2:2/3 ");
    EXPECT_EQ(summary(store.questions({.set_file = "A.qiz", .player = "Anna"})),
              "Question 1:0/2 Question 2:1/2 Question 3:1/1 ");
    // Ben's only play is picked by id, so the question counts cover that single play.
    const std::int64_t bens = store.plays({.player = "Ben"}).at(0).id;
    EXPECT_EQ(summary(store.questions({.play = bens})), "Question 3:0/1 Question 1:1/1 Question 2:1/1 ");
}

TEST(SqliteStore, AnEditedQuestionCountsAsANewOne) {
    TempDatabase temp;
    SqliteStore store = SqliteStore::for_recording(temp.path);
    results::PlayRecord before = play_of("A.qiz", "Anna", {false}, 1);
    results::PlayRecord after = play_of("A.qiz", "Ben", {true}, 2);
    // A different hash makes the edited text a separate question, even though it sits at the same
    // position in the same set.
    after.turns[0].question_hash = "edited";
    after.turns[0].question = "Question 1, edited";
    store.record(before);
    store.record(after);
    const auto questions = store.questions({.set_file = "A.qiz"});
    ASSERT_EQ(questions.size(), 2u);
    // The old question, missed once, comes first; the edited one was answered right.
    EXPECT_EQ(questions[0].question, "Question 1");
    EXPECT_EQ(questions[0].asked, 1);
    EXPECT_EQ(questions[1].question, "Question 1, edited");
}

TEST(Results, BandCountsAndRounding) {
    std::vector<results::PlaySummary> plays(4);
    plays[0].band = 0;
    plays[1].band = 9;
    plays[2].band = 9;
    plays[3].band = 42;  // a damaged row counts in the nearest band
    // Bands 9, 9 and the out-of-range 42 all count in band 9, giving 3.
    const results::BandCounts counts = results::band_counts(plays);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[9], 3);
    EXPECT_EQ(results::rounded_percent(1, 3), 33);
    EXPECT_EQ(results::rounded_percent(2, 3), 67);
    // 1 of 8 is 12.5, which rounds up to 13. More right than asked is held at 100, and zero asked
    // gives 0 rather than dividing by zero.
    EXPECT_EQ(results::rounded_percent(1, 8), 13);
    EXPECT_EQ(results::rounded_percent(1, 0), 0);
    EXPECT_EQ(results::rounded_percent(5, 3), 100);
    // This is the sets test's mean: (50 + 67 + 0) = 117 over 3 plays gives 39.
    EXPECT_EQ(results::rounded_quotient(117, 3), 39);
}

}  // namespace
