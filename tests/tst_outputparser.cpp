#include "videofileconverter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Interpreted lines, as the job writes them to the "ostrevan.tool" category.
QStringList *toolLog = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureToolLog(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (toolLog && context.category && qstrcmp(context.category, "ostrevan.tool") == 0) {
        toolLog->append(msg);
        return;
    }
    previousHandler(type, context, msg);
}

// The debug entry of one interpreted line: the line, then "OK".
QString logEntry(const QString &line)
{
    QString entry;
    QDebug(&entry) << line << "OK";
    if (entry.endsWith(u' '))
        entry.chop(1);
    return entry;
}

QStringList logEntries(const QStringList &lines)
{
    QStringList entries;
    for (const QString &line : lines)
        entries << logEntry(line);
    return entries;
}

QString progressEvent(double val)
{
    return QStringLiteral("progress ") + QString::number(val, 'g', 17);
}

QString abortedEvent(const QString &err)
{
    return QStringLiteral("aborted ") + err;
}

const QString completedEvent = QStringLiteral("completed");
const QString endedBefore = QStringLiteral("Quillrun ended before the conversion was complete.");

// A job fed by hand, with its signals written down in the order they came.
class Harness
{
public:
    Harness()
    {
        QObject::connect(&job, &VideoFileConverter::progress, &job,
                         [this](double val) { events << progressEvent(val); });
        QObject::connect(&job, &VideoFileConverter::completed, &job,
                         [this] { events << completedEvent; });
        QObject::connect(&job, &VideoFileConverter::aborted, &job,
                         [this](const QString &err) { events << abortedEvent(err); });
    }

    void feed(const QByteArray &chunk)
    {
        QVERIFY(QMetaObject::invokeMethod(&job, "handleDataReceived", Q_ARG(QByteArray, chunk)));
    }
    void feed(const QByteArrayList &chunks)
    {
        for (const QByteArray &chunk : chunks)
            feed(chunk);
    }
    void end() { QVERIFY(QMetaObject::invokeMethod(&job, "handleProgramEnded")); }

    VideoFileConverter job;
    QStringList events;
};

QByteArray readRecording(const QString &name)
{
    QFile file(QStringLiteral(OSTREVAN_FFMPEG_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the recording %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Cuts bytes at random places, anywhere, also inside a character.
QByteArrayList splitAtRandom(const QByteArray &bytes, QRandomGenerator &random, int maxChunk)
{
    QByteArrayList chunks;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qsizetype size = 1 + random.bounded(maxChunk);
        chunks << bytes.mid(pos, size);
        pos += size;
    }
    return chunks;
}

// A CR LF split over two chunks ends its line at the CR, so compare lines and
// messages without their separators where the output has CR LF ends.
QString withoutSeparator(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QStringList withoutSeparators(QStringList texts)
{
    for (QString &text : texts)
        text = withoutSeparator(text);
    return texts;
}

// The same for log entries, where the separators appear escaped.
QStringList entriesWithoutSeparators(QStringList entries)
{
    const QString tail = QStringLiteral("\" OK");
    for (QString &entry : entries) {
        if (!entry.endsWith(tail))
            continue;
        entry.chop(tail.size());
        while (entry.endsWith(u"\\n") || entry.endsWith(u"\\r"))
            entry.chop(2);
        entry += tail;
    }
    return entries;
}

} // namespace

class tst_OutputParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cutting_data();
    void cutting();
    void interpretation_data();
    void interpretation();
    void endOfRun_data();
    void endOfRun();
    void timeTexts_data();
    void timeTexts();
    void timeTextsAtRandom();
    void secondEndChangesNothing();
    void receiverStartingAnotherRun();
    void recordings_data();
    void recordings();

private:
    QStringList log;
};

void tst_OutputParser::initTestCase()
{
    toolLog = &log;
    previousHandler = qInstallMessageHandler(captureToolLog);
}

void tst_OutputParser::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    toolLog = nullptr;
}

void tst_OutputParser::init()
{
    log.clear();
}

