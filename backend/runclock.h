#pragma once

#include <QtGlobal>

// A run's working time: the time since it started with its pauses left out,
// so that a rate worked out from it (and the time left) is the tool's own.
// Times are milliseconds of a monotonic clock; now() reads it.
class RunClock
{
public:
    void start(qint64 at);
    void pause(qint64 at);
    void goOn(qint64 at);
    qint64 elapsed(qint64 at) const;
    bool isPaused() const { return pausedAt >= 0; }

    static qint64 now();

private:
    qint64 startedAt = 0;
    qint64 pausedAt = -1;
    qint64 pausedFor = 0;
};
