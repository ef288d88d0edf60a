/*
 * Runs ChildProcess against a fake command-line tool whose behaviour each test sets through an
 * output script and FAKETOOL_ environment variables. The tool's runs are recorded with their
 * arguments, input bytes, process id and way of ending, and runs() reads that record back, while
 * signal spies count what the channel announces. Comparing the two sides tells a normal end, a
 * crash with a restart and a kill apart. Script and variables have to be set before start(), since
 * a child gets its environment when it is launched.
 */
#include "childprocess.h"
#include "faketoolscript.h"
#include "toolcontract.h"
#include "toolprocesses.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The spaces and the accented letter would show an argument that was split or wrongly encoded on
// its way to the tool. crashRestarts() relies on the first element being the one a restart
// replaces.
const QStringList jobArguments = {"-i",   "in file é.mkv", "-c:v",         "libx264",
                                  "-c:a", "aac",           "out file.mp4", "-y"};

// Everything the channel forwards, in order of arrival.
void collect(ChildProcess *channel, QByteArray *received)
{
    // The channel is also the context object, so the connection ends with it. The buffer is not
    // owned here and has to exist whenever the channel emits.
    QObject::connect(channel, &ChildProcess::dataReceived, channel,
                     [received](const QByteArray &data) { *received += data; });
}

} // namespace

class tst_ChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startNonexistentProgram();
    void waitForExitWithoutStart();
    void startWhileRunningKillsEarlierProgram();
    void waitForExitZeroLeavesProgramRunning();
    void crashDuringWaitForExitIsNotRestarted();
    void writeChar_data();
    void writeChar();
    void bothStreamsArrive_data();
    void bothStreamsArrive();
    void splitLineArrivesAsTwoChunks();
    void normalEndForwardsAllOutputFirst();
    void outputDuringWaitFromReceiverIsForwarded();
    void crashRestarts_data();
    void crashRestarts();
    void destructionKillsProgram();
    void killEndsProgramSilently();

private:
    // Reads the record anew on each call, which lets QTRY_COMPARE poll it until the tool has
    // signed in.
    QList<FakeToolRun> runs() const { return script->runs(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeToolScript> script;
    const QString faketool = QStringLiteral(FAKETOOL_PATH);
};

void tst_ChildProcess::initTestCase()
{
    // A failure here stops the whole test program, so a missing tool is reported once and not as a
    // failed start in test after test.
    QVERIFY2(QFileInfo(faketool).isExecutable(), qPrintable(faketool));
}

void tst_ChildProcess::init()
{
    // QProcess warns when it is misused (writing to a dead process, deleting
    // a running one): any warning is a failure here.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    script = std::make_unique<FakeToolScript>(dir->path());
}

void tst_ChildProcess::cleanup()
{
    // The script works inside the temporary folder, so it goes before the folder is deleted.
    script.reset();
    dir.reset();
}

void tst_ChildProcess::startNonexistentProgram()
{
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);

    QVERIFY(!channel.start(dir->filePath(QStringLiteral("missing")), jobArguments));
    // Has to be dropped quietly: a write to a QProcess that is not running would give a warning,
    // and init() turns warnings into failures.
    channel.writeChar(QLatin1Char('q'));
    // True means that no program is running, so it also holds when none could be started. The
    // failed start is told by the return value alone, without programEnded.
    QVERIFY(channel.waitForExit(1000));
    QCOMPARE(ended.count(), 0);
}

void tst_ChildProcess::waitForExitWithoutStart()
{
    ChildProcess channel;
    QVERIFY(channel.waitForExit(0));
}

