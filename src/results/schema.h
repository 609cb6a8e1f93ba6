// The results database's schema, kept as the list of steps that build it: each step
// brings a database of the version before it to its own version. A database records the
// version it is at (PRAGMA user_version); opening one brings it up to date, all the
// missing steps in one transaction, so that two programs opening an old database at once
// cannot both upgrade it.
#pragma once
#include <span>
#include <string_view>

#include "results/sqlite.h"

namespace results {

struct SchemaStep {
    int version;           // the version the step brings the database to: 1, 2, ...
    std::string_view sql;  // one or more statements
};

// The steps of the program's schema, in order; the last one's version is the current.
std::span<const SchemaStep> schema_steps();
int current_schema_version();

// The version the database is at; 0 for a new, empty one.
int schema_version(Database& db);

// Brings the database up to the last of the steps. A database of a later version than
// the steps know (made by a newer program) is refused with a ResultsError and left as it is.
void bring_up_to_date(Database& db, std::span<const SchemaStep> steps);

}  // namespace results
