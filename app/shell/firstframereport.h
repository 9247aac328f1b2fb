#pragma once

#include <chrono>
#include <cstdio>

// The line scripts/bench reads from standard error, printed by the program and by the
// bare window it is measured against: the wall clock, in microseconds since the epoch,
// when a window's first frame was out.
inline void reportFirstFrame()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame at %lld us\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
