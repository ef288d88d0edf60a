#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask a terminal program to stop (SIGINT, SIGTERM, SIGHUP
// and a reader of its output that went away, SIGPIPE), turned into a Qt
// signal on the event loop, where stopping is safe.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

signals:
    void received();

private:
    QSocketNotifier *notifier = nullptr;
};
