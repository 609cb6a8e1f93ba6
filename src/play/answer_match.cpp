/*
 * A typed answer is right when, blanks removed and capitalised, it contains a stored fragment: "
 * the eiffel tower" becomes "THEEIFFELTOWER" and matches "EIFFEL".
 */
#include "play/answer_match.h"

#include <algorithm>

#include "text/text.h"

namespace play {

bool answer_matches(std::span<const std::string> matches, std::string_view answer) {
    std::string typed = text::remove_blanks(answer);
    text::upper_case_letters(typed);
    return std::any_of(matches.begin(), matches.end(), [&](const std::string& stored) {
        const std::string match = text::remove_blanks(stored);
        return !match.empty() && typed.find(match) != std::string::npos;
    });
}

}  // namespace play
