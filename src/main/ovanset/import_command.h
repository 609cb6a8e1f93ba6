// ovanset import BANK... [--into DIR] [--name BASE] [--title T] [--author A]
//                        [--from gift|aiken|csv] [--replace]
#pragma once
#include <span>
#include <string_view>

namespace ovanset {

// Reads the banks and writes their questions as sets: a quiz, a test and a
// multiple-choice test named after each bank (or BASE); reports on standard error each
// question left out or changed, then the counts.
int run_import(std::span<const std::string_view> args);

}  // namespace ovanset
