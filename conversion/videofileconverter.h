#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QTime>

class ChildProcess;

// One conversion request becomes one run of the converter tool; the tool's
// console output becomes progress, completed and aborted.
class VideoFileConverter : public QObject
{
    Q_OBJECT

public:
    explicit VideoFileConverter(QObject *parent = nullptr);
    ~VideoFileConverter() override;

    bool start(const QString &src, const QString &dst, const QString &videoCodec,
               const QString &audioCodec);
    bool stop(int msecs);
    // Ends a tool that did not stop when asked.
    void kill();

    // The tool's argument list for a request; exposed for tests.
    static QStringList buildArguments(const QString &src, const QString &dst,
                                      const QString &videoCodec, const QString &audioCodec);

    // Where start() looks for the tool; an empty primary means the folder
    // beside the program, an empty fallback the contract's fixed path.
    void setToolLocations(const QString &primary, const QString &fallback);

signals:
    void progress(double val);
    void completed();
    void aborted(QString err);

private slots:
    void handleDataReceived(QByteArray data);
    void handleProgramEnded();

private:
    void handleOutputLine(QString line);
    void drain();
    void cutLines(const QString &text);
    void finishRun();
    void reportAborted(const QString &err);

    ChildProcess *channel = nullptr;
    QString pendingOutput;
    QTime duration;

    QStringDecoder decoder{QStringDecoder::Utf8};
    QString lastLine;
    // The latest message of one of ffmpeg's components ("[mp4 @ 0x...] ..."):
    // the cause behind its generic "Conversion failed!".
    QString lastCause;
    bool sawCompletion = false;
    bool sawFailure = false;

    QString primaryTool;
    QString fallbackTool;
    // The end of the run has been judged; a second end report changes nothing.
    bool runOver = false;
    // Output and ends reported while start() replaces the tool belong to no run.
    bool ignoringChannel = false;
    // A signal receiver may wait on the tool, which delivers output (and its
    // end) while a line is still being interpreted; that waits its turn here.
    bool interpreting = false;
    QList<QString> backlog;
    bool endPending = false;
    // Changes with every start(), so a line loop can tell that a receiver
    // replaced the run under it.
    quint64 runNumber = 0;
};