void tst_OutputParser::cutting_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("two CR LF lines")
        << QByteArrayList{"one\r\ntwo\r\n"} << QStringList{"one\r\n", "two\r\n"};
    QTest::addRow("CR LF, LF, CR LF")
        << QByteArrayList{"one\r\ntwo\nthree\r\n"} << QStringList{"one\r\n", "two\n", "three\r\n"};
    QTest::addRow("LF then CR LF")
        << QByteArrayList{"one\ntwo\r\n"} << QStringList{"one\n", "two\r\n"};
    QTest::addRow("bare CR lines")
        << QByteArrayList{"frame=1\rframe=2\r"} << QStringList{"frame=1\r", "frame=2\r"};
    QTest::addRow("CR lines then LF")
        << QByteArrayList{"a\rb\rc\n"} << QStringList{"a\r", "b\r", "c\n"};
    QTest::addRow("line over two chunks")
        << QByteArrayList{"Dura", "tion: x\n"} << QStringList{"Duration: x\n"};
    QTest::addRow("line over many chunks")
        << QByteArrayList{"a", "b", "", "c", "d\r"} << QStringList{"abcd\r"};
    QTest::addRow("CR LF split over chunks")
        << QByteArrayList{"one\r", "\ntwo\n"} << QStringList{"one\r", "two\n"};
    QTest::addRow("CR ends a chunk, text follows")
        << QByteArrayList{"one\r", "two\r\n"} << QStringList{"one\r", "two\r\n"};
    QTest::addRow("only the first LF after a chunk's CR is its")
        << QByteArrayList{"one\r", "\n\ntwo\n"} << QStringList{"one\r", "two\n"};
    QTest::addRow("empty chunk between CR and LF")
        << QByteArrayList{"one\r", "", "\ntwo\n"} << QStringList{"one\r", "two\n"};
    QTest::addRow("bare CR LF chunk") << QByteArrayList{"\r\n"} << QStringList{};
    QTest::addRow("bare separators")
        << QByteArrayList{"\n\r\r\n\n", "\r", "\n", "\r\n"} << QStringList{};
    QTest::addRow("CR before CR LF")
        << QByteArrayList{"one\r\r\ntwo\n"} << QStringList{"one\r", "two\n"};
    QTest::addRow("remainder waits for its end")
        << QByteArrayList{"one\ntw", "o"} << QStringList{"one\n"};
    QTest::addRow("split UTF-8 characters")
        << QByteArrayList{"caf\xc3", "\xa9 \xe6\x97", "\xa5\xe6\x9c", "\xac \xf0\x9f\x98", "\x80\n"}
        << QStringList{QString::fromUtf8("café 日本 \xf0\x9f\x98\x80\n")};
    QTest::addRow("split character after a chunk's CR")
        << QByteArrayList{"one\r", "\xc3", "\xa9\n"}
        << QStringList{"one\r", QString::fromUtf8("é\n")};
    QTest::addRow("many lines in one chunk")
        << QByteArrayList{QByteArray("x\n").repeated(1000)} << QStringList(1000, "x\n");
}

void tst_OutputParser::cutting()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, lines);

    Harness harness;
    harness.feed(chunks);
    QCOMPARE(log, logEntries(lines));
    QCOMPARE(harness.events, QStringList());
}

