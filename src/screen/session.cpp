/*
 * Draws random numbers uniformly below n from the session's seeded generator.
 */
#include "screen/session.h"

namespace screen {

int Session::random_below(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

}  // namespace screen
