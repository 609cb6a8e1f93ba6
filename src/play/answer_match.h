// Marking a typed answer against the accepted fragments of a test question.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace play {

// True when the answer, with its blanks removed and a..z in capitals, contains one of the
// matches as a contiguous run. Each match has its blanks removed but keeps its case, as
// the play file stores it (in capitals already); a match that is empty then never matches.
bool answer_matches(std::span<const std::string> matches, std::string_view answer);

}  // namespace play