void tst_ChildProcess::startWhileRunningKillsEarlierProgram()
{
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);

    QVERIFY(channel.start(faketool, {"-i", "first"}));
    // Waits until the first run is on record. Killed earlier, it might leave no entry, and at(0)
    // would have nothing to read.
    QTRY_COMPARE(runs().size(), 1);
    const qint64 firstPid = runs().at(0).pid;

    QVERIFY(channel.start(faketool, {"-i", "second"}));
    // Checked without a wait: the earlier program must be gone by the time start() returns.
    QVERIFY(ToolProcesses::gone(firstPid));
    QTRY_COMPARE(runs().size(), 2);

    // End the second run normally: had the first run's end been taken for a
    // crash, a restarted run would show up in the record.
    channel.writeChar(QLatin1Char(ToolContract::quitKey));
    // One signal for two programs: the replaced run is not announced.
    QTRY_COMPARE(ended.count(), 1);
    const QList<FakeToolRun> all = runs();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).args, QStringList({"-i", "first"}));
    QVERIFY(!all.at(0).endedByItself);
    QCOMPARE(all.at(1).args, QStringList({"-i", "second"}));
}

void tst_ChildProcess::waitForExitZeroLeavesProgramRunning()
{
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_COMPARE(runs().size(), 1);
    const qint64 pid = runs().at(0).pid;

    // A timeout of zero neither waits nor kills; false says that the program still runs. The call
    // still has a lasting effect, as a later crash is no longer followed by a restart.
    QVERIFY(!channel.waitForExit(0));
    QVERIFY(ToolProcesses::exists(pid));

    // The program was left to itself: a crash now is its end, not a restart.
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(runs().size(), 1);
    QVERIFY(channel.waitForExit(0));
}

void tst_ChildProcess::crashDuringWaitForExitIsNotRestarted()
{
    QVERIFY(script->setOutput("last words\n"));
    // Any restarted run would crash as well and add to the record, so a single entry at the end
    // proves that there was no restart.
    qputenv("FAKETOOL_CRASH", "always");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QSignalSpy data(&channel, &ChildProcess::dataReceived);

    QVERIFY(channel.start(faketool, jobArguments));
    QVERIFY(channel.waitForExit(10000));
    // No event loop runs between the wait and this check, so the signal must have been sent from
    // within waitForExit().
    QCOMPARE(ended.count(), 1);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("last words\n"));
    QCOMPARE(runs().size(), 1);
}

void tst_ChildProcess::writeChar_data()
{
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QByteArray>("expectedHex");

    QTest::addRow("quit key") << QStringLiteral("q") << QByteArray("71");
    // é is U+00E9, which is c3 a9 in UTF-8, and q adds 71. Both rows finish with q because that
    // key ends the tool, and the test waits for its end.
    QTest::addRow("non-ASCII as UTF-8") << QStringLiteral("éq") << QByteArray("c3a971");
}

void tst_ChildProcess::writeChar()
{
    QFETCH(QString, chars);
    QFETCH(QByteArray, expectedHex);
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);

    // Had the character been kept for later, the record would begin with 78.
    channel.writeChar(QLatin1Char('x')); // nothing runs yet: goes nowhere
    QVERIFY(channel.start(faketool, jobArguments));
    for (QChar c : chars)
        channel.writeChar(c);

    QTRY_COMPARE(ended.count(), 1);
    const QList<FakeToolRun> all = runs();
    QCOMPARE(all.size(), 1);
    QVERIFY(all.at(0).endedByItself);
    QCOMPARE(all.at(0).stdinHex, expectedHex);
}

void tst_ChildProcess::bothStreamsArrive_data()
{
    // The value goes into FAKETOOL_STDERR: empty for standard output, 1 for standard error,
    // alternate for both in turn.
    QTest::addColumn<QByteArray>("stream");

    QTest::addRow("standard output") << QByteArray();
    QTest::addRow("standard error") << QByteArray("1");
    QTest::addRow("both, alternating") << QByteArray("alternate");
}

