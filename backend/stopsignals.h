#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask the program to stop (SIGINT, SIGTERM, SIGHUP and, for
// a terminal program, a reader of its output that went away: SIGPIPE),
// turned into a Qt signal on the event loop, where stopping is safe. One at
// a time per process.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    // A window has no reader of its output to lose: SIGPIPE stays as it was.
    enum class Program { Terminal, Window };

    explicit StopSignals(Program program = Program::Terminal, QObject *parent = nullptr);
    ~StopSignals() override;

signals:
    void received();

private:
    QSocketNotifier *notifier = nullptr;
    int handled = 0;
};
