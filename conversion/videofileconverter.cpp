#include "videofileconverter.h"

#include "childprocess.h"
#include "outputfile.h"
#include "outputparser.h"
#include "streamcheck.h"
#include "toolarguments.h"
#include "toolcontract.h"
#include "toollocations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// Progress is measured against this while the tool has not told the duration.
constexpr qint64 assumedDurationMsecs = 60 * 60 * 1000;

// The output kept for the user to read; a run that prints more keeps its end.
constexpr qsizetype printedLimit = 4 * 1024 * 1024;

} // namespace

VideoFileConverter::VideoFileConverter(QObject *parent) : QObject(parent), channel(new ChildProcess)
{
    connect(channel, &ChildProcess::dataReceived, this, &VideoFileConverter::handleDataReceived);
    connect(channel, &ChildProcess::programEnded, this, &VideoFileConverter::handleEnd);
    connect(channel, &ChildProcess::started, this, [this] {
        if (async == Async::StartingPrimary || async == Async::StartingFallback) {
            async = Async::Running;
            emit started();
        }
    });
    connect(channel, &ChildProcess::startFailed, this, &VideoFileConverter::handleStartFailed);
}

VideoFileConverter::~VideoFileConverter()
{
    // The tool goes first: it may still be writing the file that goes next.
    delete channel;
    channel = nullptr;
    outputFile.reset();
}

void VideoFileConverter::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
}

QStringList VideoFileConverter::buildArguments(const QString &src, const QString &dst,
                                               const QString &videoCodec, const QString &audioCodec,
                                               const MediaDescription &description,
                                               const OutputChoices &choices)
{
    return ToolArguments::build({src, dst, videoCodec, audioCodec, description, choices});
}

QString VideoFileConverter::primaryLocation() const
{
    return ToolLocations::candidates(primaryTool, fallbackTool).at(0);
}

QString VideoFileConverter::fallbackLocation() const
{
    return ToolLocations::candidates(primaryTool, fallbackTool).at(1);
}

bool VideoFileConverter::start(const QString &src, const QString &dst, const QString &videoCodec,
                               const QString &audioCodec, const MediaDescription &description,
                               const OutputChoices &choices)
{
    const QStringList args = prepareRun(src, dst, videoCodec, audioCodec, description, choices);
    if (channel->start(primaryLocation(), args) || channel->start(fallbackLocation(), args))
        return true;
    outputFile.reset();
    parser.reset();
    return false;
}

QStringList VideoFileConverter::prepareRun(const QString &src, const QString &dst,
                                           const QString &videoCodec, const QString &audioCodec,
                                           const MediaDescription &description,
                                           const OutputChoices &choices)
{
    dropRun();
    channel->setHeld(false);
    async = Async::Idle;
    if (cancelTimer)
        cancelTimer->stop();
    outputFile = std::make_unique<OutputFile>(dst);
    const QStringList args =
        buildArguments(src, outputFile->toolPath(), videoCodec, audioCodec, description, choices);
    // The parser knows the names as the tool was given them.
    parser = std::make_unique<OutputParser>(src, args.at(args.size() - 2), dst);
    // The tool reports the whole source's duration; a part is measured by its own length.
    if (choices.hasPart())
        parser->setPart(choices.fromMsecs, choices.partMsecs(description.durationMsecs));
    decoder.resetState();
    printed.clear();
    reportedPosition = -1;
    const QString suffix = QFileInfo(dst).suffix();
    request = {suffix.isEmpty() ? QString() : u'.' + suffix, videoCodec, audioCodec, description};
    leftOut = false;
    return args;
}

void VideoFileConverter::startAsync(const QString &src, const QString &dst,
                                    const QString &videoCodec, const QString &audioCodec,
                                    const MediaDescription &description,
                                    const OutputChoices &choices)
{
    asyncArguments = prepareRun(src, dst, videoCodec, audioCodec, description, choices);
    async = Async::StartingPrimary;
    // May report at once, so nothing follows it here.
    channel->startAsync(primaryLocation(), asyncArguments);
}

void VideoFileConverter::handleStartFailed()
{
    if (async == Async::StartingPrimary) {
        async = Async::StartingFallback;
        channel->startAsync(fallbackLocation(), asyncArguments);
        return;
    }
    if (async != Async::StartingFallback)
        return;
    async = Async::Idle;
    dropRun();
    parser.reset();
    emit startFailed();
}

