#include "results/sqlite.h"

#include <sqlite3.h>

#include <limits>

namespace results {

namespace {

// What a failure means to the user, in words that follow the database's name.
std::string reason_of(int code) {
    switch (code) {
        case SQLITE_CANTOPEN_SYMLINK: return "is a link, and results are not kept through links";
        default: break;
    }
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "is busy: another program holds it";
        case SQLITE_NOTADB: return "is not a results database";
        case SQLITE_CORRUPT: return "is damaged";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return "cannot be written";
        case SQLITE_CANTOPEN: return "cannot be opened";
        case SQLITE_FULL: return "cannot grow: the disk is full";
        case SQLITE_IOERR: return "cannot be read or written";
        case SQLITE_NOMEM: return "needs more memory than there is";
        default: return std::string("failed: ") + sqlite3_errstr(code);
    }
}

int open_flags(const OpenOptions& options) {
    int flags = options.read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (options.create && !options.read_only) flags |= SQLITE_OPEN_CREATE;
    if (!options.follow_links) flags |= SQLITE_OPEN_NOFOLLOW;
    // One connection per thread: SQLite's own locking between threads is not needed.
    return flags | SQLITE_OPEN_NOMUTEX;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const OpenOptions& options) {
    const std::string name = file.filename().string();
    const int opened = sqlite3_open_v2(file.c_str(), &db_, open_flags(options), nullptr);
    if (opened != SQLITE_OK) {
        const int code = db_ != nullptr ? sqlite3_extended_errcode(db_) : opened;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError(name + " " + reason_of(code), code);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busy_timeout_ms);
    // A database anybody could have made: its schema may not call functions with side
    // effects, and no statement may write to it in ways that corrupt it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // The write-ahead log and its index stay when the last connection closes, so that
    // a user who may only read the database (not make files beside it) can still read it.
    int persist = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

Database::Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }

Database::~Database() { sqlite3_close_v2(db_); }

std::string Database::file_name() const {
    const char* file = sqlite3_db_filename(db_, "main");
    return file != nullptr && *file != 0 ? std::filesystem::path(file).filename().string() : "database";
}

void Database::fail(int code) const { throw DatabaseError(file_name() + " " + reason_of(code), code); }

void Database::execute(std::string_view sql) {
    std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_extended_errcode(db_));
}

std::int64_t Database::last_insert_id() const { return sqlite3_last_insert_rowid(db_); }

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) db_.fail(SQLITE_TOOBIG);
    if (sqlite3_prepare_v2(db_.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        db_.fail(sqlite3_extended_errcode(db_.handle()));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) db_.fail(sqlite3_extended_errcode(db_.handle()));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) db_.fail(SQLITE_TOOBIG);
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        db_.fail(sqlite3_extended_errcode(db_.handle()));
    return *this;
}

Statement& Statement::bind_or_null(int index, std::string_view text) {
    return text.empty() ? bind_null(index) : bind(index, text);
}

Statement& Statement::bind_or_null(int index, std::int64_t value) {
    return value == 0 ? bind_null(index) : bind(index, value);
}

Statement& Statement::bind_null(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) db_.fail(sqlite3_extended_errcode(db_.handle()));
    return *this;
}

bool Statement::step() {
    const int stepped = sqlite3_step(statement_);
    if (stepped == SQLITE_ROW) return true;
    if (stepped == SQLITE_DONE) return false;
    db_.fail(sqlite3_extended_errcode(db_.handle()));
}

void Statement::run() {
    while (step()) {}
    sqlite3_reset(statement_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

int Statement::whole(int column) const {
    const std::int64_t value = integer(column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

std::string Statement::text(int column) const {
    const auto* first = sqlite3_column_text(statement_, column);
    if (first == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(first),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!open_) return;
    // Nothing of the transaction stays; a rollback that fails leaves it to SQLite, which
    // undoes an unfinished transaction when the connection closes.
    sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.execute("COMMIT");
    open_ = false;
}

}  // namespace results
