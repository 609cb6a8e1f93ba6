#include "results/schema.h"

#include <string>

namespace results {

namespace {

// Version 1, the first release's.
//  plays:     one row per play that reached its final comment.
//  questions: the text of each question by the hash of all its texts.
//  answers:   one row per question asked in a play, in the order asked.
//  question_tallies: per set and question, how often it was asked and answered right
//             over every play, and its position in the latest; kept with each play, so
//             that a set's questions are listed without going through all its answers.
constexpr std::string_view version_1 = R"sql(
CREATE TABLE plays (
    id INTEGER PRIMARY KEY,
    set_file TEXT NOT NULL,
    set_kind TEXT NOT NULL,
    set_title TEXT NOT NULL,
    player TEXT NOT NULL,
    started_ms INTEGER NOT NULL,
    utc_offset_minutes INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL,
    asked INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    percent INTEGER NOT NULL,
    band INTEGER NOT NULL
);
CREATE INDEX plays_by_set ON plays (set_file, started_ms);
CREATE TABLE questions (
    hash TEXT PRIMARY KEY,
    text TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE answers (
    play_id INTEGER NOT NULL REFERENCES plays (id),
    turn INTEGER NOT NULL,
    position INTEGER NOT NULL,
    question_hash TEXT NOT NULL REFERENCES questions (hash),
    is_right INTEGER NOT NULL,
    answered TEXT NOT NULL,
    PRIMARY KEY (play_id, turn)
) WITHOUT ROWID;
CREATE TABLE question_tallies (
    set_file TEXT NOT NULL,
    question_hash TEXT NOT NULL REFERENCES questions (hash),
    asked INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    position INTEGER NOT NULL,
    last_started_ms INTEGER NOT NULL,
    PRIMARY KEY (set_file, question_hash)
) WITHOUT ROWID;
)sql";

constexpr SchemaStep steps[] = {{1, version_1}};

}  // namespace

std::span<const SchemaStep> schema_steps() { return steps; }

int current_schema_version() { return steps[std::size(steps) - 1].version; }

int schema_version(Database& db) {
    Statement version(db, "PRAGMA user_version");
    return version.step() ? version.whole(0) : 0;
}

void bring_up_to_date(Database& db, std::span<const SchemaStep> steps_to_take) {
    const int latest = steps_to_take.empty() ? 0 : steps_to_take.back().version;
    const auto refuse_newer = [&](int found) {
        if (found > latest) throw ResultsError(db.file_name() + " was made by a newer version of Ovanter");
    };
    const int found = schema_version(db);
    refuse_newer(found);
    if (found == latest) return;
    Transaction upgrade(db);
    // Another program may have upgraded it between the look and the lock.
    const int locked = schema_version(db);
    refuse_newer(locked);
    for (const SchemaStep& step : steps_to_take)
        if (step.version > locked) db.execute(step.sql);
    // The version is a number of the program's own, not outside input.
    db.execute("PRAGMA user_version = " + std::to_string(latest));
    upgrade.commit();
}

}  // namespace results
