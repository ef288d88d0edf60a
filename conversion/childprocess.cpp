#include "childprocess.h"

ChildProcess::ChildProcess(QObject *parent) : QObject(parent) {}
ChildProcess::~ChildProcess() { discardProcess(); }
bool ChildProcess::start(const QString &, const QStringList &) { return false; }
bool ChildProcess::waitForExit(int) { return true; }
void ChildProcess::writeChar(QChar) {}
void ChildProcess::kill() {}
void ChildProcess::handleStandardOutput() {}
void ChildProcess::handleStandardError() {}
void ChildProcess::handleFinished(int, QProcess::ExitStatus) {}
void ChildProcess::discardProcess() {}
