#pragma once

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

signals:
    void progress(double val);
    void completed();
    void aborted(QString err);

private slots:
    void handleDataReceived(QByteArray data);
    void handleProgramEnded();

private:
    void handleOutputLine(QString line);

    ChildProcess *channel = nullptr;
    QString pendingOutput;
    QTime duration;

    QStringDecoder decoder{QStringDecoder::Utf8};
    QString lastLine;
    bool sawCompletion = false;
    bool sawFailure = false;
};