void tst_OutputParser::interpretation_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("events");

    const QByteArray durationTen = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 738 kb/s\n";

    QTest::addRow("half way") << QByteArrayList{durationTen, "frame=  125 time=00:00:05.00 b\n"}
                              << QStringList{progressEvent(0.5)};
    QTest::addRow("measured against one hour")
        << QByteArrayList{"frame= 9000 time=00:06:00.00 bitrate=1.0\r"}
        << QStringList{progressEvent(0.1)};
    QTest::addRow("beyond the duration")
        << QByteArrayList{durationTen, "time=00:00:20.00 \n"} << QStringList{progressEvent(2.0)};
    QTest::addRow("fraction of a second")
        << QByteArrayList{durationTen, "time=00:00:02.5 \n", "time=00:00:07.50 \n"}
        << QStringList{progressEvent(0.25), progressEvent(0.75)};
    QTest::addRow("duration and position on one line")
        << QByteArrayList{"Duration: 00:00:04.00, time=00:00:01.00 \n"}
        << QStringList{progressEvent(0.25)};
    QTest::addRow("duration without a comma")
        << QByteArrayList{"Duration: 00:00:10.00\n", "time=00:00:05.00 \n"}
        << QStringList{progressEvent(5000.0 / 3600000.0)};
    QTest::addRow("unparsable duration keeps the old one")
        << QByteArrayList{durationTen, "  Duration: N/A, start: 0.000000\n",
                          "  Duration: 24:00:00.00, start\n", "  Duration: -00:00:01.00,\n",
                          "time=00:00:05.00 \n"}
        << QStringList{progressEvent(0.5)};
    QTest::addRow("first duration on a line counts")
        << QByteArrayList{"Duration: 00:00:10.00, Duration: 00:00:20.00,\n", "time=00:00:05.00 \n"}
        << QStringList{progressEvent(0.5)};
    QTest::addRow("zero duration")
        << QByteArrayList{"Duration: 00:00:00.00, start\n", "time=00:00:01.00 \n"} << QStringList{};
    QTest::addRow("position up to the line end")
        << QByteArrayList{"time=00:00:05.00\n"} << QStringList{};
    QTest::addRow("position N/A") << QByteArrayList{"frame=0 time=N/A bitrate=N/A\r"}
                                  << QStringList{};
    QTest::addRow("position read from the first time=")
        << QByteArrayList{"time=00:06:00.00 time=00:12:00.00 \n"}
        << QStringList{progressEvent(0.1)};
    QTest::addRow("completion lines wait for the end")
        << QByteArrayList{"video:1kB audio:1kB muxing overhead: 1.5%\n",
                          "encoded 50 frames in 0.20s (250.00 fps)\n"}
        << QStringList{};

    const struct
    {
        const char *name;
        QByteArray line;
        QStringList messages;
    } errors[] = {
        {"no such file",
         "in.mkv: No such file or directory\n",
         {"in.mkv: No such file or directory\n"}},
        {"invalid data",
         "in.mkv: Invalid data found when processing input\r\n",
         {"in.mkv: Invalid data found when processing input\r\n"}},
        {"error closing file",
         "Error closing file out.mp4: I/O error\n",
         {"Error closing file out.mp4: I/O error\n"}},
        {"no space",
         "av_interleaved_write_frame(): No space left on device\n",
         {"No space left on device"}},
        {"unknown encoder", "Unknown encoder 'libfoo'\n", {"Unknown encoder 'libfoo'\n"}},
        {"conversion failed", "Conversion failed!\n", {"Conversion failed"}},
        {"output stream", "Error initializing output stream 0:1 -- \n", {"Conversion failed"}},
        {"output format",
         "Unable to find a suitable output format for 'out.xyz'\n",
         {"Invalid output format"}},
        {"no stream",
         "Output file #0 does not contain any stream\n",
         {"Output file does not contain any stream"}},
        {"protocol",
         "foo://x: Protocol not found\r\n",
         {"Invalid file specified: foo://x: Protocol not found\r\n"}},
        {"invalid code", "Error: Invalid code.\n", {"Error: Invalid code.\n"}},
        {"must specify code", "Error: Must specify code. x\n", {"Error: Must specify code. x\n"}},
        {"invalid code after a space", " Error: Invalid code.\n", {}},
        {"must specify code after a space", " Error: Must specify code.\n", {}},
        {"other letter case", "no such file or directory conversion failed!\n", {}},
        {"two rows, table order",
         "Conversion failed! x: No such file or directory\n",
         {"Conversion failed! x: No such file or directory\n", "Conversion failed"}},
        {"ordinary line", "Stream mapping:\n", {}},
    };
    for (const auto &error : errors) {
        QStringList events;
        for (const QString &message : error.messages)
            events << abortedEvent(message);
        QTest::addRow("error: %s", error.name) << QByteArrayList{error.line} << events;
    }

    QTest::addRow("failure with the cause given before it")
        << QByteArrayList{"[flv @ 0x55d2b643af40] Video codec prores not compatible with flv\n",
                          "Could not write header for output file #0: Function not implemented\n",
                          "Error initializing output stream 0:0 -- \n", "Conversion failed!\n"}
        << QStringList{
               abortedEvent("Conversion failed\nVideo codec prores not compatible with flv"),
               abortedEvent("Conversion failed\nVideo codec prores not compatible with flv")};
    QTest::addRow("only a component's own message is a cause")
        << QByteArrayList{"[q] to stop\n", "[x] y @ 0x1\n", "Conversion failed!\n"}
        << QStringList{abortedEvent("Conversion failed")};
    QTest::addRow("progress before the failure")
        << QByteArrayList{"frame=1 time=00:06:00.00 x: No such file or directory\n"}
        << QStringList{progressEvent(0.1),
                       abortedEvent("frame=1 time=00:06:00.00 x: No such file or directory\n")};
    QTest::addRow("failure keeps the CR inside the line")
        << QByteArrayList{"a\r\r\nUnknown encoder 'x'\r\n"}
        << QStringList{abortedEvent("Unknown encoder 'x'\r\n")};
}