void VideoFileConverter::cancel(int msecs)
{
    if (async == Async::Cancelling)
        return;
    if (async != Async::Running) {
        // Nothing is up yet (or any more) to ask.
        async = Async::Cancelling;
        endCancel();
        return;
    }
    async = Async::Cancelling;
    channel->setHeld(false);
    channel->writeChar(QLatin1Char(ToolContract::quitKey));
    if (!cancelTimer) {
        cancelTimer = new QTimer(this);
        cancelTimer->setSingleShot(true);
        // A coarse timer may fire early; the tool gets its whole time to quit.
        cancelTimer->setTimerType(Qt::PreciseTimer);
        connect(cancelTimer, &QTimer::timeout, this, &VideoFileConverter::endCancel);
    }
    cancelTimer->start(msecs);
}

void VideoFileConverter::endCancel()
{
    if (async != Async::Cancelling)
        return;
    if (cancelTimer)
        cancelTimer->stop();
    async = Async::Idle;
    dropRun();
    emit cancelled();
}

void VideoFileConverter::handleEnd()
{
    if (async == Async::Cancelling) {
        endCancel();
        return;
    }
    async = Async::Idle;
    handleProgramEnded();
}

bool VideoFileConverter::stop(int msecs)
{
    channel->setHeld(false);
    channel->writeChar(QLatin1Char(ToolContract::quitKey));
    return channel->waitForExit(msecs);
}

void VideoFileConverter::kill()
{
    dropRun();
}

void VideoFileConverter::hold(bool held)
{
    channel->setHeld(held);
}

qint64 VideoFileConverter::toolProcessId() const
{
    return channel->processId();
}

qint64 VideoFileConverter::positionMsecs() const
{
    return parser ? std::max<qint64>(parser->positionMsecs(), 0) : 0;
}

qint64 VideoFileConverter::durationMsecs() const
{
    return parser ? parser->durationMsecs() : 0;
}

QString VideoFileConverter::lastLine() const
{
    return parser ? parser->lastLine() : QString();
}

bool VideoFileConverter::toolCrashed() const
{
    return channel->endedInCrash();
}

void VideoFileConverter::dropRun()
{
    channel->kill();
    outputFile.reset();
}

void VideoFileConverter::handleDataReceived(QByteArray data)
{
    if (!outputFile)
        return;
    const QString text = decoder.decode(data);
    if (text.isEmpty())
        return;
    printed += text;
    if (printed.size() > printedLimit)
        printed.remove(0, printed.size() - printedLimit / 2);
    parser->feed(text);

    const qint64 position = parser->positionMsecs();
    if (position < 0 || position == reportedPosition)
        return;
    reportedPosition = position;
    const qint64 total =
        parser->durationMsecs() > 0 ? parser->durationMsecs() : assumedDurationMsecs;
    // Audio encoders pad their last frame, so the position may pass the duration.
    emit progress(std::clamp(double(position) / double(total), 0.0, 1.0));
}

void VideoFileConverter::handleProgramEnded()
{
    if (!outputFile)
        return;
    parser->finish();
    // The run is over whatever comes next; nothing may judge it twice.
    const std::unique_ptr<OutputFile> written = std::move(outputFile);

    QString err;
    switch (parser->verdict()) {
    case OutputParser::Verdict::Completed:
        // Whatever the tool said, a file that is not there is no conversion.
        if (!written->holdsOutput()) {
            err = parser->reportedError();
            if (err.isEmpty())
                err = QStringLiteral("Nothing was written to %1").arg(written->destinationPath());
            break;
        }
        // A file without a stream that was asked for is no conversion either.
        err = StreamCheck::afterRun(parser->inputStreams(), parser->outputStreams(),
                                    request.description, request.container, request.videoCodec,
                                    request.audioCodec);
        if (!err.isEmpty()) {
            leftOut = true;
            break;
        }
        if (!written->commit(&err)) {
            err = QStringLiteral("The converted file could not be saved as %1: %2")
                      .arg(written->destinationPath(), err);
            break;
        }
        emit completed();
        return;
    case OutputParser::Verdict::Failed:
        err = parser->message();
        break;
    case OutputParser::Verdict::None:
        err = QStringLiteral(QT_TRANSLATE_NOOP(
            "ConversionController", "Quillrun ended before the conversion was complete."));
        if (const QString last = parser->lastLine(); !last.isEmpty())
            err += u'\n' + last;
        break;
    }
    written->discard();
    emit aborted(err);
}
