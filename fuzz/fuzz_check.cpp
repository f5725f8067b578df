/*
 * Prints the failed promise, then aborts so that libFuzzer keeps the input.
 */
#include "fuzz/ini_profile.h"

#include <cstdio>
#include <cstdlib>

namespace vexley::fuzz {

void fail(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

} // namespace vexley::fuzz
