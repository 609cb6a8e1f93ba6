/*
 * Tests play::answer_matches, which marks an answer correct when, with its blanks dropped and its
 * ASCII letters in capitals, it contains a non-empty stored match that has its own blanks dropped.
 * Lower-case stored matches and matches of blanks alone never match, code-page letters above 0x7F
 * compare unchanged, and any of the nine slots can hold the match. A second test joins this with
 * sets::normalise_match, the published form of a fragment.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "play/answer_match.h"
#include "sets/records.h"
#include "support/case_name.h"

namespace {

struct MatchCase {
    std::string name;
    std::vector<std::string> matches;
    std::string answer;
    bool correct;
};

// Nine slots with two filled; "capital of france" matches the second slot once its blanks are
// gone.
const std::vector<std::string> paris{"PARIS", "CAPITALOFFRANCE", "", "", "", "", "", "", ""};

class AnswerMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatch, MarksTheAnswer) {
    // All three fields come from the same parameter, one row per case.
    EXPECT_EQ(play::answer_matches(GetParam().matches, GetParam().answer), GetParam().correct);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerMatch,
    testing::Values(MatchCase{"lower_case_answer", paris, "paris", true},
                    MatchCase{"comma_and_blank_kept_out_of_the_way", paris, "Paris, France", true},
                    MatchCase{"blanks_inside_the_fragment", paris, "capital of france", true},
                    MatchCase{"fragment_anywhere_in_a_sentence", paris, "I am not sure it is Paris", true},
                    MatchCase{"part_of_a_fragment", paris, "Pari", false}, MatchCase{"empty_answer", paris, "", false},
                    MatchCase{"answer_of_sixty_blanks", paris, std::string(60, ' '), false},
                    MatchCase{"answer_spread_over_blanks", paris, "  p a r i s  ", true},
                    MatchCase{"other_characters_compared_as_they_are", {"1066"}, "In 1066 AD", true},
                    MatchCase{"code_page_letters_keep_their_case", {"CAF\x82"}, "caf\x82", true},
                    MatchCase{"code_page_letters_not_folded", {"CAF\x90"}, "caf\x82", false},
                    MatchCase{"lower_case_match_never_matches", {"paris"}, "paris", false},
                    MatchCase{"blanks_of_a_stored_match_removed", {" PA RIS "}, "paris", true},
                    MatchCase{"match_of_blanks_only_never_matches", {"   "}, "anything", false},
                    MatchCase{"all_matches_empty", {"", "", "", "", "", "", "", "", ""}, "", false},
                    MatchCase{"ninth_match_counts", {"", "", "", "", "", "", "", "", "ROME"}, "rome", true},
                    MatchCase{"no_matches_at_all", {}, "paris", false}),
    testing_support::case_name);

// The editor stores fragments as typed; the published play file holds them without blanks
// and in capitals, the form the player compares.
TEST(AnswerMatch, PublishedFragmentMatchesInsideALongerWord) {
    // normalise_match drops blanks and raises letters, so " res id " becomes "RESID".
    const std::array<std::string, 1> published{sets::normalise_match(" res id ")};
    EXPECT_EQ(published[0], "RESID");
    // "the President" becomes "THEPRESIDENT", which contains RESID; "resin" becomes "RESIN", which
    // does not.
    EXPECT_TRUE(play::answer_matches(published, "the President"));
    EXPECT_TRUE(play::answer_matches(published, "he is a resident"));
    EXPECT_FALSE(play::answer_matches(published, "resin"));
}

}  // namespace
