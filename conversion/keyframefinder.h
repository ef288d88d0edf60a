#pragma once

#include "outputparser.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

// Where a copied part of a source really begins: a copy can only start at a
// keyframe, and the tool itself is asked which one its seek lands on (the
// first video packet it would copy), and whether the pictures from there decode
// whole. Runs in the background; one question at a time, a new one drops the
// run under way.
class KeyframeFinder : public QObject
{
    Q_OBJECT

public:
    explicit KeyframeFinder(QObject *parent = nullptr);
    ~KeyframeFinder() override;

    void setToolLocations(const QString &primary, const QString &fallback);

    // found() follows, once, never before this returns.
    void find(const QString &source, qint64 fromMsecs);
    void cancel();
    bool isBusy() const { return process != nullptr; }

    // The tool's arguments for the question.
    static QStringList arguments(const QString &source, qint64 fromMsecs);
    // The keyframe's time in the source from what the tool printed (ffmpeg's
    // framecrc lines); -1 when it names none.
    static qint64 keyframeIn(const QString &printed, qint64 fromMsecs);

signals:
    // keyframeMsecs is -1 when the tool found no video packet there. damaged:
    // the keyframe does not decode alone (its pictures refer to ones before
    // it), so a copy from there starts with damaged pictures.
    void found(const QString &source, qint64 fromMsecs, qint64 keyframeMsecs, bool damaged);

private:
    void startTool(int location);
    void conclude(qint64 keyframeMsecs);
    void dropProcess();

    QString primaryTool;
    QString fallbackTool;
    QString currentSource;
    qint64 currentFrom = 0;
    QProcess *process = nullptr;
    QByteArray printed;
    DamageNotes notes;
    QTimer timer;
};
