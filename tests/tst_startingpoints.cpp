#include "choicetable.h"
#include "outputchoices.h"
#include "startingpoints.h"

#include <QTest>

// Starting points set the form at once, name only choices the lists offer,
// and a form changed by hand is "Custom".
Q_DECLARE_METATYPE(FormChoices)

class tst_StartingPoints : public QObject
{
    Q_OBJECT

private slots:
    void everyChoiceIsOffered();
    void applyAndMatch();
    void changedByHand_data();
    void changedByHand();
};

void tst_StartingPoints::everyChoiceIsOffered()
{
    using ChoiceTable::Kind;
    for (const StartingPoints::StartingPoint &p : StartingPoints::all()) {
        QVERIFY2(ChoiceTable::labels(Kind::Container).contains(p.choices.container),
                 qPrintable(p.name));
        QVERIFY2(ChoiceTable::labels(Kind::Video).contains(p.choices.video), qPrintable(p.name));
        QVERIFY2(ChoiceTable::labels(Kind::Audio).contains(p.choices.audio), qPrintable(p.name));
        QVERIFY2(ChoiceTable::qualityLabels().contains(p.choices.quality), qPrintable(p.name));
        QVERIFY2(PictureSizes::labels().contains(p.choices.picture), qPrintable(p.name));
    }
    QVERIFY(!StartingPoints::names().contains(StartingPoints::custom()));
}

void tst_StartingPoints::applyAndMatch()
{
    const FormChoices before{".mkv", "H.264", "AAC", "High", "720p"};
    const QStringList names = StartingPoints::names() << StartingPoints::custom();
    for (const QString &name : names) {
        const FormChoices form = StartingPoints::apply(name, before);
        QCOMPARE(StartingPoints::matching(form),
                 name == StartingPoints::custom() ? StartingPoints::custom() : name);
    }
    QCOMPARE(StartingPoints::apply(QStringLiteral("music"), before).audio, QStringLiteral("MP3"));
    QVERIFY(StartingPoints::apply(QStringLiteral("no such"), before) == before);
}

void tst_StartingPoints::changedByHand_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<FormChoices>("form");
    QTest::addColumn<QString>("shown");

    QTest::addRow("quality changed")
        << "Web and phones" << FormChoices{".mp4", "H.264", "AAC", "High", "1080p"} << "Custom";
    QTest::addRow("picture changed")
        << "Web and phones" << FormChoices{".mp4", "H.264", "AAC", "Standard", "720p"} << "Custom";
    // Neither a copy's quality nor its picture size changes what is made.
    QTest::addRow("a copy's quality")
        << "Keep everything"
        << FormChoices{".mkv", "Same as source", "Same as source", "Small", "720p"}
        << "Keep everything";
    QTest::addRow("container changed")
        << "Music" << FormChoices{".ogg", "None", "MP3", "High", "Same as source"} << "Custom";
}

void tst_StartingPoints::changedByHand()
{
    QFETCH(QString, point);
    QFETCH(FormChoices, form);
    QFETCH(QString, shown);
    QVERIFY(StartingPoints::find(point));
    QCOMPARE(StartingPoints::matching(form), shown);
}

QTEST_GUILESS_MAIN(tst_StartingPoints)
#include "tst_startingpoints.moc"
