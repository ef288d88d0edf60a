#include "conversioncontroller.h"

#include "backend.h"
#include "outputfile.h"
#include "runstatus.h"
#include "videofileconverter.h"

#include <QDebug>

VideoFileConverter *converterInstance = nullptr;

namespace {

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

void endStatus()
{
    if (RunStatus *status = runStatusInstance)
        status->end(converterInstance->output());
}

void handleBtnStart()
{
    qDebug() << "Button clicked" << Qt::endl;
    BackEnd *backEnd = backEndInstance;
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
    if (converterInstance->start(backEnd->srcFileName(), backEnd->dstFileName(),
                                 backEnd->dstVideoCodec(), backEnd->dstAudioCodec()))
        return;
    endStatus();
    raiseAlert(backEnd,
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion failed")),
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Quillrun not found.")));
    backEnd->setIsConverting(false);
}

void handleBtnStop()
{
    qDebug() << "Button clicked" << Qt::endl;
    backEndInstance->setIsConverting(false);
    endStatus();
    // Once the form says idle, no tool of ours may go on writing the output.
    if (!converterInstance->stop(stopWaitMsecs))
        converterInstance->kill();
}

void handleProgress(double val)
{
    backEndInstance->setProgressValue(val);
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
    raiseAlert(backEnd,
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion done")),
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController",
                                                "The conversion completed successfully.")));
    backEnd->setIsConverting(false);
}

void handleAborted(QString err)
{
    BackEnd *backEnd = backEndInstance;
    if (!backEnd->isConverting())
        return;
    endStatus();
    raiseAlert(backEnd,
               QStringLiteral(QT_TRANSLATE_NOOP("ConversionController", "Conversion failed")), err);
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
    converterInstance->stop(stopWaitMsecs);
    delete converterInstance;
    converterInstance = nullptr;
}

} // namespace ConversionController
