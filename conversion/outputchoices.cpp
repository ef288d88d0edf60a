/*
 * Turns picture size labels and typed times into numbers and back into text, and works out how
 * long a chosen part lasts. One table of heights feeds both the labels offered and the check on a
 * label read back, so the two cannot drift apart. Times are whole milliseconds, with negative
 * values as markers. The checks on From and To go through the same parser, and the note about a
 * late To is given only where no problem is found. No function keeps results between calls, so
 * they can be called in any order.
 */
#include "outputchoices.h"

#include <QRegularExpression>

qint64 OutputChoices::partMsecs(qint64 sourceMsecs) const
{
    const qint64 start = qMax<qint64>(fromMsecs, 0);
    qint64 end = sourceMsecs;
    // An end past a known duration is cut to it. With the duration unknown (-1), toMsecs is taken
    // as given: from 2000 to 5000 makes 3000.
    if (toMsecs >= 0 && (end < 0 || toMsecs < end))
        end = toMsecs;
    return end < 0 ? -1 : qMax<qint64>(end - start, 0);
}

namespace PictureSizes {

namespace {
constexpr int heights[] = {2160, 1440, 1080, 720, 480, 360};
}

QStringList labels()
{
    QStringList result{QStringLiteral(QT_TRANSLATE_NOOP("CodecList", "Same as source"))};
    for (const int h : heights)
        result << QStringLiteral("%1p").arg(h);
    return result;
}

int height(const QString &label)
{
    if (label == labels().constFirst() || label == u"source")
        return 0;
    QString digits = label;
    if (digits.endsWith(u'p'))
        digits.chop(1);
    bool ok = false;
    const int h = digits.toInt(&ok);
    for (const int offered : heights) {
        // A number that is not in the table, such as 700, is refused like a word.
        if (ok && h == offered)
            return h;
    }
    return -1;
}

QString label(int height)
{
    return height > 0 ? QStringLiteral("%1p").arg(height) : labels().constFirst();
}

int frameWidth(int height)
{
    // 16:9, the width rounded up to an even number (480p: 854).
    const int width = (height * 16 + 8) / 9;
    return width + width % 2;
}

} // namespace PictureSizes

qint64 PartTimes::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return -1;
    static const QRegularExpression time(
        QStringLiteral(R"(^(?:(?:(\d+):)?(\d{1,2}):)?(\d+)(?:[.,](\d*))?$)"));
    const QRegularExpressionMatch m = time.match(t);
    if (!m.hasMatch())
        return -2;
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    // With minutes given, seconds are those of a clock.
    if (m.capturedLength(2) > 0 && seconds >= 60)
        return -2;
    // Minutes are limited only when hours stand before them: "90:00" is 5400000 ms, while
    // "1:90:00" is refused.
    if (m.capturedLength(1) > 0 && minutes >= 60)
        return -2;
    // Padding before cutting makes the digits thousandths: "5" becomes 500, "1239" becomes 123,
    // and no fraction 000.
    const QString fraction = (m.captured(4) + QStringLiteral("000")).left(3);
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction.toLongLong();
}

QString PartTimes::shown(qint64 msecs)
{
    // Rounding comes before the split so that it carries: 59996 ms is 6000 hundredths, shown as
    // "1:00.00", not "0:60.00".
    const qint64 centis = (msecs + 5) / 10;
    const qint64 seconds = centis / 100;
    const QString secondsPart = QStringLiteral("%1.%2")
                                    .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                                    .arg(centis % 100, 2, 10, QLatin1Char('0'));
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(secondsPart);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(secondsPart);
}

QString PartTimes::forTool(qint64 msecs)
{
    return QStringLiteral("%1.%2").arg(msecs / 1000).arg(msecs % 1000, 3, 10, QLatin1Char('0'));
}

QString PartTimes::problem(const QString &from, const QString &to, qint64 sourceMsecs)
{
    const qint64 start = parse(from);
    const qint64 end = parse(to);
    if (start == -2)
        return tr("\"%1\" is not a time: write it as h:mm:ss, m:ss or seconds.").arg(from);
    if (end == -2)
        return tr("\"%1\" is not a time: write it as h:mm:ss, m:ss or seconds.").arg(to);
    // Only -1 is left as a negative here. Two empty fields mean the whole source, which needs no
    // known length.
    if (start < 0 && end < 0)
        return QString();
    if (start >= 0 && end >= 0 && start >= end)
        return tr("The part ends before it starts: From must come before To.");
    if (sourceMsecs < 0)
        return tr("The source's length is unknown, so no part of it can be cut.");
    if (start >= sourceMsecs)
        return tr("The source is only %1 long: From is past its end.").arg(shown(sourceMsecs));
    return QString();
}

QString PartTimes::note(const QString &from, const QString &to, qint64 sourceMsecs)
{
    const qint64 end = parse(to);
    if (!problem(from, to, sourceMsecs).isEmpty() || end < 0 || sourceMsecs < 0 ||
        end <= sourceMsecs)
        return QString();
    return tr("The source is only %1 long: the part runs to its end.").arg(shown(sourceMsecs));
}
