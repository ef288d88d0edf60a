/*
 * Checks how typed times, picture sizes and whole forms become the values a conversion is given,
 * and which words are shown when they cannot. Methods ending in _data fill a table, and Qt Test
 * runs the method of the same name without that ending once for each row. The early tests take
 * times and sizes alone; the later ones put them into a ChoiceInput and follow it through
 * ChoiceCheck to the choices and the request. Those choices are joined into one string with bars,
 * so a failing row shows all its values side by side. No row depends on another.
 */
#include "choicecheck.h"
#include "mediadescription.h"
#include "outputchoices.h"
#include "toolarguments.h"

#include <QTest>

// Test tables hold their values as QVariant, so the form's type must be known to the meta-type
// system before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(ChoiceInput)

// The times of a part as the user types them, what stands in the way of a
// part before Start, the picture sizes' names, and the request a form makes.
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
    void choiceCheck_data();
    void choiceCheck();
    void request_data();
    void request();
};

void tst_OutputChoices::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("msecs");

    // Results from 0 up are milliseconds. Two negative values keep two cases apart: -1 for a field
    // left empty or blank, -2 for text that cannot be read as a time.
    QTest::addRow("seconds") << "90" << qint64(90000);
    QTest::addRow("seconds with a fraction") << "41.2" << qint64(41200);
    QTest::addRow("decimal comma") << "41,25" << qint64(41250);
    QTest::addRow("m:ss") << "1:30" << qint64(90000);
    QTest::addRow("m:ss.ff") << "0:41.20" << qint64(41200);
    QTest::addRow("h:mm:ss") << "1:02:03" << qint64(3723000);
    // One hour, two minutes and three seconds are 3723 s, so 3723000 ms, and the fraction adds
    // 456. The fourth digit is dropped; rounding would give 457.
    QTest::addRow("h:mm:ss.fff, more digits cut") << "1:02:03.4567" << qint64(3723456);
    QTest::addRow("spaces around") << " 5 " << qint64(5000);
    QTest::addRow("empty") << "" << qint64(-1);
    QTest::addRow("blank") << "  " << qint64(-1);
    QTest::addRow("words") << "soon" << qint64(-2);
    QTest::addRow("negative") << "-5" << qint64(-2);
    // Seconds may pass 59 only where they stand alone: "90" is read as 90000, but 75 after a
    // minutes field is refused and not carried over into 2:15.
    QTest::addRow("seconds of a clock past 59") << "1:75" << qint64(-2);
    // Minutes are held below 60 in the same way once hours stand before them.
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
    // Rounding has to come before the split into minutes and seconds: 59996 rounds to 60000 and
    // then shows as 1:00.00. Splitting first would give 0:60.00, which parse() would refuse.
    QTest::addRow("rounded to hundredths") << qint64(59996) << "1:00.00";
    QTest::addRow("an hour and more") << qint64(3723450) << "1:02:03.45";
}

void tst_OutputChoices::shown()
{
    QFETCH(qint64, msecs);
    QFETCH(QString, text);
    QCOMPARE(PartTimes::shown(msecs), text);
    // The shown text must be readable again and give the time rounded to 10 ms. For 59996, integer
    // division makes (59996 + 5) / 10 * 10 = 60000; for 41200 it gives 41200 back.
    QCOMPARE(PartTimes::parse(text), (msecs + 5) / 10 * 10);
}

void tst_OutputChoices::problems_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("note");

    // The source is one minute long in these rows, and a length of -1 means it is unknown. A
    // problem stops the part; a note only tells what will happen with it.
    const qint64 minute = 60000;
    QTest::addRow("whole source") << ""
                                  << "" << minute << ""
                                  << "";
    // An unknown length does no harm while both fields are empty, as nothing is cut. It becomes a
    // problem once a part is asked for, as in the last row.
    QTest::addRow("whole source, length unknown") << ""
                                                  << "" << qint64(-1) << ""
                                                  << "";
    QTest::addRow("a part") << "10"
                            << "0:20" << minute << ""
                            << "";
    QTest::addRow("from only") << "10"
                               << "" << minute << ""
                               << "";
    // Equal times are refused with the same words as reversed ones, because such a part would hold
    // nothing.
    QTest::addRow("from at to") << "20"
                                << "0:20" << minute
                                << "The part ends before it starts: From must come before To."
                                << "";
    QTest::addRow("from after to")
        << "30"
        << "20" << minute << "The part ends before it starts: From must come before To."
        << "";
    // The limit itself counts as past the end: From is 60000 and so is the length, which leaves
    // nothing to convert.
    QTest::addRow("from past the end")
        << "1:00"
        << "" << minute << "The source is only 1:00.00 long: From is past its end."
        << "";
    // A To beyond the end is no problem, since there is still a part from 30 s to the end. It
    // gives a note in place of an error.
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
    // Each label must lead to a height that leads back to the same label, so no two sizes can
    // share a height.
    for (const QString &label : labels)
        QCOMPARE(PictureSizes::label(PictureSizes::height(label)), label);
    // Besides the labels, the short word "source" and a bare number are understood. 0 stands for
    // the source's own size, while -1 marks a size that is not offered.
    QCOMPARE(PictureSizes::height(QStringLiteral("source")), 0);
    QCOMPARE(PictureSizes::height(QStringLiteral("720")), 720);
    QCOMPARE(PictureSizes::height(QStringLiteral("1000p")), -1);
    QCOMPARE(PictureSizes::frameWidth(1080), 1920);
    // 480 * 16 / 9 is 853.3, and the width expected is the even number above it, 854. The other
    // two heights divide evenly: 1080 gives 1920 and 360 gives 640.
    QCOMPARE(PictureSizes::frameWidth(480), 854);
    QCOMPARE(PictureSizes::frameWidth(360), 640);
}

