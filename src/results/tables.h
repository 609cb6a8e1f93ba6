// The tables of results as rows of text cells with their columns: one description that
// the Results screen and the command line both show.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/store.h"

namespace results {

struct Column {
    std::string_view heading;
    int width;             // in characters
    bool numeric = false;  // right-aligned
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;  // UTF-8 cells, one per column
};

// File, title, plays, mean score.
Table sets_table(std::span<const SetSummary> sets);
// Player, date, questions, right, score.
Table plays_table(std::span<const PlaySummary> plays);
// Question, asked, missed, right %.
Table questions_table(std::span<const QuestionSummary> questions);
// A play's questions: question, what was answered, right or wrong.
Table answers_table(std::span<const AnswerRow> answers);
// Questions asked in many plays: player, date, question, what was answered, right or wrong.
Table asked_table(std::span<const AnswerRow> answers);

// The local date and time of the player when a play started: "2024-09-02 10:15".
std::string local_time_text(std::int64_t utc_ms, int utc_offset_minutes);
// A score: "67%".
std::string percent_text(int percent);

// The bands of the score chart, index 0 to 9: " 0-19%", "20-29%", ..., "90-99%", "  100%".
std::string band_label(int band);

}  // namespace results
