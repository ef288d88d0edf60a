#include "failureexplanation.h"

#include "choicetable.h"
#include "codecsupport.h"
#include "outputparser.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

using Choices = ChoiceTable::Kind;

const QString sameAsSource = QStringLiteral("Same as source");
const QString none = QStringLiteral("None");
// The alert's title, which the tool's account of a run sometimes begins with.
const QString failedTitle = QStringLiteral("Conversion failed");

// How ffmpeg says that a container does not take a codec, across versions.
const char *const refusals[] = {
    "Could not find tag for codec", "codec not currently supported in container",
    "not compatible with",          "is not supported in",
    "support is experimental",      "Unsupported audio codec",
    "Unsupported video codec",      "incorrect codec parameters",
};

// ffmpeg's names of the codecs a source may bring, by kind.
const QRegularExpression audioName(QStringLiteral(
    "\\b(aac|ac3|eac3|flac|opus|vorbis|mp2|mp3|alac|dts|truehd|wmav\\d|amr_nb|pcm_\\w+)\\b"));
const QRegularExpression videoName(QStringLiteral(
    "\\b(h264|hevc|mpeg1video|mpeg2video|mpeg4|msmpeg4v\\d|mjpeg|prores|vp8|vp9|av1|theora|wmv\\d|"
    "flv1|h263|dvvideo|rawvideo)\\b"));

// How much of a file's name a line of the tool shows; 0 for none of it. The
// tool prints the name as given or with its log's "?" for control characters,
// and a line break in the name breaks the line: the line then begins with the
// name's last piece or ends with its first.
qsizetype shownPart(const QString &line, const QString &name)
{
    if (name.isEmpty())
        return 0;
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    for (const QString &printed : {name, OutputParser::printedByLog(name)}) {
        if (line.contains(printed))
            return printed.size();
        const auto firstBreak = std::find_if(printed.cbegin(), printed.cend(), isBreak);
        if (firstBreak == printed.cend())
            continue;
        const auto lastBreak = std::find_if(printed.crbegin(), printed.crend(), isBreak);
        // The line as the user reads it has lost its leading blanks.
        const QString last = printed.mid(printed.crend() - lastBreak).trimmed();
        const QString first = printed.left(firstBreak - printed.cbegin());
        if (!last.isEmpty() && line.startsWith(last))
            return last.size();
        if (!first.isEmpty() && line.endsWith(first))
            return first.size();
    }
    return 0;
}

