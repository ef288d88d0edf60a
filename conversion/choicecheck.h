#pragma once

#include "outputchoices.h"

#include <QCoreApplication>
#include <QString>

// The form's choices as the user gives them: labels as the lists name them
// (untranslated) and the part's times as typed.
struct ChoiceInput
{
    QString videoLabel = QStringLiteral("Same as source");
    QString audioLabel = QStringLiteral("Same as source");
    QString quality = QStringLiteral("Standard");
    QString picture = QStringLiteral("Same as source");
    QString from;
    QString to;
    // With the size limit quality: the most the file may weigh, in MB as
    // typed ("25", "8.5").
    QString sizeLimit = QString();
};

struct ConversionRequest;
struct MediaDescription;

// Whether the choices can be carried out, in the words the window shows
// beside them and the command line prints: one place for both.
class ChoiceCheck
{
    Q_DECLARE_TR_FUNCTIONS(ChoiceCheck)

public:
    // Why the quality cannot be chosen with these codecs; empty when it can.
    static QString qualityReason(const QString &videoLabel, const QString &audioLabel);
    // Why the picture size cannot be chosen with this video codec; empty when it can.
    static QString pictureReason(const QString &videoLabel);

    // What stands in the way before Start; empty when nothing does. The
    // source's length (-1 when unknown) counts only once it is described.
    // A quality or picture size that cannot be chosen counts only when
    // asked for (the window disables them instead).
    static QString problem(const ChoiceInput &input, bool described, qint64 sourceMsecs,
                           bool strict = false);
    // What stands in the way of the size limit before Start: a limit that is
    // no size, codecs that cannot be held to one, and, once the source is
    // described (readable), a length that is unknown or a limit too small
    // for it. Empty without the size limit quality.
    static QString limitProblem(const ChoiceInput &input, const MediaDescription &description,
                                const QString &container);
    // Both of the above for one described file of a list: its part, then its limit.
    static QString fileProblem(const ChoiceInput &input, const MediaDescription &description,
                               const QString &container);
    // "25" or "8,5" MB in bytes; -1 for an empty text, -2 for one that is no size.
    static qint64 limitBytes(const QString &megabytes);
    // How the smallest limit that works is said: MB with one decimal, rounded up.
    static QString megabytesUp(qint64 bytes);

    // What the user should know of choices that can be carried out (a To
    // past the end); empty when nothing.
    static QString note(const ChoiceInput &input, bool described, qint64 sourceMsecs);
    // Where a copied part really begins, and whether it begins damaged: a
    // copy cannot mend a keyframe that does not decode alone, an encode can.
    static QString keyframeNote(qint64 keyframeMsecs, bool damaged = false);

    // What the job is given; the quality and picture where they take effect.
    static OutputChoices choices(const ChoiceInput &input);
    // The conversion of source into destination with these choices. The run,
    // the estimates and the checks before Start all take theirs from here, so
    // that none of them judges choices other than the run's.
    static ConversionRequest request(const ChoiceInput &input, const QString &source,
                                     const QString &destination,
                                     const MediaDescription &description);
};
