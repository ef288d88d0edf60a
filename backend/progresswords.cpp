#include "progresswords.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// An estimate from the first moments of a run swings wildly (the tool is
// still opening files and filling buffers); wait for a little of both.
constexpr qint64 minimumElapsedMsecs = 2000;
constexpr qint64 minimumShare = 2; // percent of the duration converted

} // namespace

namespace ProgressWords {

int percentOf(qint64 position, qint64 duration)
{
    return int(std::clamp<qint64>(position * 100 / duration, 0, 100));
}

// Translated as the window's bar, where these words were first said.
QString describe(qint64 position, qint64 duration, qint64 elapsed)
{
    if (duration <= 0)
        return position > 0 ? QCoreApplication::translate("RunStatus", "%1 converted")
                                  .arg(clockText(position / 1000 * 1000))
                            : QString();
    const qint64 share = percentOf(position, duration);
    const QString percentText = QCoreApplication::translate("RunStatus", "%1 %").arg(share);
    if (elapsed < minimumElapsedMsecs || share < minimumShare || position >= duration)
        return percentText;
    // The rest goes at the rate so far.
    const qint64 left = elapsed * (duration - position) / position;
    return QCoreApplication::translate("RunStatus", "%1 · %2 left")
        .arg(percentText, clockText(left));
}

QString clockText(qint64 msecs)
{
    // Whole seconds, rounded up: "0:00 left" only when nothing is left.
    const qint64 seconds = (std::max<qint64>(msecs, 0) + 999) / 1000;
    const qint64 h = seconds / 3600;
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace ProgressWords
