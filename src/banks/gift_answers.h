// The answers of a GIFT question, the part between its { and }: which kind of question
// they make and what they become in a set.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "banks/bank.h"
#include "banks/gift_syntax.h"

namespace banks::gift {

// Reads the answers between the braces into q: its kind, its answers or pairs, its review
// text (general feedback, then the feedback of each answer kept) and what had to change.
// Returns why the question is left out, when it is.
//
//   {=right ~wrong}  {T} {FALSE}  {=one =other}  {#1822}  {=Canada -> Ottawa}
std::optional<std::string> read_answers(std::string_view answers, Markup markup, BankQuestion& q);

}  // namespace banks::gift