void tst_ChildProcess::bothStreamsArrive()
{
    QFETCH(QByteArray, stream);
    // One line ends in a line feed, the other in a bare carriage return as progress lines do. Both
    // must come through unchanged.
    const QByteArray output = "Duration: 00:00:02.00, start: 0.000000\n"
                              "frame=    1 fps=0.0 time=00:00:01.00 bitrate=N/A\r";
    const int chunk = 16;
    QVERIFY(script->setOutput(output));
    qputenv("FAKETOOL_STDERR", stream);
    qputenv("FAKETOOL_CHUNK", QByteArray::number(chunk));
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QByteArray received;
    collect(&channel, &received);

    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_COMPARE(ended.count(), 1);

    if (stream != "alternate") {
        QCOMPARE(received, output);
        return;
    }
    // Across two pipes the order of chunks is not guaranteed, their content is.
    QCOMPARE(received.size(), output.size());
    // The 88 bytes make five chunks of 16 and a last one of 8, which mid() returns shortened. With
    // the equal size checked above, finding each chunk whole shows that none was lost or torn.
    for (qsizetype pos = 0; pos < output.size(); pos += chunk)
        QVERIFY(received.contains(output.mid(pos, chunk)));
}

void tst_ChildProcess::splitLineArrivesAsTwoChunks()
{
    QVERIFY(script->setOutput("time=00:00:01.00 \n"));
    qputenv("FAKETOOL_CHUNK", "8");
    // Each chunk only once the one before has arrived, however slow we are.
    qputenv("FAKETOOL_STEP", "1");
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QSignalSpy data(&channel, &ChildProcess::dataReceived);
    // Answers each chunk with one character, the sign the tool waits for before it writes the
    // next. Without these steps, several chunks could be read at once and arrive as one.
    connect(&channel, &ChildProcess::dataReceived, this,
            [&] { channel.writeChar(QLatin1Char('.')); });

    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_COMPARE(ended.count(), 1);
    // The text has 18 bytes, which gives chunks of 8, 8 and 2. The time is cut in the middle, so a
    // receiver cannot count on getting whole lines.
    QCOMPARE(data.count(), 3);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("time=00:"));
    QCOMPARE(data.at(1).at(0).toByteArray(), QByteArray("00:01.00"));
    QCOMPARE(data.at(2).at(0).toByteArray(), QByteArray(" \n"));
}

void tst_ChildProcess::normalEndForwardsAllOutputFirst()
{
    QByteArray output;
    // The output of at least 1 MiB is far more than a pipe usually holds, so much of it is read
    // while the tool is still writing. The running number makes a lost or swapped piece visible.
    for (int i = 0; output.size() < 1024 * 1024; ++i)
        output += "frame=" + QByteArray::number(i) + " time=00:00:00.00 bitrate=N/A\r";
    QVERIFY(script->setOutput(output));
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QByteArray received;
    // Stays at -1 if the signal never comes, which differs from an end with nothing received.
    qsizetype receivedAtEnd = -1;
    collect(&channel, &received);
    // Notes the size at the moment of the signal. Data forwarded later would still grow the
    // buffer, but not this number.
    connect(&channel, &ChildProcess::programEnded, this, [&] { receivedAtEnd = received.size(); });

    // This also demands the message: QtTest fails the test if it does not appear.
    QTest::ignoreMessage(QtDebugMsg, "handleFinished");
    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(receivedAtEnd, output.size());
    QCOMPARE(received, output);

    // The ended run stays ended: writing to it and waiting for it change nothing.
    channel.writeChar(QLatin1Char(ToolContract::quitKey));
    QVERIFY(channel.waitForExit(0));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(runs().size(), 1);
}

void tst_ChildProcess::outputDuringWaitFromReceiverIsForwarded()
{
    // A receiver that stops the run from inside dataReceived (as the job's
    // stop can) waits while the process object is still announcing output;
    // what arrives meanwhile must not be lost.
    const QByteArray output = "first chunk\nsecond chunk\n";
    QVERIFY(script->setOutput(output));
    // The 25 bytes go out as 12, 12 and 1 with pauses between them, so the later ones arrive while
    // the receiver is already waiting.
    qputenv("FAKETOOL_CHUNK", "12");
    qputenv("FAKETOOL_PAUSE_MS", "200");
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QByteArray received;
    bool waited = false;
    connect(&channel, &ChildProcess::dataReceived, this, [&](const QByteArray &data) {
        received += data;
        if (!waited) {
            // Set before the wait, because waitForExit() forwards further chunks through this same
            // lambda. Set afterwards, the nested call would start a second wait.
            waited = true;
            QVERIFY(channel.waitForExit(10000));
        }
    });

    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_VERIFY(waited);
    // Needs no wait of its own: the loop above sees the flag only after the receiver, and with it
    // waitForExit(), has returned.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(received, output);
}

