// The results kept in one SQLite database file: WAL journal, so that readers never wait
// for a writer; a busy timeout, so that players finishing at once take turns; one
// transaction per play.
#pragma once
#include <filesystem>

#include "results/sqlite.h"
#include "results/store.h"

namespace results {

class SqliteStore final : public Store {
public:
    // Opens the database for recording, making it (and its schema) when it is missing
    // and upgrading an older one. Throws ResultsError.
    static SqliteStore for_recording(const std::filesystem::path& file, const OpenOptions& options = {.create = true});
    // Opens an existing database for reading; upgrades an older one when it can be
    // written. Throws ResultsError.
    static SqliteStore for_reading(const std::filesystem::path& file, const OpenOptions& options = {});

    void record(const PlayRecord& play) override;
    std::vector<SetSummary> sets() override;
    std::vector<PlaySummary> plays(const PlayFilter& filter) override;
    std::vector<QuestionSummary> questions(const PlayFilter& filter) override;
    std::vector<AnswerRow> answers(const PlayFilter& filter) override;

    // The connection underneath, for tests that look at the file SQLite's way.
    Database& database() { return db_; }

private:
    explicit SqliteStore(Database db) : db_(std::move(db)) {}
    static SqliteStore open_to_read(const std::filesystem::path& file, const OpenOptions& options);
    Database db_;
};

}  // namespace results
