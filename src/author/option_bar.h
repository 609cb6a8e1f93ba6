// The option bars of the editors are the players' option bars (play/option_bar.h); the
// players sit below the editors, so the bar lives with them.
#pragma once
#include "play/option_bar.h"

namespace author {

using play::OptionBar;
using play::OptionItem;
using play::run_option_bar;

}  // namespace author
