#pragma once

#include <QString>

// What is said of a running conversion, wherever it is shown: the window's
// bar, a list's row, a terminal.
namespace ProgressWords {

// The share of the duration reached, 0 to 100; the duration is above 0.
int percentOf(qint64 positionMsecs, qint64 durationMsecs);

// "42 % · 1:10 left", "42 %" or "0:42 converted"; empty before anything is known.
QString describe(qint64 positionMsecs, qint64 durationMsecs, qint64 elapsedMsecs);

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(qint64 msecs);

} // namespace ProgressWords