void tst_OutputParser::interpretation()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, events);

    Harness harness;
    harness.feed(chunks);
    QCOMPARE(harness.events, events);
}

void tst_OutputParser::endOfRun_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("events");

    const QString lead = endedBefore + u'\n';

    QTest::addRow("muxing summary")
        << QByteArrayList{"video:1kB muxing overhead: 1.5%\n"} << QStringList{completedEvent};
    QTest::addRow("encoder summary")
        << QByteArrayList{"encoded 50 frames in 0.2s (250 fps)\n"} << QStringList{completedEvent};
    QTest::addRow("encoder summary needs its start")
        << QByteArrayList{" encoded 50 frames in 0.2s (250 fps)\n"}
        << QStringList{abortedEvent(lead + "encoded 50 frames in 0.2s (250 fps)")};
    QTest::addRow("both summaries on one line")
        << QByteArrayList{"encoded frame fps muxing overhead: 1%\n"} << QStringList{completedEvent};
    QTest::addRow("summaries on several lines")
        << QByteArrayList{"muxing overhead: 1%\n", "muxing overhead: 2%\n"}
        << QStringList{completedEvent};
    QTest::addRow("summary, then failure")
        << QByteArrayList{"video:181kB muxing overhead: 0.7%\n",
                          "Error closing file /dev/full: No space left on device\n",
                          "Conversion failed!\n"}
        << QStringList{abortedEvent("Error closing file /dev/full: No space left on device\n"),
                       abortedEvent("No space left on device"), abortedEvent("Conversion failed")};
    QTest::addRow("nothing printed") << QByteArrayList{} << QStringList{abortedEvent(endedBefore)};
    QTest::addRow("only separators")
        << QByteArrayList{"\r\n\n"} << QStringList{abortedEvent(endedBefore)};
    QTest::addRow("last line, trimmed")
        << QByteArrayList{"first\n", "  Error splitting the argument list  \r\n"}
        << QStringList{abortedEvent(lead + "Error splitting the argument list")};
    QTest::addRow("blank lines after the last words")
        << QByteArrayList{"last words\n", "   \n\t\n"}
        << QStringList{abortedEvent(lead + "last words")};
    QTest::addRow("progress, then silence")
        << QByteArrayList{"time=00:06:00.00 bitrate=1\r", "time=00:12:00.00 bitrate=1\r"}
        << QStringList{progressEvent(0.1), progressEvent(0.2),
                       abortedEvent(lead + "time=00:12:00.00 bitrate=1")};
    QTest::addRow("remainder completes the run")
        << QByteArrayList{"frame=1\n", "video:1kB muxing over", "head: 1%"}
        << QStringList{completedEvent};
    QTest::addRow("remainder fails the run") << QByteArrayList{"x\nError: Invalid code."}
                                             << QStringList{abortedEvent("Error: Invalid code.")};
    QTest::addRow("remainder is the last line")
        << QByteArrayList{"x\n  half a line"} << QStringList{abortedEvent(lead + "half a line")};
}

