#include "streamcheck.h"

#include "choicetable.h"
#include "codecsupport.h"
#include "sourcesummary.h"
#include "streammapping.h"

#include <QStringList>

namespace {

using Kind = MediaStream::Kind;

const ChoiceTable::Choice &choiceOf(Kind kind, const QString &label)
{
    return ChoiceTable::codec(
        kind == Kind::Video ? ChoiceTable::Kind::Video : ChoiceTable::Kind::Audio, label);
}

bool leavesOut(Kind kind, const QString &label)
{
    return choiceOf(kind, label).options.size() == 1;
}

bool copies(Kind kind, const QString &label)
{
    return choiceOf(kind, label).options.value(1) == u"copy";
}

// Whether the container takes a stream of that kind made with the label.
bool takes(const QString &container, Kind kind, const QString &label, const QString &sourceCodec)
{
    if (!StreamMapping::holdsKind(container, kind))
        return false;
    if (copies(kind, label))
        return sourceCodec.isEmpty() || StreamMapping::copyFits(container, sourceCodec);
    return CodecSupport::fits(container, label);
}

// Whether a codec of that kind that the window offers, other than a copy,
// goes into the container (none goes into an Ogg file, which holds Theora).
bool someEncoderFits(const QString &container, Kind kind)
{
    const auto labels = ChoiceTable::labels(kind == Kind::Video ? ChoiceTable::Kind::Video
                                                                : ChoiceTable::Kind::Audio);
    for (const QString &label : labels) {
        if (!copies(kind, label) && !leavesOut(kind, label) && CodecSupport::fits(container, label))
            return true;
    }
    return false;
}

// The first container of the window's list, other than this one, that takes it.
QString otherContainer(const QString &container, Kind kind, const QString &label,
                       const QString &sourceCodec)
{
    for (const QString &ext : ChoiceTable::labels(ChoiceTable::Kind::Container)) {
        if (ext != container && takes(ext, kind, label, sourceCodec))
            return ext;
    }
    return QStringLiteral(".mkv");
}

} // namespace

QString StreamCheck::leftOutWords(const QString &container, Kind kind, const QString &label,
                                  const QString &sourceCodec)
{
    const bool video = kind == Kind::Video;
    const QString other = otherContainer(container, kind, label, sourceCodec);
    if (!StreamMapping::holdsKind(container, kind))
        return (video ? tr("The %1 holds no video. Choose None for video, or the %2 "
                           "container.")
                      : tr("The %1 holds no audio. Choose None for audio, or the %2 "
                           "container."))
            .arg(container, other);
    // Where no codec of the window's goes in, None is what is left to choose.
    const bool encodable = someEncoderFits(container, kind);
    const bool copyRefused = copies(kind, label) && !sourceCodec.isEmpty() &&
                             !StreamMapping::copyFits(container, sourceCodec);
    if (copyRefused) {
        if (encodable)
            return (video ? tr("The %1 cannot hold the source's %2 video as it is. Choose "
                               "a video codec, or the %3 container.")
                          : tr("The %1 cannot hold the source's %2 audio as it is. Choose "
                               "an audio codec, or the %3 container."))
                .arg(container, SourceSummary::codecName(sourceCodec), other);
        return (video ? tr("The %1 cannot hold the source's %2 video as it is. Choose None "
                           "for video, or the %3 container.")
                      : tr("The %1 cannot hold the source's %2 audio as it is. Choose None "
                           "for audio, or the %3 container."))
            .arg(container, SourceSummary::codecName(sourceCodec), other);
    }
    if (!copies(kind, label) && !CodecSupport::fits(container, label)) {
        if (encodable)
            return (video ? tr("The %1 cannot hold %2 video. Choose another video codec, "
                               "or the %3 container.")
                          : tr("The %1 cannot hold %2 audio. Choose another audio codec, "
                               "or the %3 container."))
                .arg(container, label, other);
        return (video ? tr("The %1 cannot hold %2 video. Choose None for video, or the %3 "
                           "container.")
                      : tr("The %1 cannot hold %2 audio. Choose None for audio, or the %3 "
                           "container."))
            .arg(container, label, other);
    }
    return video ? tr("The converted file lacked the source's video. Choose another "
                      "video codec or container.")
                 : tr("The converted file lacked the source's audio. Choose another "
                      "audio codec or container.");
}

QString StreamCheck::beforeRun(const MediaDescription &source, const QString &container,
                               const QString &videoLabel, const QString &audioLabel)
{
    const QString ext = container.toLower();
    const StreamPlan plan = StreamMapping::plan(source, ext, videoLabel, audioLabel);
    // Without a description or with a container the tables do not know, the
    // tool picks the streams: the run itself tells.
    if (plan.maps.isEmpty())
        return {};
    QStringList words;
    for (const Kind kind : {Kind::Video, Kind::Audio}) {
        const QString &label = kind == Kind::Video ? videoLabel : audioLabel;
        const QList<MediaStream> streams =
            kind == Kind::Video ? source.videoStreams() : source.streamsOf(Kind::Audio);
        if (streams.isEmpty() || leavesOut(kind, label))
            continue;
        bool planned = false;
        for (const MediaStream &s : streams)
            planned = planned || plan.keptStreams.contains(s.index);
        const QString codec = streams.first().codec;
        if (!planned || !takes(ext, kind, label, codec))
            words << leftOutWords(ext, kind, label, codec);
    }
    return words.join(u' ');
}

QString StreamCheck::afterRun(const OutputParser::Listing &input,
                              const OutputParser::Listing &written, const MediaDescription &source,
                              const QString &container, const QString &videoLabel,
                              const QString &audioLabel)
{
    const QString ext = container.toLower();
    // The run's own listing of its input says what the source held then.
    const bool listed = input.video + input.covers + input.audio + input.subtitles > 0;
    const QList<MediaStream> videos = source.videoStreams();
    const QList<MediaStream> audios = source.streamsOf(Kind::Audio);
    QStringList words;
    if (!leavesOut(Kind::Video, videoLabel) && written.video == 0 &&
        (listed ? input.video > 0 : !videos.isEmpty()))
        words << leftOutWords(ext, Kind::Video, videoLabel,
                              listed ? input.videoCodec : videos.first().codec);
    if (!leavesOut(Kind::Audio, audioLabel) && written.audio == 0 &&
        (listed ? input.audio > 0 : !audios.isEmpty()))
        words << leftOutWords(ext, Kind::Audio, audioLabel,
                              listed ? input.audioCodec : audios.first().codec);
    if (!words.isEmpty())
        return words.join(u' ');

    // Every track the plan kept.
    const StreamPlan plan = StreamMapping::plan(source, ext, videoLabel, audioLabel);
    int pictures = 0;
    int sounds = 0;
    int subtitles = 0;
    for (const MediaStream &s : source.streams) {
        if (!plan.keptStreams.contains(s.index))
            continue;
        pictures += s.kind == Kind::Video;
        sounds += s.kind == Kind::Audio;
        subtitles += s.kind == Kind::Subtitle;
    }
    if (written.video + written.covers < pictures || written.audio < sounds ||
        written.subtitles < subtitles)
        return tr("The converted file lacked some of the tracks it was to hold. The tool's output "
                  "may say why.");
    return {};
}
