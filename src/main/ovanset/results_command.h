// The results of the plays in a folder of sets, as text or CSV:
//   ovanset results [SET] [--csv] [--player NAME] [--questions]
#pragma once
#include <span>
#include <string_view>

namespace ovanset {

// Without SET: every set with plays; with SET: its plays, newest first, its score bands
// and its questions, the most often missed first. --player takes one player's plays;
// --csv writes one row per play, or with --questions one row per question asked.
int run_results(std::span<const std::string_view> args);

}  // namespace ovanset
