#pragma once

#include <QObject>
#include <QTimer>

class BatchModel;
class SizeSampler;

// Sizes a list's files that only an encode can size, one file at a time and
// only while nothing else of the list runs: no conversion, no description.
// What it finds goes into the rows, so that the list's head can say the
// whole list's size.
class ListSizing : public QObject
{
    Q_OBJECT

public:
    explicit ListSizing(BatchModel *rows, QObject *parent = nullptr);

    void setToolLocations(const QString &primary, const QString &fallback);
    // Held while the list converts; the file being sized is dropped.
    void setHeld(bool held);
    bool isBusy() const;

private:
    void next();
    void restart();

    BatchModel *rows;
    SizeSampler *sampler;
    // The choices settle before anything is encoded for them.
    QTimer settle;
    quint64 sizing = 0;
    bool held = false;
};
