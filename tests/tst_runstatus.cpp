#include "runclock.h"
#include "runstatus.h"

#include <QSignalSpy>
#include <QTest>

// The words under the progress bar and the percent in the title.
class tst_RunStatus : public QObject
{
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void followsOneRun();
    void followsAList();
    void pausesLeftOut_data();
    void pausesLeftOut();
    void recordsItself();
};

void tst_RunStatus::describe_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration"); // 0: unknown
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("text");

    QTest::addRow("nothing yet") << 0LL << 100000LL << 500LL << "0 %";
    QTest::addRow("too early to estimate") << 42000LL << 100000LL << 1500LL << "42 %";
    QTest::addRow("too little done to estimate") << 1000LL << 100000LL << 9000LL << "1 %";
    // 30 s for 42 s of input: 58 s more take 41.4 s, shown as 0:42.
    QTest::addRow("time left") << 42000LL << 100000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("over a minute left") << 10000LL << 60000LL << 15000LL << "16 % · 1:15 left";
    QTest::addRow("hours left") << 2000LL << 100000LL << 100000LL << "2 % · 1:21:40 left";
    QTest::addRow("at the end") << 100000LL << 100000LL << 20000LL << "100 %";
    // Audio encoders pad the last frame past the duration.
    QTest::addRow("past the end") << 100400LL << 100000LL << 20000LL << "100 %";
    QTest::addRow("unknown duration") << 42500LL << 0LL << 9000LL << "0:42 converted";
    QTest::addRow("unknown duration, an hour in")
        << 3723000LL << 0LL << 9000LL << "1:02:03 converted";
    QTest::addRow("unknown duration, nothing yet") << 0LL << 0LL << 9000LL << "";
}

void tst_RunStatus::describe()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(qint64, elapsed);
    QFETCH(QString, text);
    QCOMPARE(RunStatus::describe(position, duration, elapsed), text);
}

void tst_RunStatus::followsOneRun()
{
    RunStatus status;
    QSignalSpy changed(&status, &RunStatus::changed);
    QSignalSpy output(&status, &RunStatus::outputChanged);
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.barText(), QString());

    // Reports outside a run (after Stop) change nothing.
    status.report(5000, 10000, 3000);
    QCOMPARE(status.percent(), -1);
    QCOMPARE(changed.count(), 0);

    status.begin();
    QVERIFY(status.running());
    // Until the tool says anything, neither a share nor motion.
    QVERIFY(!status.indeterminate());
    QCOMPARE(status.barText(), QString());

    status.report(3000, 0, 2500);
    QVERIFY(status.indeterminate());
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.barText(), QStringLiteral("0:03 converted"));

    status.report(25000, 100000, 5000);
    QVERIFY(!status.indeterminate());
    QCOMPARE(status.percent(), 25);
    QCOMPARE(status.barText(), QStringLiteral("25 % · 0:15 left"));

    status.end(QStringLiteral("the tool's words\n"));
    QVERIFY(!status.running());
    QVERIFY(!status.indeterminate());
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.barText(), QString());
    QCOMPARE(status.output(), QStringLiteral("the tool's words\n"));
    QCOMPARE(status.cause(), QString());
    QCOMPARE(output.count(), 1);
    // The same output with the line that says why is news too.
    status.end(QStringLiteral("the tool's words\n"), QStringLiteral("the tool's words"));
    QCOMPARE(status.cause(), QStringLiteral("the tool's words"));
    QCOMPARE(output.count(), 2);

    // Without an elapsed time the clock since begin() counts: too soon to tell the time left.
    status.begin();
    status.report(1000, 2000);
    QCOMPARE(status.barText(), QStringLiteral("50 %"));
    QCOMPARE(changed.count(), 7);

    // Stopped by the user: said on the bar, and no share in the title, until
    // the next run; late reports of the stopped tool change nothing.
    status.stop(QStringLiteral("stopped output\n"));
    QVERIFY(!status.running());
    QCOMPARE(status.barText(), QStringLiteral("Stopped"));
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.output(), QStringLiteral("stopped output\n"));
    status.report(1500, 2000, 100);
    QCOMPARE(status.barText(), QStringLiteral("Stopped"));
    status.begin();
    QCOMPARE(status.barText(), QString());
}