void tst_OutputParser::endOfRun()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, events);

    Harness harness;
    harness.feed(chunks);
    QVERIFY(!harness.events.contains(completedEvent));
    harness.end();
    QCOMPARE(harness.events, events);
}

void tst_OutputParser::timeTexts_data()
{
    // Texts without the characters that end a value on its line.
    QTest::addColumn<QString>("text");

    const char *const texts[] = {
        "00:00:05.00",  "00:00:05.5",    "00:00:05.50",  "00:00:05.05", "00:00:05.005",
        "00:00:05.000", "00:00:05.1234", "23:59:59.999", "24:00:00.00", "99:00:00.00",
        "00:60:00.00",  "00:00:60.00",   "00:00:00.00",  "0:00:05.00",  "00:0:05.00",
        "00:00:5.00",   "000:00:05.00",  "00:00:05",     "00:00:05.",   "-0:00:05.00",
        "+0:00:05.00",  "00:00:05.0a",   "aa:bb:cc.dd",  "N/A",         "",
        "00-00-05.00",
    };
    for (const char *text : texts)
        QTest::addRow("%s", text) << QString::fromLatin1(text);
    QTest::addRow("Arabic-Indic digits") << QString::fromUtf8("٠٠:٠٠:٠٥.٠٠");
    QTest::addRow("full-width digits") << QString::fromUtf8("００:００:０５.００");
}

// Times read as QTime::fromString(text, "hh:mm:ss.z") reads them.
void tst_OutputParser::timeTexts()
{
    QFETCH(QString, text);
    const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss.z"));
    const double hour = 3600000;

    Harness position;
    position.feed(QStringLiteral("frame=1 time=%1 bitrate=1\r").arg(text).toUtf8());
    QStringList expected;
    if (time.isValid())
        expected << progressEvent(time.msecsSinceStartOfDay() / hour);
    QCOMPARE(position.events, expected);

    Harness duration;
    duration.feed(
        QStringLiteral("  Duration: %1, start: 0\ntime=00:00:01.00 \n").arg(text).toUtf8());
    expected.clear();
    if (!time.isValid())
        expected << progressEvent(1000 / hour);
    else if (time.msecsSinceStartOfDay() > 0)
        expected << progressEvent(1000.0 / time.msecsSinceStartOfDay());
    QCOMPARE(duration.events, expected);
}

void tst_OutputParser::timeTextsAtRandom()
{
    const QString format = QStringLiteral("hh:mm:ss.z");
    const QString strange = QStringLiteral(":.0-+a9");
    QRandomGenerator random(7341);
    Harness harness;
    for (int round = 0; round < 5000; ++round) {
        QString text = QStringLiteral("%1:%2:%3.%4")
                           .arg(random.bounded(30), 2, 10, QLatin1Char('0'))
                           .arg(random.bounded(70), 2, 10, QLatin1Char('0'))
                           .arg(random.bounded(70), 2, 10, QLatin1Char('0'))
                           .arg(random.bounded(10000))
                           .left(9 + random.bounded(6));
        if (round % 2 == 1)
            text[random.bounded(text.size())] = strange.at(random.bounded(strange.size()));
        const QTime time = QTime::fromString(text, format);

        harness.events.clear();
        harness.feed(QStringLiteral("time=%1 \n").arg(text).toUtf8());
        const QStringList expected =
            time.isValid() ? QStringList{progressEvent(time.msecsSinceStartOfDay() / 3600000.0)}
                           : QStringList{};
        QVERIFY2(harness.events == expected, qPrintable(text));
    }
}

void tst_OutputParser::secondEndChangesNothing()
{
    Harness harness;
    harness.feed("muxing overhead: 1%\n");
    harness.end();
    harness.end();
    QCOMPARE(harness.events, QStringList{completedEvent});

    Harness silent;
    silent.end();
    silent.end();
    QCOMPARE(silent.events, QStringList{abortedEvent(endedBefore)});
}