void tst_ChildProcess::crashRestarts_data()
{
    QTest::addColumn<QByteArray>("crash");
    QTest::addColumn<int>("expectedRuns");

    // The crashed run and the restarted one, which ends normally, make 2.
    QTest::addRow("first run crashes") << QByteArray("first") << 2;
    QTest::addRow("every run crashes, up to the cap")
        << QByteArray("always") << 1 + ChildProcess::maxRestarts;
}

void tst_ChildProcess::crashRestarts()
{
    QFETCH(QByteArray, crash);
    QFETCH(int, expectedRuns);
    QVERIFY(script->setOutput("run\n"));
    qputenv("FAKETOOL_CRASH", crash);
    qputenv("FAKETOOL_EXIT_AFTER_OUTPUT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    QByteArray received;
    collect(&channel, &received);

    // A restart repeats the job's arguments with the restart code in place of the first, here
    // "-i".
    QStringList restartArguments = jobArguments;
    restartArguments[0] = QString::fromLatin1(ToolContract::restartCode);

    // A new run from outside starts with a fresh allowance of restarts.
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(channel.start(faketool, jobArguments));
        // The count equals the round, so a crash that is followed by a restart is not announced as
        // an end.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), round, 20000);
        const QList<FakeToolRun> all = runs();
        QCOMPARE(all.size(), round * expectedRuns);
        // Looks at this round's runs only. With 2 runs expected, round 2 covers entries 2 and 3: 2
        // % 2 is 0, a first run with the job's arguments, and 3 % 2 is 1, a restart.
        for (int i = (round - 1) * expectedRuns; i < all.size(); ++i) {
            const bool first = i % expectedRuns == 0;
            QCOMPARE(all.at(i).args, first ? jobArguments : restartArguments);
            // Holds for crashed runs too: the channel killed none of them.
            QVERIFY(all.at(i).endedByItself);
            QVERIFY(ToolProcesses::gone(all.at(i).pid));
        }
        QCOMPARE(received, QByteArray("run\n").repeated(round * expectedRuns));
        // Only a crash after the last restart allowed is the end.
        QCOMPARE(channel.endedInCrash(), crash == "always");
    }
}

void tst_ChildProcess::destructionKillsProgram()
{
    // The tool now ignores the quit key, so a polite request could not end it and only a kill
    // explains its end.
    qputenv("FAKETOOL_IGNORE_QUIT", "1");
    auto channel = std::make_unique<ChildProcess>();
    QSignalSpy ended(channel.get(), &ChildProcess::programEnded);
    QVERIFY(channel->start(faketool, jobArguments));
    QTRY_COMPARE(runs().size(), 1);
    const qint64 pid = runs().at(0).pid;
    QVERIFY(ToolProcesses::exists(pid));

    channel.reset();
    // Checked straight after the destructor, which therefore has to see the program gone before it
    // returns. The spy outlives the channel and keeps its count.
    QVERIFY(ToolProcesses::gone(pid));
    QCOMPARE(ended.count(), 0);
}

void tst_ChildProcess::killEndsProgramSilently()
{
    qputenv("FAKETOOL_IGNORE_QUIT", "1");
    ChildProcess channel;
    QSignalSpy ended(&channel, &ChildProcess::programEnded);
    channel.kill(); // nothing runs: nothing happens

    QVERIFY(channel.start(faketool, jobArguments));
    QTRY_COMPARE(runs().size(), 1);
    const qint64 pid = runs().at(0).pid;

    channel.kill();
    QVERIFY(ToolProcesses::gone(pid));
    QVERIFY(channel.waitForExit(0));
    // Delivers whatever is still queued, so that a late programEnded or a restart would show in
    // the two checks below.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(runs().size(), 1);
}

// Creates a QCoreApplication without a GUI; its event loop is what QProcess and the QTRY macros
// need. The moc file is included below because the Q_OBJECT class is declared in a source file,
// not in a header.
QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_childprocess.moc"