// Whole forms: what the window says beside its fields and the command line
// prints, and what the job is then given.
void tst_OutputChoices::choiceCheck_data()
{
    QTest::addColumn<ChoiceInput>("input");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("problem");
    // The strict problem, as for options asked for by name.
    QTest::addColumn<QString>("asked");
    // quality level|picture height|from|to as the job gets them.
    QTest::addColumn<QString>("given");

    const QString same = QStringLiteral("Same as source");
    const QString copies =
        QStringLiteral("Same as source copies the picture as it is: its size cannot change.");
    // The first number is the quality as an integer: High is 0, Standard 1, Small 2, and Size
    // limit 3 in the request rows. The last two are milliseconds, here 0:10 as 10000 and 20.5 as
    // 20500.
    QTest::addRow("an encode, all chosen")
        << ChoiceInput{"H.264", "AAC", "Small", "720p", "0:10", "20.5"} << true << ""
        << ""
        << "2|720|10000|20500";
    // A typed 0 ends up as -1, the same as an empty field, so the job is not asked to cut a part
    // that starts where the source does.
    QTest::addRow("From 0 is the start")
        << ChoiceInput{"H.264", "AAC", "High", same, "0", ""} << true << ""
        << ""
        << "0|0|-1|-1";
    // Choices without effect go back to neutral values: Small becomes 1 and 480p becomes 0. The
    // plain check accepts them; only the strict one objects.
    QTest::addRow("a copy: quality and picture unused")
        << ChoiceInput{same, same, "Small", "480p", "", ""} << true << "" << copies << "1|0|-1|-1";
    // The sound is still encoded, so High stays 0 here and only the picture height is dropped.
    QTest::addRow("no video: the picture unused")
        << ChoiceInput{"None", "MP3", "High", "480p", "", ""} << true << ""
        << "No video is written."
        << "0|0|-1|-1";
    // FLAC is encoded but has no levels, so Small falls back to 1 just as it does for a copy.
    QTest::addRow("FLAC has no levels")
        << ChoiceInput{"None", "FLAC", "Small", same, "", ""} << true << ""
        << "FLAC has no quality levels."
        << "1|0|-1|-1";
    QTest::addRow("nothing encoded")
        << ChoiceInput{same, "None", "High", same, "", ""} << true << ""
        << "Nothing is encoded: Same as source copies as it is."
        << "1|0|-1|-1";
    // The length passed is one minute in this row too, yet 5:00 is let through: while the
    // description is not there, the length is not used. The next row has the same form with the
    // description and is refused.
    QTest::addRow("before the description: From past the end not yet judged")
        << ChoiceInput{"H.264", "AAC", "Standard", same, "5:00", ""} << false << ""
        << ""
        << "1|0|300000|-1";
    QTest::addRow("From past the end")
        << ChoiceInput{"H.264", "AAC", "Standard", same, "5:00", ""} << true
        << "The source is only 1:00.00 long: From is past its end."
        << "The source is only 1:00.00 long: From is past its end."
        << "1|0|300000|-1";
    // Reading a time needs no length, so this is reported at once. In the choices the unreadable
    // To is -1, the same as an empty one, so only problem() can tell the two apart.
    QTest::addRow("a bad time, before the description too")
        << ChoiceInput{"H.264", "AAC", "Standard", same, "", "1:60"} << false
        << "\"1:60\" is not a time: write it as h:mm:ss, m:ss or seconds."
        << "\"1:60\" is not a time: write it as h:mm:ss, m:ss or seconds."
        << "1|0|-1|-1";
}