bool refusesCodec(const QString &text)
{
    for (const char *phrase : refusals) {
        if (text.contains(QLatin1String(phrase)))
            return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    return FailureExplanation::tr("“%1”", "a file or folder named in a sentence").arg(text);
}

QString fileName(const QString &path)
{
    return quoted(QFileInfo(path).fileName());
}

QString folderName(const QString &path)
{
    return quoted(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

// A label as one word: a text view would otherwise break "H.264" after its
// dot or "AC-3" after its dash. The joiner is invisible.
QString unbroken(const QString &label)
{
    QString text = label;
    text.replace(u'.', QStringLiteral(".\u2060"));
    text.replace(u'-', QStringLiteral("-\u2060"));
    return text;
}

bool fitsBoth(const QString &container, const QString &video, const QString &audio)
{
    return CodecSupport::fits(container, video) && CodecSupport::fits(container, audio);
}

// Suggestions come from the window's list, in its order: the first encoder
// the container takes.
QString firstFitting(const QString &container, Choices kind)
{
    for (const ChoiceTable::Choice &row : ChoiceTable::rows()) {
        if (row.kind == kind && row.offered && row.encodes &&
            CodecSupport::fits(container, row.label))
            return row.label;
    }
    return {};
}

bool refusesAll(const QString &container, Choices kind)
{
    return firstFitting(container, kind).isEmpty();
}

} // namespace

FailureExplanation::FailureExplanation(const Run &facts) : run(facts)
{
    const QString suffix = QFileInfo(run.destination).suffix();
    container = suffix.isEmpty() ? QString() : u'.' + suffix.toLower();

    // The alert's title says that it failed; the text never says so again.
    detail = run.message.trimmed();
    if (detail == failedTitle)
        detail.clear();
    else if (detail.startsWith(failedTitle + u'\n'))
        detail = detail.mid(failedTitle.size() + 1).trimmed();
    if (detail.isEmpty() && !run.lastLine.startsWith(failedTitle))
        detail = run.lastLine.trimmed();

    what = classify();
    plain = describe();
    // The job's own plain words; the tool had nothing to say about it.
    if (what == Kind::StreamsLeftOut) {
        plain = detail;
        detail.clear();
    }
}

QString FailureExplanation::text() const
{
    if (plain.isEmpty())
        return detail;
    if (detail.isEmpty())
        return plain;
    return plain + u'\n' + detail;
}

FailureExplanation::Kind FailureExplanation::classify() const
{
    if (run.toolMissing)
        return Kind::ToolMissing;
    if (run.streamsLeftOut)
        return Kind::StreamsLeftOut;
    // The job's own words (VideoFileConverter), with the sizes.
    if (run.message.startsWith(QLatin1String("The file came out at ")))
        return Kind::AboveLimit;

    const QString &t = detail;
    auto says = [&](const char *phrase) { return t.contains(QLatin1String(phrase)); };
    // Which of the two files the line is about; where it shows some of both,
    // the one it shows more of (one name may hold the other).
    const qsizetype sourceShown = shownPart(t, run.source);
    const qsizetype destinationShown = shownPart(t, run.destination);
    const bool aboutSource = sourceShown > 0 && sourceShown > destinationShown;
    const bool aboutDestination = destinationShown > 0 && destinationShown >= sourceShown;

    if (says("No space left on device"))
        return Kind::DiskFull;
    if (aboutDestination) {
        if (says("No such file or directory"))
            return Kind::FolderMissing;
        if (says("Permission denied"))
            return Kind::FolderNotWritable;
        if (says("Read-only file system"))
            return Kind::FolderReadOnly;
    }
    if (aboutSource) {
        if (says("No such file or directory"))
            return Kind::SourceMissing;
        if (says("Permission denied"))
            return Kind::SourceUnreadable;
        // The tool's "SOURCE: reason", as all versions put it in the end.
        if (says("Invalid data found when processing input") ||
            OutputParser::saysNotMedia(t.section(u'\n', 0, 0)))
            return Kind::SourceNotMedia;
    }
    if (says("Invalid output format") || says("output format for"))
        return Kind::UnknownContainer;

    // A source stream the tool found nothing in, whatever the line names.
    if (says(", 0 channels)"))
        return Kind::SourceNotMedia;
    const bool unfit = !fitsBoth(container, run.videoCodec, run.audioCodec);
    const bool noStreams = says("does not contain any stream");
    // A stream the container cannot hold is left out, and may leave nothing.
    if (refusesCodec(t) || (noStreams && unfit))
        return Kind::CodecRefused;
    if (noStreams)
        return Kind::NoStreams;
    if (run.toolCrashed)
        return Kind::ToolCrashed;
    // Whatever else the tool said, a refused pair is the likely cause.
    if (unfit)
        return Kind::CodecRefused;
    return Kind::Other;
}

QString FailureExplanation::describe() const
{
    switch (what) {
    case Kind::CodecRefused:
        return codecSentence();
    case Kind::SourceMissing:
        return tr("The source file %1 was not found. It may have been moved or deleted; "
                  "choose it again.")
            .arg(fileName(run.source));
    case Kind::SourceUnreadable:
        return tr("You may not read the source file %1. Choose a file you may read, or change "
                  "its permissions.")
            .arg(fileName(run.source));
    case Kind::SourceNotMedia:
        return tr("%1 is not a video or sound file that can be converted, or it is damaged. "
                  "Choose another source.")
            .arg(fileName(run.source));
    case Kind::FolderMissing:
        return tr("The folder %1 does not exist. Choose another folder for the converted file.")
            .arg(folderName(run.destination));
    case Kind::FolderNotWritable:
        return tr("You may not write to the folder %1. Choose another folder for the converted "
                  "file.")
            .arg(folderName(run.destination));
    case Kind::FolderReadOnly:
        return tr("The folder %1 is on a read-only disk. Choose another folder for the "
                  "converted file.")
            .arg(folderName(run.destination));
    case Kind::DiskFull:
        return tr("The disk is full: %1 could not be written. Free some space, or choose a "
                  "folder on another disk.")
            .arg(fileName(run.destination));
    case Kind::UnknownContainer:
        if (container.isEmpty())
            return tr("The destination %1 has no extension to tell its format. Choose a "
                      "container from the list, such as .mkv.")
                .arg(fileName(run.destination));
        return tr("The converter does not know the %1 format. Choose a container from the list, "
                  "such as .mkv.")
            .arg(container);
    case Kind::NoStreams:
        return noStreamsSentence();
    case Kind::ToolMissing:
        return tr("The converter, Quillrun, could not be started. Reinstall Ostrevan to put it "
                  "back.");
    case Kind::StreamsLeftOut:
        break;
    case Kind::AboveLimit:
        return tr("%1 came out larger than the size limit, so it was not kept. Choose a larger "
                  "limit or a smaller picture size.")
            .arg(fileName(run.destination));
    case Kind::ToolCrashed:
        return tr("The converter, Quillrun, crashed again and again while converting %1. Try "
                  "once more; if it keeps crashing, the source may be damaged.")
            .arg(fileName(run.source));
    case Kind::Other:
        break;
    }
    if (detail.isEmpty())
        return tr("The converter stopped with an error while converting %1. Its output may say "
                  "why.")
            .arg(fileName(run.source));
    return {};
}

QString FailureExplanation::codecSentence() const
{
    const bool videoUnfit = !CodecSupport::fits(container, run.videoCodec);
    const bool audioUnfit = !CodecSupport::fits(container, run.audioCodec);
    const QString other = otherContainer();

    if (!videoUnfit && !audioUnfit) {
        // The chosen labels fit: the source's own stream, copied, did not.
        bool video = detail.contains(QLatin1String("video codec"), Qt::CaseInsensitive);
        bool audio = detail.contains(QLatin1String("audio codec"), Qt::CaseInsensitive);
        if (!video && !audio) {
            video = videoName.match(detail).hasMatch();
            audio = audioName.match(detail).hasMatch();
        }
        if (video == audio) {
            // Only one of them was copied: that is the one.
            video = run.videoCodec == sameAsSource && run.audioCodec != sameAsSource;
            audio = run.audioCodec == sameAsSource && run.videoCodec != sameAsSource;
        }
        if (video && !audio)
            return tr("The %1 format cannot hold the source's video as it is. Choose a video "
                      "codec, or the %2 container.")
                .arg(container, other);
        if (audio && !video)
            return tr("The %1 format cannot hold the source's audio as it is. Choose an audio "
                      "codec, or the %2 container.")
                .arg(container, other);
        return tr("The %1 format cannot hold the source's streams as they are. Choose other "
                  "codecs, or the %2 container.")
            .arg(container, other);
    }

    QString subject;
    if (videoUnfit && audioUnfit)
        subject = tr("The %1 format cannot hold %2 video or %3 audio.")
                      .arg(container, unbroken(run.videoCodec), unbroken(run.audioCodec));
    else if (videoUnfit)
        subject =
            tr("The %1 format cannot hold %2 video.").arg(container, unbroken(run.videoCodec));
    else
        subject =
            tr("The %1 format cannot hold %2 audio.").arg(container, unbroken(run.audioCodec));

    // A codec the container holds in place of each refused one; with none,
    // leaving that stream out, as long as the other one stays.
    QStringList choices;
    if (videoUnfit) {
        const QString fitting = firstFitting(container, Choices::Video);
        if (!fitting.isEmpty())
            choices << unbroken(fitting);
        else if (run.audioCodec != none)
            choices << tr("None for video");
    }
    if (audioUnfit) {
        const QString fitting = firstFitting(container, Choices::Audio);
        if (!fitting.isEmpty())
            choices << unbroken(fitting);
        else if (run.videoCodec != none)
            choices << tr("None for audio");
    }
    const QString codecs =
        choices.size() == 2 ? tr("%1 and %2").arg(choices.at(0), choices.at(1)) : choices.value(0);

    QString remedy;
    if (!codecs.isEmpty() && !other.isEmpty())
        remedy = tr("Choose %1, or the %2 container.").arg(codecs, other);
    else if (!codecs.isEmpty())
        remedy = tr("Choose %1.").arg(codecs);
    else if (!other.isEmpty())
        remedy = tr("Choose the %1 container.").arg(other);
    return remedy.isEmpty() ? subject : subject + u' ' + remedy;
}

QString FailureExplanation::noStreamsSentence() const
{
    const bool noVideo = run.videoCodec == none;
    const bool noAudio = run.audioCodec == none;
    if (noVideo && noAudio)
        return tr("Video and audio are both set to None, so there is nothing to write. Choose a "
                  "codec for either.");
    // The container takes no stream of the kind that is kept.
    if (noAudio && refusesAll(container, Choices::Video))
        return tr("The %1 format holds no video, and audio is set to None. Choose an audio "
                  "codec, or the %2 container.")
            .arg(container, otherContainer());
    if (noVideo && refusesAll(container, Choices::Audio))
        return tr("The %1 format holds no audio, and video is set to None. Choose a video "
                  "codec, or the %2 container.")
            .arg(container, otherContainer());
    if (noAudio)
        return tr("The source %1 has no video, and audio is set to None. Choose an audio codec.")
            .arg(fileName(run.source));
    if (noVideo)
        return tr("The source %1 has no audio, and video is set to None. Choose a video codec.")
            .arg(fileName(run.source));
    return tr("The source %1 has no video or audio to write to %2. Choose another source.")
        .arg(fileName(run.source), fileName(run.destination));
}

QString FailureExplanation::otherContainer() const
{
    for (const QString &name : ChoiceTable::labels(Choices::Container)) {
        if (name != container && fitsBoth(name, run.videoCodec, run.audioCodec))
            return name;
    }
    return {};
}

QString FailureExplanation::causeIn(const QString &output) const
{
    // Lines as a text view shows them: a carriage return ends one too.
    QString text = output;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');

    // The tool's line as the alert shows it, if it stands in the output as
    // it is; otherwise the first line with the words that tell the cause.
    const QString own = detail.section(u'\n', 0, 0).trimmed();
    if (!own.isEmpty()) {
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (line->contains(own))
                return *line;
        }
    }

    QStringList phrases;
    switch (what) {
    case Kind::DiskFull:
        phrases << QStringLiteral("No space left on device");
        break;
    case Kind::SourceMissing:
    case Kind::FolderMissing:
        phrases << QStringLiteral("No such file or directory");
        break;
    case Kind::SourceUnreadable:
    case Kind::FolderNotWritable:
        phrases << QStringLiteral("Permission denied");
        break;
    case Kind::FolderReadOnly:
        phrases << QStringLiteral("Read-only file system");
        break;
    case Kind::SourceNotMedia:
        // ffmpeg 7 names the source on a line of its own, after the reason.
        phrases << QStringLiteral("Invalid data found when processing input")
                << QStringLiteral("Error opening input: ") << QStringLiteral(", 0 channels)");
        break;
    case Kind::UnknownContainer:
        phrases << QStringLiteral("output format for");
        break;
    case Kind::NoStreams:
        phrases << QStringLiteral("does not contain any stream");
        break;
    case Kind::CodecRefused:
        for (const char *phrase : refusals)
            phrases << QLatin1String(phrase);
        phrases << QStringLiteral("does not contain any stream");
        break;
    case Kind::Other:
    case Kind::ToolMissing:
    case Kind::ToolCrashed:
    case Kind::StreamsLeftOut:
    case Kind::AboveLimit:
        break;
    }
    // The names may hold any words; only the rest of a line counts.
    if (phrases.isEmpty())
        return {};
    for (const QString &line : lines) {
        QString rest = line;
        if (!run.source.isEmpty())
            rest.remove(run.source);
        if (!run.destination.isEmpty())
            rest.remove(run.destination);
        for (const QString &phrase : std::as_const(phrases)) {
            if (rest.contains(phrase))
                return line;
        }
    }
    return {};
}
