// A thin hold on SQLite's C interface: a connection and prepared statements that close
// themselves, values always bound as parameters, and every failure a ResultsError.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "results/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace results {

// A failure of SQLite: the words for the screen, and SQLite's extended result code.
class DatabaseError : public ResultsError {
public:
    DatabaseError(const std::string& what, int code) : ResultsError(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

struct OpenOptions {
    bool create = false;  // make the file when it is missing
    bool read_only = false;
    bool follow_links = false;  // a database name that is a link is refused unless set
    int busy_timeout_ms = 5000;
};

class Database {
public:
    // Opens the database, hardened against a file that somebody else made: its schema
    // is not trusted to call functions with side effects, and it may not be written
    // to in ways that can corrupt it.
    Database(const std::filesystem::path& file, const OpenOptions& options);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) = delete;
    Database(const Database&) = delete;
    ~Database();

    // Runs SQL that takes no parameters and returns no rows needed (schema, pragmas).
    void execute(std::string_view sql);
    std::int64_t last_insert_id() const;
    // The database file's name, without its folder, for messages.
    std::string file_name() const;
    sqlite3* handle() { return db_; }
    // A failure of the last call on this connection, as a DatabaseError.
    [[noreturn]] void fail(int code) const;

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1, as ?1, ?2 ... in the SQL.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    // Binds NULL for an empty text or a 0, so that "?1 IS NULL OR ..." takes every row.
    Statement& bind_or_null(int index, std::string_view text);
    Statement& bind_or_null(int index, std::int64_t value);
    // Steps once: true while there is a row to read.
    bool step();
    // Runs a statement that returns no rows, and makes it ready to be bound and run again.
    void run();
    // Columns are numbered from 0.
    std::int64_t integer(int column) const;
    int whole(int column) const;
    std::string text(int column) const;

private:
    Statement& bind_null(int index);
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left without commit().
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace results
