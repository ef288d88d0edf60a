#include "videofileconverter.h"

#include "childprocess.h"
#include "outputfile.h"
#include "outputparser.h"
#include "sizeestimate.h"
#include "streamcheck.h"
#include "toolarguments.h"
#include "toolcontract.h"
#include "toollocations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

// Progress is measured against this while the tool has not told the duration.
constexpr qint64 assumedDurationMsecs = 60 * 60 * 1000;

// The output kept for the user to read; a run that prints more keeps its end.
constexpr qsizetype printedLimit = 4 * 1024 * 1024;

// Encoders keep to an average rate within a few per cent; the first encode
// aims this far below the rate the limit leaves, and one that still comes
// out too large is encoded again this much further below its overshoot.
constexpr double againMargin = 0.05;

// Damage from a seek shows with the first pictures after it; what a part
// says later is in the file itself, and decoding it from the start again would
// only cost the time spent so far.
constexpr qint64 seekDamageMsecs = 30000;

// "26.1 MB": MB are 10^6 bytes; one decimal, so that a file just over its
// limit never reads as the limit itself.
QString sizeFigure(qint64 bytes)
{
    const double mb = double(bytes) / 1e6;
    const QString shown = QString::number(mb, 'f', 1);
    return (shown.endsWith(QLatin1String(".0")) && double(qint64(mb)) == mb ? shown.chopped(2)
                                                                            : shown) +
           QStringLiteral(" MB");
}

// The name a run's output is known by: the file before "-y", or the null output.
QString outputName(const QStringList &args)
{
    return args.constLast() == u"-y" ? args.at(args.size() - 2) : args.constLast();
}

} // namespace

