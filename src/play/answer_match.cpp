#include "play/answer_match.h"

#include <algorithm>

#include "screen/text.h"

namespace play {

bool answer_matches(std::span<const std::string> matches, std::string_view answer) {
    std::string typed = screen::remove_blanks(answer);
    screen::upper_case_letters(typed);
    return std::any_of(matches.begin(), matches.end(), [&](const std::string& stored) {
        const std::string match = screen::remove_blanks(stored);
        return !match.empty() && typed.find(match) != std::string::npos;
    });
}

}  // namespace play
