#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

// One run of the fake tool as its record tells it.
struct FakeToolRun
{
    qint64 pid = 0;
    QStringList args;
    bool endedByItself = false; // a killed run writes no "stdin:" line
    QByteArray stdinHex;        // what it read on standard input, in hex

    QByteArray input() const { return QByteArray::fromHex(stdinHex); }
};

// The environment that drives the fake tool (tests/faketool): what it prints,
// how it behaves, and the record of its runs, all kept in a folder of the
// test's. The tool's variables are cleared when the script is made and when
// it goes, so nothing carries over from one test to the next; qputenv() on a
// FAKETOOL_ variable is cleared the same way.
class FakeToolScript
{
public:
    // The record starts empty.
    explicit FakeToolScript(const QString &dir);
    ~FakeToolScript();
    FakeToolScript(const FakeToolScript &) = delete;
    FakeToolScript &operator=(const FakeToolScript &) = delete;

    // What the tool prints, written to a new file each time so that a tool
    // still running keeps its own. False when the file cannot be written.
    bool setOutput(const QByteArray &bytes);

    // "NAME=value" each, such as "FAKETOOL_IGNORE_QUIT=1".
    void setVariables(const QByteArrayList &assignments);

    QString recordFile() const { return record; }
    // The runs in the order they started; one still writing its start is not
    // among them yet.
    QList<FakeToolRun> runs() const;

private:
    static void clearVariables();

    QString folder;
    QString record;
    int outputFiles = 0;
};
