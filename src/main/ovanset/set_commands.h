// The commands on a set file or a folder of sets:
//   ovanset export SET [--to gift|aiken|csv] [-o FILE]
//   ovanset show SET
//   ovanset list [DIR]
#pragma once
#include <span>
#include <string_view>

namespace ovanset {

// Writes the set's playable questions as a bank, on standard output or to FILE; tells on
// standard error what the format could not hold.
int run_export(std::span<const std::string_view> args);
// Prints the whole set readably.
int run_show(std::span<const std::string_view> args);
// Prints each set of the folder with its kind, number of questions and title.
int run_list(std::span<const std::string_view> args);

}  // namespace ovanset
