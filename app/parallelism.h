#pragma once

#include <QString>

// How many rows of a list convert at once.
namespace Parallelism {

// Whether a run with these codec labels keeps more than one core busy.
// Encoding video does: every video encoder offered spreads its work over
// threads. Copying streams and encoding audio take one core each.
bool usesManyCores(const QString &videoCodec, const QString &audioCodec);

// A forced number (above 0) wins; otherwise one at a time while a run uses
// many cores, as many as there are cores while each run uses one. Running
// several multi-threaded encoders at once only makes them take turns.
int runsAtOnce(bool manyCores, int cores, int forced = 0);

// The largest number a setting may force.
inline constexpr int maxRunsAtOnce = 64;

} // namespace Parallelism