void tst_OutputParser::receiverStartingAnotherRun()
{
    // The failed start still opens a new run: what the old tool said after the
    // line that triggered it is not interpreted.
    Harness harness;
    harness.job.setToolLocations(QStringLiteral("/nonexistent/Quillrun"),
                                 QStringLiteral("/nonexistent/too"));
    QObject::connect(&harness.job, &VideoFileConverter::aborted, &harness.job, [&harness] {
        if (harness.events.size() == 1)
            harness.job.start("a", "b", "None", "None");
    });
    harness.feed("Error: Invalid code.\nConversion failed!\nrest");
    QCOMPARE(harness.events, QStringList{abortedEvent("Error: Invalid code.\n")});
    QCOMPARE(log, logEntries({"Error: Invalid code.\n"}));

    harness.feed("time=00:06:00.00 \n");
    QCOMPARE(harness.events.last(), progressEvent(0.1));
    QCOMPARE(log.last(), logEntry("time=00:06:00.00 \n"));
}

void tst_OutputParser::recordings_data()
{
    const QString badCodecMessage =
        "Conversion failed\nCould not find tag for codec pcm_mulaw in stream #1, codec not "
        "currently supported in container";
    QTest::addColumn<QString>("recording");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QStringList>("outcome");

    const struct
    {
        const char *file;
        QStringList outcome;
    } recordings[] = {
        {"success.txt", {completedEvent}},
        {"missing_input.txt",
         {abortedEvent(QString::fromUtf8("missing 日本.mkv: No such file or directory\n"))}},
        {"permission_denied.txt",
         {abortedEvent(endedBefore + u'\n' + "/sys/out.mp4: Permission denied")}},
        {"unrecognized_option.txt",
         {abortedEvent(endedBefore + u'\n' +
                       "Error splitting the argument list: Option not found")}},
        {"disk_full.txt",
         {abortedEvent("No space left on device"), abortedEvent("No space left on device"),
          abortedEvent("Error closing file /dev/full: No space left on device\n"),
          abortedEvent("No space left on device"), abortedEvent("Conversion failed")}},
        {"bad_codec.txt", {abortedEvent(badCodecMessage), abortedEvent(badCodecMessage)}},
    };
    for (const auto &r : recordings) {
        QTest::addRow("%s", r.file) << QString::fromLatin1(r.file) << false << r.outcome;
        QTest::addRow("%s, CR LF", r.file) << QString::fromLatin1(r.file) << true << r.outcome;
    }
}

void tst_OutputParser::recordings()
{
    QFETCH(QString, recording);
    QFETCH(bool, crlf);
    QFETCH(QStringList, outcome);

    QByteArray bytes = readRecording(recording);
    QVERIFY(!bytes.isEmpty());
    if (crlf)
        bytes.replace("\n", "\r\n");

    Harness whole;
    whole.feed(bytes);
    whole.end();
    const QStringList wholeLog = log;
    QVERIFY(wholeLog.size() > 10);

    QStringList outcomeEvents;
    int progressCount = 0;
    for (const QString &event : whole.events) {
        if (event.startsWith(u"progress "))
            ++progressCount;
        else
            outcomeEvents << event;
    }
    if (crlf)
        QCOMPARE(withoutSeparators(outcomeEvents), withoutSeparators(outcome));
    else
        QCOMPARE(outcomeEvents, outcome);
    if (recording == u"success.txt") {
        QVERIFY(progressCount >= 10);
        QCOMPARE(whole.events.at(progressCount - 1), progressEvent(1));
    }

    QRandomGenerator random(20240611);
    for (int round = 0; round < 300; ++round) {
        const int maxChunk = round % 3 == 0 ? 4 : round % 3 == 1 ? 64 : 1024;
        const QByteArrayList chunks = splitAtRandom(bytes, random, maxChunk);
        log.clear();
        Harness split;
        split.feed(chunks);
        split.end();
        if (crlf) {
            QCOMPARE(entriesWithoutSeparators(log), entriesWithoutSeparators(wholeLog));
            QCOMPARE(withoutSeparators(split.events), withoutSeparators(whole.events));
        } else {
            QCOMPARE(log, wholeLog);
            QCOMPARE(split.events, whole.events);
        }
    }
}

QTEST_GUILESS_MAIN(tst_OutputParser)

#include "tst_outputparser.moc"
