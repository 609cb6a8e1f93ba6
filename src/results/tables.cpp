/*
 * Turns result summaries into Table values of headed, fixed-width columns with text cells, and
 * formats the dates, percentages and band labels those cells and the score chart use. Each table
 * function builds its column list and then adds one row per summary, in the order it is given.
 */
#include "results/tables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace results {

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

Table sets_table(std::span<const SetSummary> sets) {
    // Each column is a heading, a width in characters and whether it is right-aligned; each row
    // pushed must give one cell per column.
    Table table{{{"File", 16}, {"Title", 36}, {"Plays", 7, true}, {"Mean", 6, true}}, {}};
    for (const SetSummary& s : sets)
        table.rows.push_back({s.set.file, s.set.title, number(s.plays), percent_text(s.mean_percent)});
    return table;
}

Table plays_table(std::span<const PlaySummary> plays) {
    Table table{{{"Player", 24}, {"Date", 16}, {"Questions", 9, true}, {"Right", 6, true}, {"Score", 6, true}}, {}};
    for (const PlaySummary& p : plays)
        table.rows.push_back({p.player, local_time_text(p.started_ms, p.utc_offset_minutes), number(p.asked),
                              number(p.right), percent_text(p.percent)});
    return table;
}

Table questions_table(std::span<const QuestionSummary> questions) {
    Table table{{{"Question", 48}, {"Asked", 6, true}, {"Missed", 7, true}, {"Right", 6, true}}, {}};
    for (const QuestionSummary& q : questions)
        table.rows.push_back({q.question, number(q.asked), number(q.missed()), percent_text(q.percent_right())});
    return table;
}

Table answers_table(std::span<const AnswerRow> answers) {
    // The unheaded last column holds "right" or "wrong", which fit its five characters.
    Table table{{{"Question", 36}, {"Answered", 28}, {"", 5}}, {}};
    for (const AnswerRow& a : answers)
        table.rows.push_back({a.asked.question, a.asked.answered, a.asked.right ? "right" : "wrong"});
    return table;
}

Table asked_table(std::span<const AnswerRow> answers) {
    Table table{{{"Player", 16}, {"Date", 16}, {"Question", 24}, {"Answered", 20}, {"", 5}}, {}};
    for (const AnswerRow& a : answers)
        table.rows.push_back({a.play.player, local_time_text(a.play.started_ms, a.play.utc_offset_minutes),
                              a.asked.question, a.asked.answered, a.asked.right ? "right" : "wrong"});
    return table;
}

std::string local_time_text(std::int64_t utc_ms, int utc_offset_minutes) {
    using namespace std::chrono;
    // A damaged record still shows a date: the years 1970 to 9999, offsets within a day.
    constexpr std::int64_t last_ms = 253'402'300'799'000;
    utc_ms = std::clamp<std::int64_t>(utc_ms, 0, last_ms);
    utc_offset_minutes = std::clamp(utc_offset_minutes, -24 * 60, 24 * 60);
    // The offset is added before the day is split off, so the date rolls over with it: utc_ms 0
    // with an offset of -60 gives 1969-12-31 23:00.
    const sys_seconds local{floor<seconds>(milliseconds(utc_ms)) + minutes(utc_offset_minutes)};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    // The day is floored, so what is left is a time of day from 00:00 to 23:59.
    const hh_mm_ss time{local - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()));
    return text;
}

std::string percent_text(int percent) { return std::to_string(percent) + "%"; }

std::string band_label(int band) {
    if (band <= 0) return " 0-19%";
    if (band >= 9) return "  100%";
    // Bands 1 to 8 are ten points wide: band 1 gives 20-29%, band 8 gives 90-99%.
    const int low = (band + 1) * 10;
    return std::to_string(low) + "-" + std::to_string(low + 9) + "%";
}

}  // namespace results
