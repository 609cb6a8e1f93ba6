// The Results screen of the utilities menu: the sets with plays recorded where this
// folder's results are kept, each with its number of plays and mean score; for the set
// chosen, its scores as a chart over the score bands and the questions most often
// missed, with every play (newest first, each opening its answers) and every question
// (the most often missed first) a list away.
#pragma once
#include "screen/session.h"

namespace app {

void show_results(screen::Session& session);

}  // namespace app
