#include "videofileconverter.h"
#include "childprocess.h"

VideoFileConverter::VideoFileConverter(QObject *parent) : QObject(parent), channel(new ChildProcess)
{
    connect(channel, &ChildProcess::dataReceived, this, &VideoFileConverter::handleDataReceived);
    duration = QTime(1, 0);
}
VideoFileConverter::~VideoFileConverter()
{
    delete channel;
    channel = nullptr;
}
bool VideoFileConverter::start(const QString &, const QString &, const QString &, const QString &) { return false; }
bool VideoFileConverter::stop(int) { return true; }
void VideoFileConverter::kill() {}
QStringList VideoFileConverter::buildArguments(const QString &, const QString &, const QString &, const QString &) { return {}; }
void VideoFileConverter::handleDataReceived(QByteArray) {}
void VideoFileConverter::handleProgramEnded() {}
void VideoFileConverter::handleOutputLine(QString) {}
