#pragma once

#include "choicetable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the user chose beyond the codecs: how good, how large a picture, and
// which part of the source.
struct OutputChoices
{
    ChoiceTable::Quality quality = ChoiceTable::Quality::Standard;
    // The frame's short side (1080 for 1080p); 0 keeps the source's size.
    int pictureHeight = 0;
    // The part, in the source's time; -1 for its start or its end. With a
    // copy, fromMsecs is the keyframe the part really begins at.
    qint64 fromMsecs = -1;
    qint64 toMsecs = -1;
    // With Quality::SizeLimit: the most the destination may weigh, in bytes.
    qint64 sizeLimitBytes = 0;

    bool hasPart() const { return fromMsecs > 0 || toMsecs >= 0; }
    // How long the part is, given the source's duration (-1 when unknown).
    qint64 partMsecs(qint64 sourceMsecs) const;
};

// The picture sizes offered, largest first after "Same as source".
namespace PictureSizes {

// As the window shows them: "Same as source", "2160p", … "360p".
QStringList labels();
// The short side a label names ("720p" → 720, "720" too); 0 for the source's
// size, -1 for a label that names none.
int height(const QString &label);
QString label(int height);
// The frame a picture of that short side fits in, landscape: 1920×1080 for 1080.
int frameWidth(int height);

} // namespace PictureSizes

// Times of a part of the source, as the user types them and the tool reads them.
class PartTimes
{
    Q_DECLARE_TR_FUNCTIONS(PartTimes)

public:
    // "1:02:03.5", "2:03.5" or "123.5" (a comma works as the decimal point
    // too) in milliseconds; -1 for an empty text, -2 for one that is no time.
    static qint64 parse(const QString &text);
    // "0:41.20" or "1:02:03.50": how the window says a time.
    static QString shown(qint64 msecs);
    // "41.200": how the tool is given one.
    static QString forTool(qint64 msecs);

    // What stands in the way of the part before Start, in the user's words;
    // empty when nothing does. A To past the end is no obstacle (see note()).
    static QString problem(const QString &from, const QString &to, qint64 sourceMsecs);
    // What the user should know of a part that can be cut: a To past the
    // source's end, which then runs to the end.
    static QString note(const QString &from, const QString &to, qint64 sourceMsecs);
};