void tst_RunStatus::followsAList()
{
    RunStatus status;
    // A list speaks from its start: there is always a share.
    status.beginList(12);
    QVERIFY(status.running());
    QVERIFY(status.isList());
    QVERIFY(!status.indeterminate());
    QCOMPARE(status.percent(), 0);
    QCOMPARE(status.barText(), QStringLiteral("0 of 12 · 0 %"));

    // Reports of one file's tool (a list has none) leave the list's words.
    status.report(3000, 0, 2500);
    QVERIFY(!status.indeterminate());
    status.reportList(3, 12, 0.42);
    QCOMPARE(status.percent(), 42);
    QCOMPARE(status.barText(), QStringLiteral("3 of 12 · 42 %"));
    QCOMPARE(status.listShare(), 0.42);
    QSignalSpy changed(&status, &RunStatus::changed);
    status.reportList(3, 12, 0.42);
    QCOMPARE(changed.count(), 0);

    // Paused: the bar says so and keeps its share; going on changes nothing else.
    status.setPaused(true);
    QVERIFY(status.isPaused());
    QCOMPARE(status.percent(), 42);
    QCOMPARE(status.barText(), QStringLiteral("Paused · 3 of 12 · 42 %"));
    QCOMPARE(changed.count(), 1);
    status.setPaused(true);
    QCOMPARE(changed.count(), 1);
    status.setPaused(false);
    QCOMPARE(status.barText(), QStringLiteral("3 of 12 · 42 %"));
    QCOMPARE(status.percent(), 42);
    status.setPaused(true);

    // Stop keeps the share on the bar and the output that was last shown.
    status.stop(status.output());
    QVERIFY(!status.isPaused());
    QCOMPARE(status.barText(), QStringLiteral("Stopped"));
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.listShare(), 0.42);
    // A pause outside a run means nothing.
    status.setPaused(true);
    QVERIFY(!status.isPaused());
    status.reportList(4, 12, 0.5);
    QCOMPARE(status.listShare(), 0.42);
    QCOMPARE(status.barText(), QStringLiteral("Stopped"));

    // Start again, and the end: a full bar and no words, as for one file.
    status.beginList(9);
    QCOMPARE(status.barText(), QStringLiteral("0 of 9 · 0 %"));
    status.reportList(9, 9, 1.0);
    QCOMPARE(status.barText(), QStringLiteral("9 of 9 · 100 %"));
    status.end(QStringLiteral("the failed row's output\n"), QStringLiteral("why"));
    QCOMPARE(status.barText(), QString());
    QCOMPARE(status.percent(), -1);
    QCOMPARE(status.listShare(), 1.0);
    QCOMPARE(status.cause(), QStringLiteral("why"));

    // One file's run after a list is one file's again.
    status.begin();
    QVERIFY(!status.isList());
    status.report(50000, 100000, 1000);
    QCOMPARE(status.barText(), QStringLiteral("50 %"));
}

void tst_RunStatus::pausesLeftOut_data()
{
    // What happens to a run's clock, in milliseconds after its start:
    // "p<t>" pauses, "g<t>" goes on. At `now` the tool has converted 42 s of
    // 100 s; the time left goes at the rate of the time it worked.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("text");

    QTest::addRow("never paused") << QStringList() << 30000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("paused a minute")
        << QStringList{"p10000", "g70000"} << 90000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("paused twice") << QStringList{"p5000", "g15000", "p20000", "g40000"} << 60000LL
                                  << 30000LL << "42 % · 0:42 left";
    QTest::addRow("still paused: the clock stands")
        << QStringList{"p30000"} << 3600000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("a second pause while paused counts once")
        << QStringList{"p10000", "p20000", "g70000"} << 90000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("going on unpaused changes nothing")
        << QStringList{"g10000"} << 30000LL << 30000LL << "42 % · 0:42 left";
    QTest::addRow("paused at once, too early to tell")
        << QStringList{"p0", "g600000"} << 601500LL << 1500LL << "42 %";
}

void tst_RunStatus::pausesLeftOut()
{
    QFETCH(QStringList, steps);
    QFETCH(qint64, now);
    QFETCH(qint64, elapsed);
    QFETCH(QString, text);

    // Any monotonic clock's reading will do as the start.
    const qint64 start = 987654321;
    RunClock clock;
    clock.start(start);
    for (const QString &step : steps) {
        const qint64 at = start + step.mid(1).toLongLong();
        if (step.startsWith(u'p'))
            clock.pause(at);
        else
            clock.goOn(at);
    }
    QCOMPARE(clock.elapsed(start + now), elapsed);
    QCOMPARE(RunStatus::describe(42000, 100000, clock.elapsed(start + now)), text);
}

void tst_RunStatus::recordsItself()
{
    {
        RunStatus status;
        QCOMPARE(runStatusInstance, &status);
    }
    QCOMPARE(runStatusInstance, nullptr);
}

QTEST_GUILESS_MAIN(tst_RunStatus)
#include "tst_runstatus.moc"