void tst_OutputChoices::choiceCheck()
{
    QFETCH(ChoiceInput, input);
    QFETCH(bool, described);
    QFETCH(QString, problem);
    QFETCH(QString, asked);
    QFETCH(QString, given);

    const qint64 minute = 60000;
    QCOMPARE(ChoiceCheck::problem(input, described, minute), problem);
    // The last argument turns on the strict check. Both calls get the same form, so a row shows
    // where the two differ.
    QCOMPARE(ChoiceCheck::problem(input, described, minute, true), asked);
    const OutputChoices choices = ChoiceCheck::choices(input);
    // The quality goes in as an integer, which ties the expected strings to the order of its enum
    // values.
    QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                 .arg(int(choices.quality))
                 .arg(choices.pictureHeight)
                 .arg(choices.fromMsecs)
                 .arg(choices.toMsecs),
             given);
}

// The request the run, the estimates and the checks before Start share:
// each choice of the form reaches it, whether a part or a limit is given
// or not.
void tst_OutputChoices::request_data()
{
    QTest::addColumn<ChoiceInput>("input");
    // quality level|picture height|from|to|limit in bytes as the request carries them.
    QTest::addColumn<QString>("given");

    const QString same = QStringLiteral("Same as source");
    // The limit is typed in units of a million bytes: 8.5 becomes 8500000.
    QTest::addRow("a part and a limit")
        << ChoiceInput{"H.264", "AAC", "Size limit", "720p", "0:10", "20.5", "8.5"}
        << "3|720|10000|20500|8500000";
    QTest::addRow("neither a part nor a limit")
        << ChoiceInput{"VP9", "Opus", "Small", "1080p", "", "", ""} << "2|1080|-1|-1|0";
    QTest::addRow("a part from a time to the end")
        << ChoiceInput{"H.265", "MP3", "High", same, "1:02:03.5", "", ""} << "0|0|3723500|-1|0";
    QTest::addRow("a part from the start, a limit")
        << ChoiceInput{"H.264", "Opus", "Size limit", "480p", "", "45", "25"}
        << "3|480|-1|45000|25000000";
    // The typed 25 is left out and the limit is 0, as the limit counts only together with the Size
    // limit quality.
    QTest::addRow("a limit typed, another quality chosen")
        << ChoiceInput{"H.264", "AAC", "High", "360p", "", "", "25"} << "0|360|-1|-1|0";
    // The request can be made from an unfinished form: the quality is already 3 while the limit is
    // still 0.
    QTest::addRow("the limit quality, its size not yet typed")
        << ChoiceInput{"H.264", "AAC", "Size limit", same, "", "", ""} << "3|0|-1|-1|0";
    QTest::addRow("a copy: quality and picture take no effect")
        << ChoiceInput{same, same, "Small", "720p", "5", "10", ""} << "1|0|5000|10000|0";
}

void tst_OutputChoices::request()
{
    QFETCH(ChoiceInput, input);
    QFETCH(QString, given);

    MediaStream video;
    video.index = 0;
    video.kind = MediaStream::Kind::Video;
    video.codec = QStringLiteral("h264");
    MediaDescription description;
    description.readable = true;
    // 4,000,000 ms are 1:06:40, so the latest time in the rows, 1:02:03.5, lies inside the source.
    description.durationMsecs = 4'000'000;
    description.streams = {video};
    const QString source = QStringLiteral("/films/in.mov");
    const QString destination = QStringLiteral("/films/out.mkv");

    const ConversionRequest request = ChoiceCheck::request(input, source, destination, description);
    QCOMPARE(request.source, source);
    QCOMPARE(request.destination, destination);
    // The labels must arrive exactly as chosen, whatever the choices below make of them.
    QCOMPARE(request.videoLabel, input.videoLabel);
    QCOMPARE(request.audioLabel, input.audioLabel);
    QVERIFY(request.description.readable);
    QCOMPARE(request.description.durationMsecs, 4'000'000);
    QCOMPARE(request.description.streams.size(), 1);
    const OutputChoices &choices = request.choices;
    QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(int(choices.quality))
                 .arg(choices.pictureHeight)
                 .arg(choices.fromMsecs)
                 .arg(choices.toMsecs)
                 .arg(choices.sizeLimitBytes),
             given);
}

// No widgets are used, so a main without a GUI is enough. The moc file is included because the
// class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(tst_OutputChoices)
#include "tst_outputchoices.moc"
