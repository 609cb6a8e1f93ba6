#include "results/sqlite_store.h"

#include <sqlite3.h>

#include "platform/files/entry_checks.h"
#include "results/schema.h"

namespace results {

namespace {

// Only a regular file (or, where links are followed, a link to one) is opened: a pipe or
// a device at the database's name would hang or harm the program.
void require_regular_or_missing(const std::filesystem::path& file, const OpenOptions& options) {
    const platform::EntryKind kind = platform::entry_kind(file, options.follow_links);
    const std::string name = file.filename().string();
    if (kind == platform::EntryKind::link)
        throw ResultsError(name + " is a link, and results are not kept through links");
    if (kind == platform::EntryKind::other) throw ResultsError(name + " is not a regular file");
}

// WAL lets readers go on while a play is written; NORMAL syncs the disk at checkpoints
// rather than at every play, which keeps the database whole on a crash of the program or
// the machine (a play just before a power cut may be lost).
void set_journal(Database& db) {
    db.execute("PRAGMA journal_mode = WAL");
    db.execute("PRAGMA synchronous = NORMAL");
}

constexpr std::string_view play_columns =
    "p.id, p.set_file, p.set_kind, p.set_title, p.player, p.started_ms, p.utc_offset_minutes, p.duration_ms, "
    "p.asked, p.right_answers, p.percent, p.band";
constexpr int play_column_count = 12;

// The filter on plays p: ?1 the set's file, ?2 the player, ?3 the play's id, NULL for any.
constexpr std::string_view play_filter =
    "(?1 IS NULL OR p.set_file = ?1) AND (?2 IS NULL OR p.player = ?2) AND (?3 IS NULL OR p.id = ?3)";

void bind_filter(Statement& statement, const PlayFilter& filter) {
    statement.bind_or_null(1, filter.set_file).bind_or_null(2, filter.player).bind_or_null(3, filter.play);
}

PlaySummary read_play(const Statement& row) {
    PlaySummary play;
    play.id = row.integer(0);
    play.set = {row.text(1), row.text(2), row.text(3)};
    play.player = row.text(4);
    play.started_ms = row.integer(5);
    play.utc_offset_minutes = row.whole(6);
    play.duration_ms = row.integer(7);
    play.asked = row.whole(8);
    play.right = row.whole(9);
    play.percent = row.whole(10);
    play.band = row.whole(11);
    return play;
}

std::string query(std::initializer_list<std::string_view> parts) {
    std::string sql;
    for (const std::string_view part : parts) sql += part;
    return sql;
}

}  // namespace

SqliteStore SqliteStore::for_recording(const std::filesystem::path& file, const OpenOptions& options) {
    require_regular_or_missing(file, options);
    Database db(file, options);
    set_journal(db);
    bring_up_to_date(db, schema_steps());
    return SqliteStore(std::move(db));
}

SqliteStore SqliteStore::for_reading(const std::filesystem::path& file, const OpenOptions& options) {
    require_regular_or_missing(file, options);
    try {
        return open_to_read(file, options);
    } catch (const DatabaseError& e) {
        // A database this user may only read (the class's, made by the teacher) is read
        // without the shared-memory file a writer needs.
        const int code = e.code() & 0xff;
        if (options.read_only || (code != SQLITE_READONLY && code != SQLITE_CANTOPEN && code != SQLITE_PERM)) throw;
        OpenOptions read_only = options;
        read_only.read_only = true;
        return open_to_read(file, read_only);
    }
}

SqliteStore SqliteStore::open_to_read(const std::filesystem::path& file, const OpenOptions& options) {
    Database db(file, options);
    if (schema_version(db) != current_schema_version()) {
        if (options.read_only)
            throw ResultsError(db.file_name() + " is of another version and cannot be upgraded here");
        bring_up_to_date(db, schema_steps());
    }
    return SqliteStore(std::move(db));
}

void SqliteStore::record(const PlayRecord& play) {
    Transaction transaction(db_);
    Statement(db_,
              "INSERT INTO plays (set_file, set_kind, set_title, player, started_ms, utc_offset_minutes, "
              "duration_ms, asked, right_answers, percent, band) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
        .bind(1, play.set.file)
        .bind(2, play.set.kind)
        .bind(3, play.set.title)
        .bind(4, play.player)
        .bind(5, play.started_ms)
        .bind(6, play.utc_offset_minutes)
        .bind(7, play.duration_ms)
        .bind(8, play.asked)
        .bind(9, play.right)
        .bind(10, play.percent)
        .bind(11, play.band)
        .run();
    const std::int64_t id = db_.last_insert_id();
    Statement question(db_, "INSERT OR IGNORE INTO questions (hash, text) VALUES (?1, ?2)");
    Statement answer(db_,
                     "INSERT INTO answers (play_id, turn, position, question_hash, is_right, answered) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Statement tally(db_,
                    "INSERT INTO question_tallies (set_file, question_hash, asked, right_answers, position, "
                    "last_started_ms) VALUES (?1, ?2, 1, ?3, ?4, ?5) "
                    "ON CONFLICT (set_file, question_hash) DO UPDATE SET asked = asked + 1, "
                    "right_answers = right_answers + excluded.right_answers, position = CASE WHEN "
                    "excluded.last_started_ms >= last_started_ms THEN excluded.position ELSE position END, "
                    "last_started_ms = max(last_started_ms, excluded.last_started_ms)");
    std::int64_t turn = 0;
    for (const Turn& asked : play.turns) {
        question.bind(1, asked.question_hash).bind(2, asked.question).run();
        answer.bind(1, id)
            .bind(2, ++turn)
            .bind(3, asked.position)
            .bind(4, asked.question_hash)
            .bind(5, asked.right ? 1 : 0)
            .bind(6, asked.answered)
            .run();
        tally.bind(1, play.set.file)
            .bind(2, asked.question_hash)
            .bind(3, asked.right ? 1 : 0)
            .bind(4, asked.position)
            .bind(5, play.started_ms)
            .run();
    }
    transaction.commit();
}

std::vector<SetSummary> SqliteStore::sets() {
    // The kind and title are those of each set's latest play (SQLite takes the bare
    // columns of an aggregate query from the row that gave max()).
    Statement rows(db_,
                   "SELECT set_file, set_kind, set_title, count(*), sum(percent), max(started_ms) "
                   "FROM plays GROUP BY set_file ORDER BY set_file COLLATE NOCASE, set_file");
    std::vector<SetSummary> sets;
    while (rows.step()) {
        SetSummary set;
        set.set = {rows.text(0), rows.text(1), rows.text(2)};
        set.plays = rows.whole(3);
        set.mean_percent = static_cast<int>(rounded_quotient(rows.integer(4), set.plays));
        set.last_started_ms = rows.integer(5);
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<PlaySummary> SqliteStore::plays(const PlayFilter& filter) {
    Statement rows(db_, query({"SELECT ", play_columns, " FROM plays p WHERE ", play_filter,
                               " ORDER BY p.started_ms DESC, p.id DESC"}));
    bind_filter(rows, filter);
    std::vector<PlaySummary> plays;
    while (rows.step()) plays.push_back(read_play(rows));
    return plays;
}

std::vector<QuestionSummary> SqliteStore::questions(const PlayFilter& filter) {
    // Over every play of a set, the tallies kept with the plays have the counts; over
    // the plays of one player, or one play, they are counted from the answers. A
    // question's position is the one it had in the latest play that asked it.
    const bool every_play = filter.player.empty() && filter.play == 0;
    const std::string counts =
        // (The tallies take the filter's parameters too, all of them bound; ?2 and ?3 are NULL here.)
        every_play ? "SELECT question_hash AS hash, position, asked, right_answers FROM question_tallies "
                     "WHERE ?2 IS NULL AND ?3 IS NULL AND (?1 IS NULL OR set_file = ?1)"
                   : query({"SELECT a.question_hash AS hash, a.position, count(*) AS asked, sum(a.is_right) AS "
                            "right_answers, max(p.started_ms) FROM plays p JOIN answers a ON a.play_id = p.id WHERE ",
                            play_filter, " GROUP BY p.set_file, a.question_hash"});
    Statement rows(db_, query({"SELECT c.hash, q.text, c.position, c.asked, c.right_answers FROM (", counts,
                               ") c JOIN questions q ON q.hash = c.hash "
                               "ORDER BY c.asked - c.right_answers DESC, c.right_answers * 1.0 / c.asked, "
                               "c.position, c.hash"}));
    bind_filter(rows, filter);
    std::vector<QuestionSummary> questions;
    while (rows.step()) {
        QuestionSummary question;
        question.question_hash = rows.text(0);
        question.question = rows.text(1);
        question.position = rows.whole(2);
        question.asked = rows.whole(3);
        question.right = rows.whole(4);
        questions.push_back(std::move(question));
    }
    return questions;
}

std::vector<AnswerRow> SqliteStore::answers(const PlayFilter& filter) {
    Statement rows(db_, query({"SELECT ", play_columns,
                               ", a.turn, a.position, a.question_hash, q.text, a.is_right, a.answered "
                               "FROM plays p JOIN answers a ON a.play_id = p.id "
                               "JOIN questions q ON q.hash = a.question_hash WHERE ",
                               play_filter, " ORDER BY p.started_ms DESC, p.id DESC, a.turn"}));
    bind_filter(rows, filter);
    std::vector<AnswerRow> answers;
    while (rows.step()) {
        AnswerRow row;
        row.play = read_play(rows);
        constexpr int first = play_column_count;
        row.turn = rows.whole(first);
        row.asked = {rows.whole(first + 1), rows.text(first + 2), rows.text(first + 3), rows.integer(first + 4) != 0,
                     rows.text(first + 5)};
        answers.push_back(std::move(row));
    }
    return answers;
}

}  // namespace results
