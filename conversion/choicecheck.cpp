/*
 * Judges the user's choices and turns them into what a conversion is given, keeping no state
 * between calls. Each check looks the codec labels up in ChoiceTable and answers with a translated
 * sentence, where an empty string means that nothing stands in the way. The same reason methods
 * that word a refusal also decide in choices() whether a quality or picture height is passed on at
 * all. limitProblem() builds its trial conversion through request(), so its estimate rests on the
 * choices a real run would get.
 */
#include "choicecheck.h"

#include "choicetable.h"
#include "mediadescription.h"
#include "sizeestimate.h"
#include "toolarguments.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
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
    // One stream with levels is enough: H.264 beside FLAC passes, since the quality then acts on
    // the video alone.
    if (!video.levels.isEmpty() || !audio.levels.isEmpty())
        return QString();
    if (!video.encodes && !audio.encodes)
        return tr("Nothing is encoded: Same as source copies as it is.");
    QStringList without;
    // At least one codec encodes here, and only those are named: GIF with copied audio gives "GIF"
    // alone.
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
    // The row that leaves the video out has "-vn" as its first option; a copying row has "-c:v"
    // there.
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
        // An unknown quality name reads as Standard, so it is never reported here.
        if (ChoiceTable::quality(input.quality) != ChoiceTable::Quality::Standard &&
            !qualityReason(input.videoLabel, input.audioLabel).isEmpty())
            return qualityReason(input.videoLabel, input.audioLabel);
    }
    return QString();
}

qint64 ChoiceCheck::limitBytes(const QString &megabytes)
{
    const QString text = megabytes.trimmed();
    if (text.isEmpty())
        return -1;
    // Six digits at most on either side keep the sum below 10^12 bytes, far from overflowing.
    // "25." passes too, as the decimals may be empty.
    static const QRegularExpression size(QStringLiteral(R"(^(\d{1,6})(?:[.,](\d{0,6}))?$)"));
    const QRegularExpressionMatch m = size.match(text);
    if (!m.hasMatch())
        return -2;
    const qint64 whole = m.captured(1).toLongLong();
    // Padding to six digits turns the decimals into bytes: "8.5" gives "500000", so 8,000,000 +
    // 500,000.
    const qint64 fraction = (m.captured(2) + QStringLiteral("000000")).left(6).toLongLong();
    const qint64 bytes = whole * 1'000'000 + fraction;
    // A zero such as "0.0" fits the pattern but is no usable limit.
    return bytes > 0 ? bytes : -2;
}

QString ChoiceCheck::megabytesUp(qint64 bytes)
{
    // Rounded down, the limit named could itself be too small. 8,410,000 bytes give 85 tenths,
    // "8.5 MB"; 8,000,000 give 80, shown without a decimal.
    const qint64 tenths = (bytes + 99'999) / 100'000;
    return tr("%1 MB").arg(QLocale().toString(double(tenths) / 10.0, 'f', tenths % 10 ? 1 : 0));
}

QString ChoiceCheck::fileProblem(const ChoiceInput &input, const MediaDescription &description,
                                 const QString &container)
{
    const QString part =
        problem(input, true, description.readable ? description.durationMsecs : -1);
    return part.isEmpty() ? limitProblem(input, description, container) : part;
}

QString ChoiceCheck::limitProblem(const ChoiceInput &input, const MediaDescription &description,
                                  const QString &container)
{
    if (ChoiceTable::quality(input.quality) != ChoiceTable::Quality::SizeLimit)
        return QString();
    const qint64 limit = limitBytes(input.sizeLimit);
    // Catches both the empty text (-1) and the malformed one (-2).
    if (limit < 0)
        return tr("Write the size limit in MB, such as 25 or 8.5.");
    const ChoiceTable::Choice &video = ChoiceTable::codec(Kind::Video, input.videoLabel);
    const ChoiceTable::Choice &audio = ChoiceTable::codec(Kind::Audio, input.audioLabel);
    // ProRes encodes but has no limit passes, so it is named; copied or omitted video gets the
    // advice to choose a codec.
    if (!ChoiceTable::holdsLimit(video))
        return video.encodes ? tr("%1 cannot be held to a size.").arg(video.label)
                             : tr("A size limit needs the video encoded: choose a video codec.");
    if (!ChoiceTable::holdsLimit(audio))
        return tr("%1 cannot be held to a size.").arg(audio.label);
    // The checks above need no description, so they also work before the source is read; those
    // below depend on it.
    if (!description.readable)
        return QString();
    const QList<MediaStream> videos = description.videoStreams();
    // Cover art is listed as a video stream but does not count; an empty list ends here as well.
    if (std::none_of(videos.cbegin(), videos.cend(),
                     [](const MediaStream &s) { return !s.attachedPicture; }))
        return tr("The source has no video to hold to a size.");
    // Only the container of the destination counts.
    const ConversionRequest request =
        ChoiceCheck::request(input, QString(), QStringLiteral("limit") + container, description);
    if (request.choices.partMsecs(description.durationMsecs) <= 0)
        return tr("The source's length is unknown, so it cannot be held to a size.");
    const SizeLimit::VideoRate rate = SizeLimit::videoRate(request);
    // Must come before fits(): a negative value means no smallest limit is known, so there is none
    // to quote.
    if (rate.smallestLimitBytes < 0)
        return tr("The audio's size is not known before converting: choose an audio codec.");
    if (!rate.fits())
        return tr("Too small for this file: at least %1.")
            .arg(megabytesUp(rate.smallestLimitBytes));
    return QString();
}

QString ChoiceCheck::note(const ChoiceInput &input, bool described, qint64 sourceMsecs)
{
    return described ? PartTimes::note(input.from, input.to, sourceMsecs) : QString();
}

QString ChoiceCheck::keyframeNote(qint64 keyframeMsecs, bool damaged)
{
    if (damaged)
        return tr("The copy starts at %1 with damaged pictures. Choose a video codec.")
            .arg(PartTimes::shown(keyframeMsecs));
    return tr("The part starts at %1, the nearest keyframe.").arg(PartTimes::shown(keyframeMsecs));
}

OutputChoices ChoiceCheck::choices(const ChoiceInput &input)
{
    OutputChoices result;
    if (qualityReason(input.videoLabel, input.audioLabel).isEmpty())
        result.quality = ChoiceTable::quality(input.quality);
    if (pictureReason(input.videoLabel).isEmpty())
        result.pictureHeight = qMax(PictureSizes::height(input.picture), 0);
    // Any negative result of parsing becomes -1, the one value for a time that is not set.
    result.fromMsecs = qMax<qint64>(PartTimes::parse(input.from), -1);
    result.toMsecs = qMax<qint64>(PartTimes::parse(input.to), -1);
    // Starting at zero is the same as having no start time.
    if (result.fromMsecs == 0)
        result.fromMsecs = -1;
    // Tests the quality that took effect, not the one typed; a limit that cannot be read becomes
    // 0.
    if (result.quality == ChoiceTable::Quality::SizeLimit)
        result.sizeLimitBytes = qMax<qint64>(limitBytes(input.sizeLimit), 0);
    return result;
}

ConversionRequest ChoiceCheck::request(const ChoiceInput &input, const QString &source,
                                       const QString &destination,
                                       const MediaDescription &description)
{
    return {source, destination, input.videoLabel, input.audioLabel, description, choices(input)};
}
