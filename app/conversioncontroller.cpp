#include "conversioncontroller.h"

#include "backend.h"
#include "choicecheck.h"
#include "choicetable.h"
#include "desktopsession.h"
#include "failureexplanation.h"
#include "keyframefinder.h"
#include "outputfile.h"
#include "runstatus.h"
#include "sourcedescriber.h"
#include "videofileconverter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

VideoFileConverter *converterInstance = nullptr;
DesktopSession *desktopSessionInstance = nullptr;
SourceDescriber *sourceDescriberInstance = nullptr;
KeyframeFinder *keyframeFinderInstance = nullptr;

namespace {

// Start was pressed before the source was described: the job starts when the
// description arrives.
bool startPending = false;

// The alerts' titles stay English in the back-end, where the window tells
// them apart; the window translates them when it shows them.
const QString doneTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion done"));
const QString failedTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion failed"));

constexpr int stopWaitMsecs = 3000;

void raiseAlert(BackEnd *backEnd, const QString &title, const QString &desc)
{
    backEnd->setAlertTitle(title);
    backEnd->setAlertDesc(desc);
    backEnd->setMustAlert(true);
}

// The bar's words and the tool's output follow the run; a window without
// them (the tests of this file) just goes without.
void beginStatus()
{
    if (RunStatus *status = runStatusInstance)
        status->begin();
}

void endStatus(const FailureExplanation *failure = nullptr)
{
    if (RunStatus *status = runStatusInstance) {
        const QString output = converterInstance->output();
        status->end(output, failure ? failure->causeIn(output) : QString());
    }
}

FailureExplanation::Run failedRun(const BackEnd *backEnd, const QString &message)
{
    FailureExplanation::Run run;
    run.message = message;
    run.source = backEnd->srcFileName();
    run.destination = backEnd->dstFileName();
    run.videoCodec = backEnd->dstVideoCodec();
    run.audioCodec = backEnd->dstAudioCodec();
    return run;
}

// The desktop outside the window follows the run too: the dock's progress,
// the hold on suspend and, at the end, a notification.
void sessionStarted()
{
    if (DesktopSession *session = desktopSessionInstance)
        session->runStarted();
}

void sessionEnded(bool success, const QString &title, const QString &body)
{
    if (DesktopSession *session = desktopSessionInstance)
        session->runEnded(success,
                          QCoreApplication::translate("ConversionController", qPrintable(title)),
                          body, backEndInstance->dstFileName());
}

void startJob()
{
    BackEnd *backEnd = backEndInstance;
    // The window says so beside the fields; a part that cannot be cut is
    // never started, whatever the form let through.
    const MediaDescription &description = backEnd->sourceDescription();
    const QString problem =
        ChoiceCheck::problem(backEnd->choiceInput(), backEnd->sourceDescribed(),
                             description.readable ? description.durationMsecs : -1);
    if (!problem.isEmpty()) {
        endStatus();
        sessionEnded(false, QString(), QString());
        raiseAlert(backEnd, failedTitle, problem);
        backEnd->setIsConverting(false);
        return;
    }
    if (converterInstance->start(ChoiceCheck::request(
            backEnd->choiceInput(), backEnd->srcFileName(), backEnd->dstFileName(), description)))
        return;
    endStatus();
    FailureExplanation::Run run = failedRun(
        backEnd, QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Quillrun not found.")));
    run.toolMissing = true;
    const QString text = FailureExplanation(run).text();
    sessionEnded(false, failedTitle, text);
    raiseAlert(backEnd, failedTitle, text);
    backEnd->setIsConverting(false);
}

// The description came after Start and shows that the run would leave out a
// stream that was asked for: it does not run, and the alert says why.
void refuseJob()
{
    BackEnd *backEnd = backEndInstance;
    endStatus();
    const QString text = backEnd->startRefusal();
    sessionEnded(false, failedTitle, text);
    raiseAlert(backEnd, failedTitle, text);
    backEnd->setIsConverting(false);
}

void handleBtnStart()
{
    qDebug() << "Button clicked" << Qt::endl;
    BackEnd *backEnd = backEndInstance;
    // The note beside the choices says why.
    if (!backEnd->startRefusal().isEmpty())
        return;
    backEnd->setProgressValue(0);
    // ffmpeg refuses only a destination spelt exactly like the source; under
    // any other name (a link, "./") the converted file would replace the source.
    if (OutputFile::sameFile(backEnd->srcFileName(), backEnd->dstFileName())) {
        raiseAlert(
            backEnd, QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion failed")),
            QStringLiteral(QT_TRANSLATE_NOOP(
                "ConversionController",
                "The destination is the same file as the source. Choose another destination.")));
        return;
    }
    backEnd->setIsConverting(true);
    beginStatus();
    // Before the tool starts: it may end before start() returns.
    sessionStarted();
    // Started without the description, the job would keep one track of each
    // kind; the description takes a moment, and the describer's own time
    // limit keeps this wait from lasting.
    // A missing source has nothing to describe; the tool will say so.
    SourceDescriber *describer = sourceDescriberInstance;
    if (!backEnd->sourceDescribed() && describer && QFileInfo::exists(backEnd->srcFileName())) {
        startPending = true;
        if (!describer->isBusy() || describer->source() != backEnd->srcFileName())
            describer->describe(backEnd->srcFileName());
        return;
    }
    startJob();
}

// A copied part begins at the keyframe the tool's seek lands on: the window
// says where before Start.
void findKeyframe()
{
    BackEnd *backEnd = backEndInstance;
    if (!backEnd || !keyframeFinderInstance)
        return;
    const ChoiceInput input = backEnd->choiceInput();
    const qint64 from = PartTimes::parse(input.from);
    const ChoiceTable::Choice &video =
        ChoiceTable::codec(ChoiceTable::Kind::Video, input.videoLabel);
    const bool copied = !video.encodes && video.options.value(0) != u"-vn";
    const MediaDescription &description = backEnd->sourceDescription();
    if (!copied || from <= 0 || !backEnd->sourceDescribed() ||
        description.videoStreams().isEmpty() ||
        !ChoiceCheck::problem(input, true, description.readable ? description.durationMsecs : -1)
             .isEmpty()) {
        keyframeFinderInstance->cancel();
        backEnd->setKeyframeNote(QString());
        return;
    }
    backEnd->setKeyframeNote(QString());
    keyframeFinderInstance->find(backEnd->srcFileName(), from);
}

void handleKeyframe(const QString &source, qint64 fromMsecs, qint64 keyframeMsecs, bool damaged)
{
    BackEnd *backEnd = backEndInstance;
    if (source != backEnd->srcFileName() || PartTimes::parse(backEnd->partFrom()) != fromMsecs ||
        keyframeMsecs < 0)
        return;
    backEnd->setKeyframeNote(ChoiceCheck::keyframeNote(keyframeMsecs, damaged));
}

void handleDescribed(const QString &source, const MediaDescription &description)
{
    BackEnd *backEnd = backEndInstance;
    backEnd->setSourceDescription(source, description);
    findKeyframe();
    if (!startPending || source != backEnd->srcFileName())
        return;
    startPending = false;
    if (!backEnd->isConverting())
        return;
    if (backEnd->startRefusal().isEmpty())
        startJob();
    else
        refuseJob();
}

// A start still waiting goes on with the new source once that is described,
// rather than leaving the form busy with nothing running.
void handleSourceChanged()
{
    const QString source = backEndInstance->srcFileName();
    sourceDescriberInstance->describe(source);
    if (startPending && !QFileInfo::exists(source)) {
        // Nothing to describe: the tool will say what is wrong with it.
        startPending = false;
        if (backEndInstance->isConverting())
            startJob();
    }
}

void handleBtnStop()
{
    qDebug() << "Button clicked" << Qt::endl;
    startPending = false;
    backEndInstance->setIsConverting(false);
    if (RunStatus *status = runStatusInstance)
        status->stop(converterInstance->output());
    // The user is at the window and needs no notice.
    sessionEnded(false, QString(), QString());
    // Once the form says idle, no tool of ours may go on writing the output.
    if (!converterInstance->stop(stopWaitMsecs))
        converterInstance->kill();
}

void handleProgress(double val)
{
    backEndInstance->setProgressValue(val);
    if (DesktopSession *session = desktopSessionInstance)
        session->progress(val);
    if (RunStatus *status = runStatusInstance)
        status->report(converterInstance->positionMsecs(), converterInstance->durationMsecs());
}

void handleCompleted()
{
    BackEnd *backEnd = backEndInstance;
    if (!backEnd->isConverting())
        return;
    backEnd->setProgressValue(1);
    endStatus();
    sessionEnded(true, doneTitle,
                 QCoreApplication::translate("ConversionController", "%1 is ready.")
                     .arg(QFileInfo(backEnd->dstFileName()).fileName()));
    raiseAlert(backEnd, doneTitle,
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController",
                                                "The conversion completed successfully.")));
    backEnd->setIsConverting(false);
}

