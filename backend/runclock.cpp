/*
 * Counts a run's time from moments the caller passes in, adding up finished pauses in pausedFor.
 */
#include "runclock.h"

#include <algorithm>
#include <chrono>

void RunClock::start(qint64 at)
{
    startedAt = at;
    pausedAt = -1;
    pausedFor = 0;
}

void RunClock::pause(qint64 at)
{
    // A second pause keeps the first one's start.
    if (pausedAt < 0)
        pausedAt = at;
}

void RunClock::goOn(qint64 at)
{
    if (pausedAt < 0)
        return;
    pausedFor += std::max<qint64>(at - pausedAt, 0);
    pausedAt = -1;
}

qint64 RunClock::elapsed(qint64 at) const
{
    // While paused the time stands where the pause began.
    const qint64 end = pausedAt >= 0 ? pausedAt : at;
    // Started at 1000, paused from 3000 to 5000, asked at 6000: 6000 - 1000 - 2000 = 3000.
    return std::max<qint64>(end - startedAt - pausedFor, 0);
}

qint64 RunClock::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