VideoFileConverter::VideoFileConverter(QObject *parent) : QObject(parent), channel(new ChildProcess)
{
    connect(channel, &ChildProcess::dataReceived, this, &VideoFileConverter::handleDataReceived);
    connect(channel, &ChildProcess::programEnded, this, &VideoFileConverter::handleEnd);
    connect(channel, &ChildProcess::started, this, [this] {
        if (async == Async::Continuing) {
            async = Async::Running;
            return;
        }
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
    return start({src, dst, videoCodec, audioCodec, description, choices});
}

bool VideoFileConverter::start(const ConversionRequest &given)
{
    const QStringList args = prepareRun(given);
    if (args.isEmpty()) {
        // Nothing runs; the reason follows as the end of a run would.
        QTimer::singleShot(0, this, &VideoFileConverter::refuseLimit);
        return true;
    }
    for (const QString &tool : {primaryLocation(), fallbackLocation()}) {
        if (channel->start(tool, args)) {
            runningTool = tool;
            return true;
        }
    }
    outputFile.reset();
    parser.reset();
    return false;
}

QStringList VideoFileConverter::prepareRun(const ConversionRequest &given)
{
    const QString &src = given.source;
    const QString &dst = given.destination;
    const MediaDescription &description = given.description;
    const OutputChoices &choices = given.choices;
    dropRun();
    channel->setHeld(false);
    async = Async::Idle;
    if (cancelTimer)
        cancelTimer->stop();
    outputFile = std::make_unique<OutputFile>(dst);
    limited = given;
    limited.destination = outputFile->toolPath();
    runs.clear();
    runIndex = 0;
    encodeCount = 0;
    plannedRuns = 1;
    doneRuns = 0;
    passFolder.reset();
    runningTool.clear();
    stopAsked = false;
    QStringList args;
    if (choices.quality == ChoiceTable::Quality::SizeLimit && choices.sizeLimitBytes > 0) {
        videoRate =
            qint64(double(SizeLimit::videoRate(limited).bitsPerSecond) * SizeLimit::firstAim);
        if (planLimitedRuns()) {
            args = runs.constFirst();
            plannedRuns = int(runs.size());
        }
    } else {
        args = ToolArguments::build(limited);
    }
    // The parser knows the names as the tool was given them.
    parser = std::make_unique<OutputParser>(src, args.isEmpty() ? dst : outputName(args), dst);
    // The tool reports the whole source's duration; a part is measured by its own length.
    if (choices.hasPart())
        parser->setPart(choices.fromMsecs, choices.partMsecs(description.durationMsecs));
    decoder.resetState();
    printed.clear();
    reportedPosition = -1;
    const QString suffix = QFileInfo(dst).suffix();
    request = {suffix.isEmpty() ? QString() : u'.' + suffix, given.videoLabel, given.audioLabel,
               description};
    leftOut = false;
    return args;
}

void VideoFileConverter::setRateOverride(std::function<qint64(int, qint64)> override)
{
    rateOverride = std::move(override);
}

bool VideoFileConverter::planLimitedRuns()
{
    if (rateOverride)
        videoRate = rateOverride(encodeCount + 1, videoRate);
    runs.clear();
    runIndex = 0;
    if (videoRate < SizeLimit::minimumVideoBitRate)
        return false;
    // The passes' statistics never go beside the user's files.
    if (!passFolder) {
        passFolder = std::make_unique<QTemporaryDir>();
        if (!passFolder->isValid())
            return false;
    }
    runs = ToolArguments::limitedRuns(limited, videoRate,
                                      passFolder->filePath(QStringLiteral("pass")));
    return true;
}

void VideoFileConverter::refuseLimit()
{
    if (!outputFile)
        return;
    outputFile.reset();
    // Checked before Start; a rate below any picture still never runs.
    emit aborted(QStringLiteral(
        QT_TRANSLATE_NOOP("ConversionController", "The size limit is too small for this file.")));
}

void VideoFileConverter::continueRuns()
{
    ++runIndex;
    const QStringList &args = runs.at(runIndex);
    parser = std::make_unique<OutputParser>(limited.source, outputName(args),
                                            outputFile->destinationPath());
    if (limited.choices.hasPart())
        parser->setPart(limited.choices.fromMsecs,
                        limited.choices.partMsecs(limited.description.durationMsecs));
    decoder.resetState();
    reportedPosition = -1;
    async = Async::Continuing;
    channel->startAsync(runningTool, args);
}

bool VideoFileConverter::seekGaveDamage() const
{
    return parser->sawDamagedPictures() && limited.choices.fromMsecs > 0 &&
           !limited.decodeFromStart && !stopAsked && async != Async::Cancelling &&
           parser->positionMsecs() < seekDamageMsecs;
}

void VideoFileConverter::decodeFromStart()
{
    ConversionRequest again = limited;
    again.destination = outputFile->destinationPath();
    again.decodeFromStart = true;
    const QString tool = runningTool;
    const bool held = channel->isHeld();
    // Drops the run and what it wrote.
    const QStringList args = prepareRun(again);
    if (args.isEmpty()) {
        QTimer::singleShot(0, this, &VideoFileConverter::refuseLimit);
        return;
    }
    runningTool = tool;
    // A paused list stays paused: the new tool comes up held.
    channel->setHeld(held);
    async = Async::Continuing;
    channel->startAsync(tool, args);
}

void VideoFileConverter::startAsync(const QString &src, const QString &dst,
                                    const QString &videoCodec, const QString &audioCodec,
                                    const MediaDescription &description,
                                    const OutputChoices &choices)
{
    startAsync({src, dst, videoCodec, audioCodec, description, choices});
}

void VideoFileConverter::startAsync(const ConversionRequest &given)
{
    asyncArguments = prepareRun(given);
    if (asyncArguments.isEmpty()) {
        QTimer::singleShot(0, this, &VideoFileConverter::refuseLimit);
        return;
    }
    async = Async::StartingPrimary;
    runningTool = primaryLocation();
    // May report at once, so nothing follows it here.
    channel->startAsync(primaryLocation(), asyncArguments);
}

void VideoFileConverter::handleStartFailed()
{
    if (async == Async::StartingPrimary) {
        async = Async::StartingFallback;
        runningTool = fallbackLocation();
        channel->startAsync(fallbackLocation(), asyncArguments);
        return;
    }
    if (async == Async::Continuing) {
        // The tool that ran a moment ago is gone.
        async = Async::Idle;
        dropRun();
        emit aborted(QStringLiteral("Quillrun not found."));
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
    stopAsked = true;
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

// A size limit's runs each go over the whole length: the position and the
// duration are of all of them, so that progress is one run from 0 to 100.
qint64 VideoFileConverter::positionMsecs() const
{
    if (!parser)
        return 0;
    return std::max<qint64>(parser->positionMsecs(), 0) + doneRuns * parser->durationMsecs();
}

qint64 VideoFileConverter::durationMsecs() const
{
    return parser ? parser->durationMsecs() * plannedRuns : 0;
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
    if (seekGaveDamage()) {
        decodeFromStart();
        return;
    }

    const qint64 position = parser->positionMsecs();
    if (position < 0 || position == reportedPosition)
        return;
    reportedPosition = position;
    const qint64 total =
        parser->durationMsecs() > 0 ? parser->durationMsecs() : assumedDurationMsecs;
    // Audio encoders pad their last frame, so the position may pass the duration.
    const double share = std::clamp(double(position) / double(total), 0.0, 1.0);
    emit progress((doneRuns + share) / plannedRuns);
}

void VideoFileConverter::handleProgramEnded()
{
    if (!outputFile)
        return;
    parser->finish();
    if (runIndex + 1 < runs.size()) {
        // A first pass measured the video; the file is written by the next.
        // libvpx hands out no packets while it measures, which ffmpeg calls empty.
        const bool measured =
            parser->verdict() == OutputParser::Verdict::Completed ||
            (parser->verdict() == OutputParser::Verdict::Failed &&
             parser->message() == QLatin1String("Output file is empty, nothing was encoded"));
        if (measured && !stopAsked) {
            ++doneRuns;
            continueRuns();
            return;
        }
        runs.clear();
    }
    ++encodeCount;
    // The run is over whatever comes next; nothing may judge it twice.
    std::unique_ptr<OutputFile> written = std::move(outputFile);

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
        if (limited.choices.sizeLimitBytes > 0 && !stopAsked) {
            const qint64 bytes = QFileInfo(written->toolPath()).size();
            if (bytes > limited.choices.sizeLimitBytes) {
                outputFile = std::move(written);
                if (checkLimit(bytes, &err))
                    return;
                written = std::move(outputFile);
                break;
            }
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

bool VideoFileConverter::checkLimit(qint64 bytes, QString *err)
{
    const qint64 limit = limited.choices.sizeLimitBytes;
    const qint64 lengthMsecs = limited.choices.partMsecs(limited.description.durationMsecs);
    if (encodeCount < 2 && lengthMsecs > 0) {
        // The video gives up what the file is over, and a margin besides.
        const qint64 overBits = (bytes - limit) * 8 * 1000 / lengthMsecs;
        videoRate = qint64(double(videoRate - overBits) * (1.0 - againMargin));
        if (planLimitedRuns()) {
            doneRuns = plannedRuns;
            plannedRuns += int(runs.size());
            runIndex = -1;
            continueRuns();
            return true;
        }
    }
    // In the tool's language, as its own lines are; FailureExplanation says it plainly.
    *err = QStringLiteral("The file came out at %1, above the limit of %2.")
               .arg(sizeFigure(bytes), sizeFigure(limit));
    return false;
}