void handleAborted(QString err)
{
    BackEnd *backEnd = backEndInstance;
    if (!backEnd->isConverting())
        return;
    FailureExplanation::Run run = failedRun(backEnd, err);
    run.lastLine = converterInstance->lastLine();
    run.toolCrashed = converterInstance->toolCrashed();
    run.streamsLeftOut = converterInstance->streamsLeftOut();
    const FailureExplanation failure(run);
    endStatus(&failure);
    sessionEnded(false, failedTitle, failure.text());
    raiseAlert(backEnd, failedTitle, failure.text());
    backEnd->setIsConverting(false);
}

} // namespace

namespace ConversionController {

void setUp()
{
    if (BackEnd *backEnd = backEndInstance) {
        QObject::connect(backEnd, &BackEnd::btnStart, backEnd, handleBtnStart,
                         Qt::DirectConnection);
        QObject::connect(backEnd, &BackEnd::btnStop, backEnd, handleBtnStop, Qt::DirectConnection);
    }
    desktopSessionInstance = new DesktopSession;
    // A notification's "Show output" opens the window's view of it.
    QObject::connect(desktopSessionInstance, &DesktopSession::outputRequested,
                     desktopSessionInstance, [] {
                         if (RunStatus *status = runStatusInstance)
                             status->requestOutput();
                     });
    sourceDescriberInstance = new SourceDescriber;
    QObject::connect(sourceDescriberInstance, &SourceDescriber::described, sourceDescriberInstance,
                     handleDescribed, Qt::DirectConnection);
    if (BackEnd *backEnd = backEndInstance) {
        QObject::connect(backEnd, &BackEnd::srcFileNameChanged, sourceDescriberInstance,
                         handleSourceChanged, Qt::DirectConnection);
        if (!backEnd->srcFileName().isEmpty())
            sourceDescriberInstance->describe(backEnd->srcFileName());
    }
    keyframeFinderInstance = new KeyframeFinder;
    QObject::connect(keyframeFinderInstance, &KeyframeFinder::found, keyframeFinderInstance,
                     handleKeyframe);
    if (BackEnd *backEnd = backEndInstance) {
        for (auto changed : {&BackEnd::partFromChanged, &BackEnd::dstVideoCodecChanged,
                             &BackEnd::partToChanged, &BackEnd::srcFileNameChanged})
            QObject::connect(backEnd, changed, keyframeFinderInstance, findKeyframe);
    }
    converterInstance = new VideoFileConverter;
    QObject::connect(converterInstance, &VideoFileConverter::progress, converterInstance,
                     handleProgress, Qt::DirectConnection);
    QObject::connect(converterInstance, &VideoFileConverter::completed, converterInstance,
                     handleCompleted, Qt::DirectConnection);
    QObject::connect(converterInstance, &VideoFileConverter::aborted, converterInstance,
                     handleAborted, Qt::DirectConnection);
}

void tearDown()
{
    // Let go of the desktop first: a run that ends as the window closes
    // brings no notification.
    delete desktopSessionInstance;
    desktopSessionInstance = nullptr;
    // Its tool is killed with it; no description arrives any more.
    delete sourceDescriberInstance;
    sourceDescriberInstance = nullptr;
    startPending = false;
    delete keyframeFinderInstance;
    keyframeFinderInstance = nullptr;
    converterInstance->stop(stopWaitMsecs);
    delete converterInstance;
    converterInstance = nullptr;
}

} // namespace ConversionController
