#include "choicecheck.h"

#include "choicetable.h"

#include <limits>

namespace {

using ChoiceTable::Kind;

bool encodesPicture(const QString &videoLabel)
{
    return ChoiceTable::codec(Kind::Video, videoLabel).encodes;
}

} // namespace

QString ChoiceCheck::qualityReason(const QString &videoLabel, const QString &audioLabel)
{
    const ChoiceTable::Choice &video = ChoiceTable::codec(Kind::Video, videoLabel);
    const ChoiceTable::Choice &audio = ChoiceTable::codec(Kind::Audio, audioLabel);
    if (!video.levels.isEmpty() || !audio.levels.isEmpty())
        return QString();
    if (!video.encodes && !audio.encodes)
        return tr("Nothing is encoded: Same as source copies as it is.");
    QStringList without;
    for (const ChoiceTable::Choice *codec : {&video, &audio}) {
        if (codec->encodes)
            without << codec->label;
    }
    return tr("%1 has no quality levels.").arg(without.join(QStringLiteral(", ")));
}

QString ChoiceCheck::pictureReason(const QString &videoLabel)
{
    if (encodesPicture(videoLabel))
        return QString();
    if (ChoiceTable::codec(Kind::Video, videoLabel).options.value(0) == u"-vn")
        return tr("No video is written.");
    return tr("Same as source copies the picture as it is: its size cannot change.");
}

QString ChoiceCheck::problem(const ChoiceInput &input, bool described, qint64 sourceMsecs,
                             bool strict)
{
    // Before the source is described only the times themselves are judged.
    const qint64 length = described ? sourceMsecs : std::numeric_limits<qint64>::max();
    const QString part = PartTimes::problem(input.from, input.to, length);
    if (!part.isEmpty())
        return part;
    if (strict) {
        if (PictureSizes::height(input.picture) > 0 && !pictureReason(input.videoLabel).isEmpty())
            return pictureReason(input.videoLabel);
        if (ChoiceTable::quality(input.quality) != ChoiceTable::Quality::Standard &&
            !qualityReason(input.videoLabel, input.audioLabel).isEmpty())
            return qualityReason(input.videoLabel, input.audioLabel);
    }
    return QString();
}

QString ChoiceCheck::note(const ChoiceInput &input, bool described, qint64 sourceMsecs)
{
    return described ? PartTimes::note(input.from, input.to, sourceMsecs) : QString();
}

QString ChoiceCheck::keyframeNote(qint64 keyframeMsecs)
{
    return tr("The part starts at %1, the nearest keyframe.").arg(PartTimes::shown(keyframeMsecs));
}

OutputChoices ChoiceCheck::choices(const ChoiceInput &input)
{
    OutputChoices result;
    if (qualityReason(input.videoLabel, input.audioLabel).isEmpty())
        result.quality = ChoiceTable::quality(input.quality);
    if (pictureReason(input.videoLabel).isEmpty())
        result.pictureHeight = qMax(PictureSizes::height(input.picture), 0);
    result.fromMsecs = qMax<qint64>(PartTimes::parse(input.from), -1);
    result.toMsecs = qMax<qint64>(PartTimes::parse(input.to), -1);
    if (result.fromMsecs == 0)
        result.fromMsecs = -1;
    return result;
}
