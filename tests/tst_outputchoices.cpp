#include "outputchoices.h"

#include <QTest>

// The times of a part as the user types them, what stands in the way of a
// part before Start, and the picture sizes' names.
class tst_OutputChoices : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void shown_data();
    void shown();
    void problems_data();
    void problems();
    void pictureSizes();
};

void tst_OutputChoices::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("msecs");

    QTest::addRow("seconds") << "90" << qint64(90000);
    QTest::addRow("seconds with a fraction") << "41.2" << qint64(41200);
    QTest::addRow("decimal comma") << "41,25" << qint64(41250);
    QTest::addRow("m:ss") << "1:30" << qint64(90000);
    QTest::addRow("m:ss.ff") << "0:41.20" << qint64(41200);
    QTest::addRow("h:mm:ss") << "1:02:03" << qint64(3723000);
    QTest::addRow("h:mm:ss.fff, more digits cut") << "1:02:03.4567" << qint64(3723456);
    QTest::addRow("spaces around") << " 5 " << qint64(5000);
    QTest::addRow("empty") << "" << qint64(-1);
    QTest::addRow("blank") << "  " << qint64(-1);
    QTest::addRow("words") << "soon" << qint64(-2);
    QTest::addRow("negative") << "-5" << qint64(-2);
    QTest::addRow("seconds of a clock past 59") << "1:75" << qint64(-2);
    QTest::addRow("minutes past 59 with hours") << "1:60:00" << qint64(-2);
    QTest::addRow("too many parts") << "1:2:3:4" << qint64(-2);
}

void tst_OutputChoices::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, msecs);
    QCOMPARE(PartTimes::parse(text), msecs);
}

void tst_OutputChoices::shown_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<QString>("text");

    QTest::addRow("zero") << qint64(0) << "0:00.00";
    QTest::addRow("keyframe") << qint64(41200) << "0:41.20";
    QTest::addRow("rounded to hundredths") << qint64(59996) << "1:00.00";
    QTest::addRow("an hour and more") << qint64(3723450) << "1:02:03.45";
}

void tst_OutputChoices::shown()
{
    QFETCH(qint64, msecs);
    QFETCH(QString, text);
    QCOMPARE(PartTimes::shown(msecs), text);
    QCOMPARE(PartTimes::parse(text), (msecs + 5) / 10 * 10);
}

void tst_OutputChoices::problems_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("note");

    const qint64 minute = 60000;
    QTest::addRow("whole source") << ""
                                  << "" << minute << ""
                                  << "";
    QTest::addRow("whole source, length unknown") << ""
                                                  << "" << qint64(-1) << ""
                                                  << "";
    QTest::addRow("a part") << "10"
                            << "0:20" << minute << ""
                            << "";
    QTest::addRow("from only") << "10"
                               << "" << minute << ""
                               << "";
    QTest::addRow("from at to") << "20"
                                << "0:20" << minute
                                << "The part ends before it starts: From must come before To."
                                << "";
    QTest::addRow("from after to")
        << "30"
        << "20" << minute << "The part ends before it starts: From must come before To."
        << "";
    QTest::addRow("from past the end")
        << "1:00"
        << "" << minute << "The source is only 1:00.00 long: From is past its end."
        << "";
    QTest::addRow("to past the end")
        << "30"
        << "2:00" << minute << ""
        << "The source is only 1:00.00 long: the part runs to its end.";
    QTest::addRow("not a time") << "ten"
                                << "" << minute
                                << "\"ten\" is not a time: write it as h:mm:ss, m:ss or seconds."
                                << "";
    QTest::addRow("to not a time") << ""
                                   << "1:2:3:4" << minute
                                   << "\"1:2:3:4\" is not a time: write it as h:mm:ss, m:ss or "
                                      "seconds."
                                   << "";
    QTest::addRow("length unknown") << "10"
                                    << "" << qint64(-1)
                                    << "The source's length is unknown, so no part of it can be "
                                       "cut."
                                    << "";
}

void tst_OutputChoices::problems()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, length);
    QFETCH(QString, problem);
    QFETCH(QString, note);
    QCOMPARE(PartTimes::problem(from, to, length), problem);
    QCOMPARE(PartTimes::note(from, to, length), note);
}

void tst_OutputChoices::pictureSizes()
{
    const QStringList labels = PictureSizes::labels();
    QCOMPARE(labels,
             (QStringList{"Same as source", "2160p", "1440p", "1080p", "720p", "480p", "360p"}));
    for (const QString &label : labels)
        QCOMPARE(PictureSizes::label(PictureSizes::height(label)), label);
    QCOMPARE(PictureSizes::height(QStringLiteral("source")), 0);
    QCOMPARE(PictureSizes::height(QStringLiteral("720")), 720);
    QCOMPARE(PictureSizes::height(QStringLiteral("1000p")), -1);
    QCOMPARE(PictureSizes::frameWidth(1080), 1920);
    QCOMPARE(PictureSizes::frameWidth(480), 854);
    QCOMPARE(PictureSizes::frameWidth(360), 640);
}

QTEST_GUILESS_MAIN(tst_OutputChoices)
#include "tst_outputchoices.moc"
