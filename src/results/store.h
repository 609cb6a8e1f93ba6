// The record of plays: what a finished play leaves behind, the summaries read back from
// it, and the narrow interface every kind of storage offers (SQLite now; a school that
// outgrows one machine could put a server database behind the same calls).
//
// Texts are UTF-8. Times are calendar times: milliseconds since 1970-01-01 00:00 UTC,
// with the offset of the player's local time from UTC when the play started.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace results {

// One question asked in a play.
struct Turn {
    int position = 0;           // its number in the set file then, from 1
    std::string question_hash;  // a hash of all its texts: an edited question is a new one
    std::string question;       // its text, for the tables
    bool right = false;
    std::string answered;  // the typed answer, the response chosen, the answer paired
    friend bool operator==(const Turn&, const Turn&) = default;
};

// The set a play was of.
struct SetOfPlay {
    std::string file;  // the set's file name, without a folder
    std::string kind;  // "quiz", "test" or "multiple choice"
    std::string title;
    friend bool operator==(const SetOfPlay&, const SetOfPlay&) = default;
};

// What the tables tell of a play that reached its final comment.
struct Play {
    SetOfPlay set;
    std::string player;
    std::int64_t started_ms = 0;
    int utc_offset_minutes = 0;
    std::int64_t duration_ms = 0;
    int asked = 0;
    int right = 0;
    int percent = 0;
    int band = 0;  // the score comment shown, 0 ("less than 20%") to 9 ("100%")
    friend bool operator==(const Play&, const Play&) = default;
};

// What a play leaves behind: the play and each question it asked.
struct PlayRecord : Play {
    std::vector<Turn> turns;  // in the order asked
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// A recorded play as the tables list it.
struct PlaySummary : Play {
    std::int64_t id = 0;
};

// A set with plays: its kind and title as its latest play had them.
struct SetSummary {
    SetOfPlay set;
    int plays = 0;
    int mean_percent = 0;  // rounded, halves up
    std::int64_t last_started_ms = 0;
};

// A question of a set, over every play that asked it.
struct QuestionSummary {
    std::string question_hash;
    std::string question;
    int position = 0;  // in the latest play that asked it
    int asked = 0;
    int right = 0;
    int missed() const { return asked - right; }
    int percent_right() const;  // rounded, halves up
};

// One question asked, with the play it was asked in.
struct AnswerRow {
    PlaySummary play;
    int turn = 0;  // 1 for the first question asked
    Turn asked;
};

// Which plays a query takes; an empty field (or a play of 0) takes every value.
struct PlayFilter {
    std::string set_file{};
    std::string player{};
    std::int64_t play = 0;  // the id of one play
};

// Counts of plays per score band, index 0 ("less than 20%") to 9 ("100%").
using BandCounts = std::array<int, 10>;
BandCounts band_counts(std::span<const PlaySummary> plays);

// Anything that keeps results from being recorded or read: the text says what, in a few
// words a player can read on the screen's bottom row.
class ResultsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    virtual ~Store() = default;
    // Keeps the play whole, or throws ResultsError having kept nothing of it.
    virtual void record(const PlayRecord& play) = 0;
    // Every set with plays, by file name.
    virtual std::vector<SetSummary> sets() = 0;
    // The plays the filter takes, newest first.
    virtual std::vector<PlaySummary> plays(const PlayFilter& filter) = 0;
    // The questions asked in the plays the filter takes, the most often missed first.
    virtual std::vector<QuestionSummary> questions(const PlayFilter& filter) = 0;
    // Every question asked in the plays the filter takes: newest play first, each play's
    // questions in the order asked.
    virtual std::vector<AnswerRow> answers(const PlayFilter& filter) = 0;
};

// numerator / denominator rounded to the nearest whole number, halves up; 0 when the
// denominator is below 1 or the numerator below 0.
std::int64_t rounded_quotient(std::int64_t numerator, std::int64_t denominator);
// The whole-number percentage of part in whole, halves up.
int rounded_percent(std::int64_t part, std::int64_t whole);

}  // namespace results
