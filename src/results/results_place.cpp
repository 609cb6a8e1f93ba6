#include "results/results_place.h"

#include <cerrno>
#include <cstring>

#include <sqlite3.h>

#include "platform/files/entry_checks.h"
#include "results/sqlite_store.h"
#include "text/text.h"

namespace results {

namespace {

constexpr int busy_retry_ms = 10;

std::string without_surrounding_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A named path: relative to the set folder; a folder holds the database under its usual name.
std::filesystem::path named_database(const std::string& setting, const std::filesystem::path& set_folder) {
    std::filesystem::path path = set_folder / setting;
    if (platform::entry_kind(path, true) == platform::EntryKind::other) path /= database_file_name;
    return path;
}

std::optional<Place> place_by_setting(const platform::Environment& environment,
                                      const std::filesystem::path& set_folder) {
    const std::string setting = environment.get("OVANTER_RESULTS").value_or("");
    if (setting.empty()) return std::nullopt;
    // Off records nothing; on is where plays go without the setting.
    if (const std::optional<bool> on = text::on_off_word(setting)) {
        if (*on) return std::nullopt;
        return Place{};
    }
    return Place{Place::Kind::named, named_database(setting, set_folder)};
}

Place in_state_folder(const platform::Environment& environment) {
    const std::filesystem::path folder = state_folder(environment);
    return {Place::Kind::state_folder, folder.empty() ? folder : folder / database_file_name};
}

OpenOptions options_for(const Place& place, bool create) {
    return {.create = create, .follow_links = place.kind == Place::Kind::named};
}

}  // namespace

std::filesystem::path state_folder(const platform::Environment& environment) {
    const std::filesystem::path xdg = environment.get("XDG_STATE_HOME").value_or("");
    if (xdg.is_absolute()) return xdg / "ovanter";
    if (environment.home.empty()) return {};
    return environment.home / ".local" / "state" / "ovanter";
}

Place place_to_record(const platform::Environment& environment, const std::filesystem::path& set_folder) {
    if (auto place = place_by_setting(environment, set_folder)) return *place;
    const std::filesystem::path beside_sets = set_folder / database_file_name;
    // A database there that this user cannot write is the folder's, not this user's:
    // the play goes where this user's own plays go instead of being lost.
    const bool writable =
        platform::entry_kind(beside_sets) == platform::EntryKind::none
            ? platform::can_write_in(set_folder)
            : platform::entry_kind(beside_sets) != platform::EntryKind::regular || platform::can_write(beside_sets);
    if (writable) return {Place::Kind::set_folder, beside_sets};
    return in_state_folder(environment);
}

Place place_to_read(const platform::Environment& environment, const std::filesystem::path& set_folder) {
    if (auto place = place_by_setting(environment, set_folder)) return *place;
    const std::filesystem::path beside_sets = set_folder / database_file_name;
    if (platform::entry_kind(beside_sets) != platform::EntryKind::none) return {Place::Kind::set_folder, beside_sets};
    return in_state_folder(environment);
}

std::string player_name(const platform::Environment& environment) {
    std::string name = without_surrounding_blanks(environment.get("OVANTER_PLAYER").value_or(""));
    if (name.empty()) name = environment.login_name;
    return name.empty() ? "unknown" : name;
}

void record_play(const Place& place, const PlayRecord& play) {
    if (place.kind == Place::Kind::off) return;
    if (place.database.empty()) throw ResultsError("there is no home folder to keep them in");
    if (place.kind == Place::Kind::state_folder && !platform::make_private_folders(place.database.parent_path()))
        throw ResultsError("the folder " + place.database.parent_path().string() +
                           " cannot be made: " + std::strerror(errno));
    // Writers take turns through SQLite's busy timeout; but while a new database is made
    // or its journal switched, SQLite answers "busy" at once rather than risk two
    // connections waiting on each other. Nothing of a play is kept until its commit, so
    // the whole recording is tried again, within the same time.
    const OpenOptions options = options_for(place, true);
    for (int waited_ms = 0;; waited_ms += busy_retry_ms) {
        try {
            SqliteStore::for_recording(place.database, options).record(play);
            return;
        } catch (const DatabaseError& e) {
            const int code = e.code() & 0xff;
            if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || waited_ms >= options.busy_timeout_ms) throw;
            sqlite3_sleep(busy_retry_ms);
        }
    }
}

std::unique_ptr<Store> open_to_read(const Place& place) {
    if (place.kind == Place::Kind::off || place.database.empty()) return nullptr;
    if (platform::entry_kind(place.database, place.kind == Place::Kind::named) == platform::EntryKind::none)
        return nullptr;
    return std::make_unique<SqliteStore>(SqliteStore::for_reading(place.database, options_for(place, false)));
}

}  // namespace results
