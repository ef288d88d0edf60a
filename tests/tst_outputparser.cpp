/*
 * Feeds OutputParser the printed output of ffmpeg runs, some written by hand and some recorded,
 * and checks what it finds: the lines, the duration and position, damaged pictures, the listed
 * streams, and the verdict with its message. Bytes pass through one UTF-8 decoder into feed(), and
 * finish() then closes a last line that has no end. Where the output is cut must not change the
 * findings, so several tests run the same bytes again in other pieces. A message handler installed
 * for the whole run gathers the parser's log lines in a list that init() empties before each row.
 */
#include "outputparser.h"
#include "streamcheck.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTime>
#include <QtTest>

using Verdict = OutputParser::Verdict;

namespace {

// Interpreted lines, as the parser writes them to the "ostrevan.tool" category.
QStringList *toolLog = nullptr;
// Holds the handler that was active before the test's own. It gets the messages that are not kept
// here and is put back at the end.
QtMessageHandler previousHandler = nullptr;

// Qt takes a plain function as message handler, with no object to go with it. That is why the list
// and the earlier handler are reached through variables at file scope.
void captureToolLog(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // The list pointer is null outside the run of the tests, and a message may come without a
    // category, so both are checked before the comparison.
    if (toolLog && context.category && qstrcmp(context.category, "ostrevan.tool") == 0) {
        toolLog->append(msg);
        // A kept line goes no further, so the thousands of lines fed by the tests do not fill the
        // test's own output.
        return;
    }
    // Other messages still reach Qt Test's handler, which prints warnings and ends the run on a
    // fatal one.
    previousHandler(type, context, msg);
}

// The debug entry of one interpreted line: the line, then "OK".
QString logEntry(const QString &line)
{
    QString entry;
    // Going through QDebug gives the same quotes and escapes as the log has: a line of one, CR and
    // LF becomes "one\r\n" in quotes, then OK without quotes. The temporary object is gone at the
    // end of the statement, so the text is complete on the next line.
    QDebug(&entry) << line << "OK";
    // QDebug puts a space after each item. A logged message arrives without the last one, but a
    // QDebug that writes into a string leaves it there.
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

// Bytes as the tool prints them, decoded as the job decodes them.
void feedBytes(OutputParser &parser, const QByteArrayList &chunks)
{
    // One decoder serves all chunks because it remembers an unfinished character. With a new one
    // for each chunk, the bytes c3 and a9 in two chunks would give two replacement characters and
    // not é.
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (const QByteArray &chunk : chunks)
        parser.feed(QString(decoder.decode(chunk)));
}

// Runs the whole output of one tool run through a parser.
struct Run
{
    // All the work is done on construction, so the verdict and message can be read as soon as a
    // Run exists. The chunks are used only during the call and are not kept.
    Run(const QByteArrayList &chunks, const QString &src = QStringLiteral("in.mkv"),
        const QString &dst = QStringLiteral("out.mp4"), const QString &shownDst = QString())
        : parser(src, dst, shownDst)
    {
        feedBytes(parser, chunks);
        // Without this a last line that has no line end would stay unread, and with it perhaps the
        // reason of a failure.
        parser.finish();
    }
    OutputParser parser;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be read ends the program. Returning empty bytes would be worse: an empty
    // manifest would give no rows at all, and the recorded runs would go unchecked.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Cuts bytes at random places, anywhere, also inside a character.
QByteArrayList splitAtRandom(const QByteArray &bytes, QRandomGenerator &random, int maxChunk)
{
    QByteArrayList chunks;
    for (qsizetype pos = 0; pos < bytes.size();) {
        // bounded(maxChunk) gives 0 to maxChunk - 1, so the added 1 rules out empty chunks and
        // makes the loop advance each time.
        const qsizetype size = 1 + random.bounded(maxChunk);
        // mid() stops at the end of the bytes, so the last chunk may be shorter than size. With 10
        // bytes and sizes 3, 4 and 4, the third chunk holds 3 bytes and pos ends at 11.
        chunks << bytes.mid(pos, size);
        pos += size;
    }
    return chunks;
}

// The macro has to expand to a string literal, as QStringLiteral accepts nothing else.
const QString transcriptFolder = QStringLiteral(OSTREVAN_TRANSCRIPTS);

} // namespace

// Needed for the Verdict columns. It stands outside the unnamed namespace because the macro
// specializes a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(OutputParser::Verdict)

class tst_OutputParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these three by their names: the first runs once before all tests, the second
    // once after them, and init() before each row of each test.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cutting_data();
    void cutting();
    void findings_data();
    void findings();
    void damagedPictures_data();
    void damagedPictures();
    void timeTexts_data();
    void timeTexts();
    void verdicts_data();
    void verdicts();
    void names_data();
    void names();
    void transcripts_data();
    void transcripts();
    void writtenStreams_data();
    void writtenStreams();

private:
    // The parser's log lines since the last init(), added by captureToolLog() through the toolLog
    // pointer.
    QStringList log;
};

void tst_OutputParser::initTestCase()
{
    // The list is set before the handler goes in, so no line of the parser can arrive without a
    // place to go.
    toolLog = &log;
    previousHandler = qInstallMessageHandler(captureToolLog);
}

void tst_OutputParser::cleanupTestCase()
{
    // The handler is taken out first and the pointer cleared after it, the reverse of the setup.
    // The list is a member of the test object and must not be reached once that is gone.
    qInstallMessageHandler(previousHandler);
    toolLog = nullptr;
}

void tst_OutputParser::init()
{
    // Without this, cutting() would compare its lines with those of earlier rows as well.
    log.clear();
}

void tst_OutputParser::cutting_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("lines");
    // Tells whether finish() is called after the last chunk, which decides what becomes of text
    // without a line end.
    QTest::addColumn<bool>("finished");

    // The expected lines keep their ends, so a row also shows which characters were taken as the
    // end: here CR LF counts as one.
    QTest::addRow("two CR LF lines")
        << QByteArrayList{"one\r\ntwo\r\n"} << QStringList{"one\r\n", "two\r\n"} << false;
    QTest::addRow("CR LF, LF, CR LF") << QByteArrayList{"one\r\ntwo\nthree\r\n"}
                                      << QStringList{"one\r\n", "two\n", "three\r\n"} << false;
    // ffmpeg ends its status lines with a bare CR to overwrite them on a terminal. Each must count
    // as a line at once, or the position would not move until the next LF.
    QTest::addRow("bare CR lines")
        << QByteArrayList{"frame=1\rframe=2\r"} << QStringList{"frame=1\r", "frame=2\r"} << false;
    QTest::addRow("CR lines then LF")
        << QByteArrayList{"a\rb\rc\n"} << QStringList{"a\r", "b\r", "c\n"} << false;
    // The line is held back until its CR arrives, and the empty chunk in the middle changes
    // nothing.
    QTest::addRow("line over many chunks")
        << QByteArrayList{"a", "b", "", "c", "d\r"} << QStringList{"abcd\r"} << false;
    // The CR ends the line without waiting for what follows. The LF that opens the next chunk then
    // ends an empty line, which is dropped, so the log has "one\r" and not "one\r\n".
    QTest::addRow("CR LF split over chunks")
        << QByteArrayList{"one\r", "\ntwo\n"} << QStringList{"one\r", "two\n"} << false;
    // Empty lines are not logged, however their ends are mixed or spread over chunks.
    QTest::addRow("bare separators")
        << QByteArrayList{"\n\r\r\n\n", "\r", "\n", "\r\n"} << QStringList{} << false;
    // The first CR ends "one"; the CR LF after it ends an empty line and vanishes.
    QTest::addRow("CR before CR LF")
        << QByteArrayList{"one\r\r\ntwo\n"} << QStringList{"one\r", "two\n"} << false;
    // The same chunks appear in the next row with finish(). Here "two" is still waiting, as more
    // text could follow it.
    QTest::addRow("remainder waits for its end")
        << QByteArrayList{"one\ntw", "o"} << QStringList{"one\n"} << false;
    QTest::addRow("remainder is a line at the end")
        << QByteArrayList{"one\ntw", "o"} << QStringList{"one\n", "two"} << true;
    // The cuts fall inside characters of two, three and four bytes, so the row depends on the
    // decoder in feedBytes() keeping its state as well as on the parser.
    QTest::addRow("split UTF-8 characters")
        << QByteArrayList{"caf\xc3", "\xa9 \xe6\x97", "\xa5\xe6\x9c", "\xac \xf0\x9f\x98", "\x80\n"}
        << QStringList{QString::fromUtf8("café 日本 \xf0\x9f\x98\x80\n")} << false;
    // A single feed() has to go on until no line end is left, not stop after the first.
    QTest::addRow("many lines in one chunk")
        << QByteArrayList{QByteArray("x\n").repeated(1000)} << QStringList(1000, "x\n") << false;
}

void tst_OutputParser::cutting()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, lines);
    QFETCH(bool, finished);

    OutputParser parser(QStringLiteral("in.mkv"), QStringLiteral("out.mp4"));
    feedBytes(parser, chunks);
    if (finished)
        parser.finish();
    // The whole log is compared, so a line too many fails the row just as a missing or wrongly cut
    // one does.
    QCOMPARE(log, logEntries(lines));
}

void tst_OutputParser::findings_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("position");

    const QByteArray durationTen = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 738 kb/s\n";

    // These are the values before anything is found. The position starts at -1 because 0 is a real
    // position; the duration starts at 0.
    QTest::addRow("nothing yet") << QByteArrayList{"Stream mapping:\n"} << 0LL << -1LL;
    QTest::addRow("duration and position")
        << QByteArrayList{durationTen, "frame=  125 fps=50 q=28.0 size=1kB time=00:00:05.00 b\r"}
        << 10000LL << 5000LL;
    QTest::addRow("audio status line")
        << QByteArrayList{"size=     172kB time=00:00:02.50 bitrate= 140.9kbits/s\r"} << 0LL
        << 2500LL;
    // The last report ends with LF and has Lsize where the others have size, and its time still
    // counts as a position.
    QTest::addRow("final report")
        << QByteArrayList{"frame=  500 fps=0.0 q=-1.0 Lsize=  1234kB time=00:00:20.00 b=1\n"} << 0LL
        << 20000LL;
    // The second status line wins: 2000, not 1000. Both come in one chunk, so they have to be
    // handled in order.
    QTest::addRow("later positions replace earlier ones")
        << QByteArrayList{"frame=1 time=00:00:01.00 \rframe=2 time=00:00:02.00 \r"} << 0LL
        << 2000LL;
    // N/A and an hour of 24 are both refused. A refused duration leaves the earlier 10000 in place
    // and does not set it back to 0.
    QTest::addRow("unparsable duration keeps the old one")
        << QByteArrayList{durationTen, "  Duration: N/A, start: 0.000000\n",
                          "  Duration: 24:00:00.00, start\n"}
        << 10000LL << -1LL;
    QTest::addRow("position N/A") << QByteArrayList{"frame=0 time=N/A bitrate=N/A\r"} << 0LL
                                  << -1LL;
    // Only ffmpeg's own lines count: a tag, a name or a message that holds
    // the words is no duration and no position.
    QTest::addRow("duration in a tag")
        << QByteArrayList{"    title           : Duration: 00:10:00.00, start\n"} << 0LL << -1LL;
    // The two spaces before the word are part of the form ffmpeg prints, so the same text at the
    // start of a line is not taken.
    QTest::addRow("duration not indented")
        << QByteArrayList{"Duration: 00:10:00.00, start\n"} << 0LL << -1LL;
    // The time counts only in lines that begin as a status line does. Neither a component's
    // message nor an indented line is one, though both hold a well-formed time.
    QTest::addRow("position outside a status line")
        << QByteArrayList{"[mp4 @ 0x1] time=00:10:00.00 \n", "  time=00:10:00.00 \n"} << 0LL
        << -1LL;
}

void tst_OutputParser::findings()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(qint64, duration);
    QFETCH(qint64, position);

    OutputParser parser(QStringLiteral("in.mkv"), QStringLiteral("out.mp4"));
    // finish() is not called, so the values come from ended lines alone, as they would while the
    // tool is still running.
    feedBytes(parser, chunks);
    QCOMPARE(parser.durationMsecs(), duration);
    QCOMPARE(parser.positionMsecs(), position);
}

void tst_OutputParser::damagedPictures_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<bool>("damaged");

    QTest::addRow("clean") << QByteArrayList{"frame=  25 fps=0.0 time=00:00:01.00 b\r"} << false;
    QTest::addRow("missing references")
        << QByteArrayList{"[h264 @ 0x55d] error while decoding MB 21 0, bytestream 4895\n"} << true;
    QTest::addRow("concealed")
        << QByteArrayList{"[h264 @ 0x55d] concealing 1200 DC, 1200 AC, 1200 MV errors in P frame\n"}
        << true;
    // The cut goes through "decoding", so a search in each chunk alone would miss it. The words
    // have to be looked for in the joined line.
    QTest::addRow("over two reads")
        << QByteArrayList{"[h264 @ 0x55d] error while deco", "ding MB 3 4, bytestream 12\n"}
        << true;
    // The source's own name says nothing of its pictures.
    QTest::addRow("in the source's name")
        << QByteArrayList{"Input #0, matroska,webm, from 'error while decoding MB.mkv':\n"}
        << false;
}

// Pictures that the tool decoded without their references, as after a seek
// to a keyframe that does not decode alone.
void tst_OutputParser::damagedPictures()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(bool, damaged);

    // The source has this name in all rows. The parser must therefore disregard the words where
    // they belong to the name and still find them in the decoder's own messages.
    OutputParser parser(QStringLiteral("error while decoding MB.mkv"), QStringLiteral("out.mp4"));
    feedBytes(parser, chunks);
    parser.finish();
    QCOMPARE(parser.sawDamagedPictures(), damaged);
}

void tst_OutputParser::timeTexts_data()
{
    QTest::addColumn<QString>("text");

    // The texts lie around the borders of the format: the last valid hour, minutes and seconds of
    // 60, digits too few or too many, no fraction, signs and letters. No expected value is listed,
    // as timeTexts() asks QTime for it.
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
    // These are digits to Unicode but not to a check for 0 to 9. They cannot be written in
    // Latin-1, so they get rows of their own.
    QTest::addRow("Arabic-Indic digits") << QString::fromUtf8("٠٠:٠٠:٠٥.٠٠");
    QTest::addRow("full-width digits") << QString::fromUtf8("００:００:０５.００");
}

// Times are read as QTime::fromString(text, "hh:mm:ss.z") reads them, in
// status lines and duration lines alike.
void tst_OutputParser::timeTexts()
{
    QFETCH(QString, text);
    const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss.z"));

    OutputParser parser(QStringLiteral("in.mkv"), QStringLiteral("out.mp4"));
    // arg() replaces both places of %1 at once, so one text is tried in a duration line and in a
    // status line.
    parser.feed(QStringLiteral("  Duration: %1, start: 0\nframe=1 time=%1 bitrate=1\r").arg(text));
    // For a text that is no time, each value must stay at its start: 0 for the duration and -1 for
    // the position. "00:00:00.00" is valid and so gives position 0.
    QCOMPARE(parser.durationMsecs(), time.isValid() ? time.msecsSinceStartOfDay() : 0);
    QCOMPARE(parser.positionMsecs(), time.isValid() ? time.msecsSinceStartOfDay() : -1);

    // Each text seeds its own series, so the rows try different times.
    QRandomGenerator random(qHash(text));
    const QString strange = QStringLiteral(":.0-+a9");
    for (int round = 0; round < 200; ++round) {
        // The ranges reach past what is valid, hours up to 29 and minutes and seconds up to 69, so
        // good and bad times both occur. The fraction has one to four digits. "12:34:56." is 9
        // characters long, so cutting to between 9 and 14 leaves anything from no digit after the
        // point to the whole text.
        QString other = QStringLiteral("%1:%2:%3.%4")
                            .arg(random.bounded(30), 2, 10, QLatin1Char('0'))
                            .arg(random.bounded(70), 2, 10, QLatin1Char('0'))
                            .arg(random.bounded(70), 2, 10, QLatin1Char('0'))
                            .arg(random.bounded(10000))
                            .left(9 + random.bounded(6));
        // Every second round one character is replaced, which may hit a digit or a separator. The
        // replacement can also be the same character or another valid digit, so it is again QTime
        // that decides.
        if (round % 2 == 1)
            other[random.bounded(other.size())] = strange.at(random.bounded(strange.size()));
        const QTime expected = QTime::fromString(other, QStringLiteral("hh:mm:ss.z"));
        // Each round needs a new parser: a refused time leaves the old position standing, and an
        // earlier good one would hide it.
        OutputParser status(QStringLiteral("in.mkv"), QStringLiteral("out.mp4"));
        status.feed(QStringLiteral("frame=1 time=%1 \r").arg(other));
        // The text is given as the failure's message because a random time cannot be told from the
        // row's name.
        QVERIFY2(status.positionMsecs() ==
                     (expected.isValid() ? expected.msecsSinceStartOfDay() : -1),
                 qPrintable(other));
    }
}

void tst_OutputParser::verdicts_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("message");

    const QByteArray summary = "video:181kB audio:12kB subtitle:0kB other streams:0kB global "
                               "headers:0kB muxing overhead: 0.7%\n";
    // ffmpeg 7 puts the component before its summary and writes KiB for kB, so a match on the
    // older form alone would miss it.
    const QByteArray summary7 =
        "[out#0/mp4 @ 0x55d2b643af40] video:181KiB audio:12KiB subtitle:0KiB "
        "other streams:0KiB global headers:0KiB muxing overhead: 0.7%\n";
    // Two status lines at 10 and 12 seconds. With the second after a complaint, the run is seen to
    // have gone on in spite of it.
    const QByteArray status =
        "frame=  250 fps=50 q=28.0 size=  256kB time=00:00:10.00 b=1 speed=2x\r";
    const QByteArray laterStatus = "frame=  300 fps=50 q=28.0 size=  300kB time=00:00:12.00 b=1\r";
    const QString endedEarly;

    QTest::addRow("muxing summary")
        << QByteArrayList{status, summary} << Verdict::Completed << QString();
    QTest::addRow("muxing summary, ffmpeg 7")
        << QByteArrayList{status, summary7} << Verdict::Completed << QString();
    // The encoder's summary is enough for success where ffmpeg's own is not there.
    QTest::addRow("encoder summary") << QByteArrayList{"encoded 50 frames in 0.20s (250.00 fps)\n"}
                                     << Verdict::Completed << QString();
    // A sequence of pictures is no one file whose size ffmpeg could tell.
    QTest::addRow("output of no known size")
        << QByteArrayList{status, "video:68kB audio:0kB subtitle:0kB other streams:0kB global "
                                  "headers:0kB muxing overhead: unknown\n"}
        << Verdict::Completed << QString();
    // An unknown overhead alone does not mean failure: the row before has it with 68kB of video
    // and is completed. Here every size is 0KiB too, so nothing was written.
    QTest::addRow("nothing encoded, ffmpeg 7")
        << QByteArrayList{"[out#0/ipod @ 0x55b6b9326300] video:0KiB audio:0KiB subtitle:0KiB "
                          "other streams:0KiB global headers:0KiB muxing overhead: unknown\n"}
        << Verdict::Failed << "Output file is empty, nothing was encoded";
    // Windows prints the address without "0x".
    QTest::addRow("muxing summary, ffmpeg 7 on Windows")
        << QByteArrayList{"[out#0/mp4 @ 000001D2A3B4C5D0] video:181KiB audio:12KiB subtitle:0KiB "
                          "other streams:0KiB global headers:0KiB muxing overhead: 0.7%\n"}
        << Verdict::Completed << QString();
    // x265 prints its summary after ffmpeg's, whatever ffmpeg made of the run.
    QTest::addRow("encoder summary after a failed write")
        << QByteArrayList{status,
                          "Error writing trailer of out.mp4: No space left on device\n",
                          "video:28kB audio:85kB subtitle:0kB other streams:0kB global "
                          "headers:2kB muxing overhead: unknown\n",
                          "Error closing file out.mp4: No space left on device\n",
                          "\n",
                          "encoded 250 frames in 3.10s (80.72 fps), 22.03 kb/s, Avg QP:34.79\n"}
        << Verdict::Failed << "Error closing file out.mp4: No space left on device";
    // The same encoder line after a good summary leaves the verdict as it is, so the order of the
    // two does not matter for a run that worked.
    QTest::addRow("encoder summary after the muxing summary")
        << QByteArrayList{status, summary, "x265 [info]: frame I:      1, Avg QP:30.83\n",
                          "encoded 25 frames in 0.66s (37.70 fps), 23.35 kb/s, Avg QP:35.26\n"}
        << Verdict::Completed << QString();
    // Progress alone proves nothing: a run that was cut off also has status lines, so the verdict
    // stays None until something tells how it ended.
    QTest::addRow("nothing said") << QByteArrayList{"Stream mapping:\n", status} << Verdict::None
                                  << QString();
    // "Invalid data found when processing input" is a failure line when it ends a run. Here the
    // time moves on from 10 to 12 seconds after it and a summary follows, so the complaint is
    // forgotten.
    QTest::addRow("recoverable complaint, then the summary")
        << QByteArrayList{status, "[mpeg2video @ 0x1] Invalid frame dimensions 0x0.\n",
                          "Error while decoding stream #0:0: Invalid data found when processing "
                          "input\n",
                          laterStatus, summary}
        << Verdict::Completed << QString();
    // A summary is not the last word: the failure after it wins. The message is the known cause
    // reported earlier, without the function's name before it, and not the general last line.
    QTest::addRow("summary, then failure")
        << QByteArrayList{status, "av_interleaved_write_frame(): No space left on device\n",
                          "Error writing trailer of /dev/full: No space left on device\n", summary,
                          "Conversion failed!\n"}
        << Verdict::Failed << "No space left on device";
    // The message stops before the bracket with its advice on command-line options, which mean
    // nothing to someone using the window.
    QTest::addRow("empty output after the summary")
        << QByteArrayList{"video:0kB audio:0kB muxing overhead: unknown\n",
                          "Output file is empty, nothing was encoded (check -ss / -t / -frames "
                          "parameters if used)\n"}
        << Verdict::Failed << "Output file is empty, nothing was encoded";

    // Each known failure line, and what it says.
    const struct
    {
        const char *name;
        // The line with its end, LF or CR LF. The message has neither the end nor a space before
        // it: "0:1 -- " comes out as "0:1 --".
        QByteArray line;
        // Often not the line itself: a component in brackets is cut off, lines about the output
        // format become one fixed sentence, and a protocol error gets words put before it.
        QString message;
    } failures[] = {
        {"no such file", "in.mkv: No such file or directory\r\n",
         "in.mkv: No such file or directory"},
        {"invalid data", "in.mkv: Invalid data found when processing input\n",
         "in.mkv: Invalid data found when processing input"},
        {"error closing file", "Error closing file out.mp4: I/O error\n",
         "Error closing file out.mp4: I/O error"},
        {"no space", "av_interleaved_write_frame(): No space left on device\n",
         "No space left on device"},
        {"unknown encoder", "Unknown encoder 'libfoo'\n", "Unknown encoder 'libfoo'"},
        {"conversion failed", "Conversion failed!\n", "Conversion failed"},
        {"output stream", "Error initializing output stream 0:1 -- \n",
         "Conversion failed\nError initializing output stream 0:1 --"},
        {"output format", "Unable to find a suitable output format for 'out.xyz'\n",
         "Invalid output format"},
        {"output format, ffmpeg 7",
         "[out#0 @ 0x1] Unable to choose an output format for 'out.xyz'; use a standard "
         "extension for the filename or specify the format manually.\n",
         "Invalid output format"},
        {"no stream", "Output file #0 does not contain any stream\n",
         "Output file does not contain any stream"},
        {"no stream, ffmpeg 7", "[out#0/wav @ 0x55] Output file does not contain any stream\n",
         "Output file does not contain any stream"},
        {"protocol", "foo://x: Protocol not found\r\n",
         "Invalid file specified: foo://x: Protocol not found"},
        {"invalid code", "Error: Invalid code.\n", "Error: Invalid code."},
        {"must specify code", "Error: Must specify code. x\n", "Error: Must specify code. x"},
        {"permission denied", "/sys/out.mp4: Permission denied\n",
         "/sys/out.mp4: Permission denied"},
        {"component prefix", "[in#0 @ 0x5581] Error opening input: No such file or directory\n",
         "Error opening input: No such file or directory"},
    };
    // Each line is fed alone, so it has to be enough for a failure without any other line around
    // it.
    for (const auto &failure : failures)
        QTest::addRow("fails: %s", failure.name)
            << QByteArrayList{failure.line} << Verdict::Failed << failure.message;

    // Near misses: words of the known lines in another place, letter case or form. They keep the
    // match from being loosened, since tags and names may hold such words.
    const struct
    {
        const char *name;
        QByteArray line;
    } harmless[] = {
        {"code after a space", " Error: Invalid code.\n"},
        {"other letter case", "no such file or directory conversion failed!\n"},
        {"indented", "    comment         : Conversion failed! No such file or directory\n"},
        {"ordinary line", "Stream mapping:\n"},
        // The summaries count only in their own form.
        {"summary words in another line", "Metadata: muxing overhead: 1%\n"},
        {"summary after other words", "Last line: video:1kB audio:1kB muxing overhead: 1%\n"},
        {"encoder words in another form", "encoded by a frame server at 25 fps\n"},
    };
    // Neither success nor failure may come of these lines, and the message must stay empty.
    for (const auto &line : harmless)
        QTest::addRow("says nothing: %s", line.name)
            << QByteArrayList{line.line} << Verdict::None << QString();

    // ffmpeg ends a failed run with a line that only says it failed; the
    // message names the cause reported before it.
    QTest::addRow("cause of a generic failure")
        << QByteArrayList{"[flv @ 0x55d2b643af40] Video codec prores not compatible with flv\n",
                          "Could not write header for output file #0 (incorrect codec parameters "
                          "?): Function not implemented\n",
                          "Error initializing output stream 0:0 -- \n", "Conversion failed!\n"}
        << Verdict::Failed << "Conversion failed\nVideo codec prores not compatible with flv";
    // Encoders print figures in brackets as they close, after the real complaint. Taking the
    // latest such line would name "Qavg: 98.542" as the cause, so figures are passed over.
    QTest::addRow("statistics are no cause")
        << QByteArrayList{"[mp4 @ 0x1] Could not find tag for codec pcm_mulaw in stream #1\n",
                          "[libx264 @ 0x2] frame I:1     Avg QP:20.00  size:  1234\n",
                          "[ac3 @ 0x3] Qavg: 98.542\n", "Conversion failed!\n"}
        << Verdict::Failed
        << "Conversion failed\nCould not find tag for codec pcm_mulaw in stream #1";
    // The decoding error was survived, as the position moved from 10 to 12 seconds after it. Only
    // the complaint after that step can have ended the run.
    QTest::addRow("cause before the last step forward is over")
        << QByteArrayList{status, "Error while decoding stream #0:0: Invalid data\n", laterStatus,
                          "Error submitting a frame: Cannot allocate memory\n",
                          "Conversion failed!\n"}
        << Verdict::Failed << "Conversion failed\nError submitting a frame: Cannot allocate memory";
    // The reason comes on one line and the file on the next, so the message has to be put together
    // from both, and the general third line must not replace it.
    QTest::addRow("ffmpeg 7 names the file after the cause")
        << QByteArrayList{"[in#0 @ 0x1] Error opening input: No such file or directory\n",
                          "Error opening input file in.mkv.\n",
                          "Error opening input files: No such file or directory\n"}
        << Verdict::Failed << "in.mkv: No such file or directory";
    // "moov atom not found" comes earlier and is more exact, but the line with a known failure is
    // preferred, and the file's name is put before it.
    QTest::addRow("a known failure line is the better cause")
        << QByteArrayList{"[mov,mp4,m4a @ 0x1] moov atom not found\n",
                          "[in#0 @ 0x2] Error opening input: Invalid data found when processing "
                          "input\n",
                          "Error opening input file in.mkv.\n",
                          "Error opening input files: Invalid data found when processing input\n"}
        << Verdict::Failed << "in.mkv: Invalid data found when processing input";
    // An encoder that refuses the picture says so in its own words, which
    // no failure line holds; the generic lines after it say only that it failed.
    QTest::addRow("encoder refuses the picture, ffmpeg 5.1")
        << QByteArrayList{"Press [q] to stop, [?] for help\n",
                          "[libx264 @ 0x5585] height not divisible by 2 (720x405)\n",
                          "Error initializing output stream 0:0 -- Error while opening encoder "
                          "for output stream #0:0 - maybe incorrect parameters such as bit_rate, "
                          "rate, width or height\n",
                          "[aac @ 0x5586] Qavg: nan\n",
                          "[aac @ 0x5586] 1 frames left in the queue on closing\n",
                          "Conversion failed!\n"}
        << Verdict::Failed << "Conversion failed\nheight not divisible by 2 (720x405)";
    // 7.1 opens the encoder once the first frame is there.
    QTest::addRow("encoder refuses the picture, ffmpeg 7.1")
        << QByteArrayList{"Press [q] to stop, [?] for help\n",
                          "[libx264 @ 0x55ee] width not divisible by 2 (721x404)\n",
                          "[vost#0:0/libx264 @ 0x55ef] Error while opening encoder - maybe "
                          "incorrect parameters such as bit_rate, rate, width or height.\n",
                          "[vf#0:0 @ 0x55f0] Error sending frames to consumers: Generic error in "
                          "an external library\n",
                          "[vf#0:0 @ 0x55f0] Task finished with error code: -542398533 (Generic "
                          "error in an external library)\n",
                          "[vost#0:0/libx264 @ 0x55ef] Could not open encoder before EOF\n",
                          "[vost#0:0/libx264 @ 0x55ef] Terminating thread with return code -22 "
                          "(Invalid argument)\n",
                          "[out#0/mp4 @ 0x55f1] Nothing was written into output file, because at "
                          "least one of its streams received no packets.\n",
                          "frame=    0 fps=0.0 q=0.0 Lsize=       0KiB time=N/A bitrate=N/A "
                          "speed=N/A    \r",
                          "[aac @ 0x55f2] Qavg: 99.932\n",
                          "Conversion failed!\n"}
        << Verdict::Failed << "Conversion failed\nwidth not divisible by 2 (721x404)";
    // This encoder writes its name without an address in brackets. Its prefix therefore stays in
    // the message, while "[libx264 @ 0x5585]" above is cut off.
    QTest::addRow("x265 refuses the picture")
        << QByteArrayList{"x265 [error]: Picture height must be an integer multiple of the "
                          "specified chroma subsampling\n",
                          "Error initializing output stream 0:0 -- Error while opening encoder "
                          "for output stream #0:0 - maybe incorrect parameters such as bit_rate, "
                          "rate, width or height\n",
                          "Conversion failed!\n"}
        << Verdict::Failed
        << "Conversion failed\nx265 [error]: Picture height must be an integer multiple of the "
           "specified chroma subsampling";
    // Where nothing said why before it, the generic line's own words are kept
    // past "Conversion failed!".
    QTest::addRow("generic line with words of its own")
        << QByteArrayList{"Press [q] to stop, [?] for help\n",
                          "[libfoo @ 0x1] the picture is too odd\n",
                          "Error initializing output stream 0:0 -- Error while opening encoder "
                          "for output stream #0:0 - maybe incorrect parameters such as bit_rate, "
                          "rate, width or height\n",
                          "[aac @ 0x2] Qavg: nan\n", "Conversion failed!\n"}
        << Verdict::Failed
        << "Conversion failed\nError initializing output stream 0:0 -- Error while opening "
           "encoder for output stream #0:0 - maybe incorrect parameters such as bit_rate, rate, "
           "width or height";
    // ffmpeg 7 says the source could not be opened, whatever the reason, and
    // names it on the next line: the message reads as the older versions' line.
    QTest::addRow("source not opened, ffmpeg 7.1")
        << QByteArrayList{"[ogg @ 0x1] Format ogg detected only with low score of 1, "
                          "misdetection possible!\n",
                          "[in#0 @ 0x2] Error opening input: End of file\n",
                          "Error opening input file in.mkv.\n",
                          "Error opening input files: End of file\n"}
        << Verdict::Failed << "in.mkv: End of file";
    // With no cause before it, the general line becomes the second line of the message, so what
    // little it says is not lost.
    QTest::addRow("generic line alone")
        << QByteArrayList{"Error opening output files: Invalid argument\n"} << Verdict::Failed
        << "Conversion failed\nError opening output files: Invalid argument";
}

void tst_OutputParser::verdicts()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(Verdict, verdict);
    QFETCH(QString, message);

    Run whole(chunks);
    QCOMPARE(whole.parser.verdict(), verdict);
    QCOMPARE(whole.parser.message(), message);

    // The same output a byte at a time, with CR LF line ends.
    QByteArray bytes = chunks.join();
    // A line that already ended in CR LF now ends in CR CR LF, which only adds an empty line.
    // Status lines that end in a bare CR stay as they are.
    bytes.replace("\n", "\r\n");
    QByteArrayList single;
    // One byte in each chunk puts every CR LF and every word across a border, the hardest case for
    // the parser. as_const() keeps the loop from detaching the array.
    for (char c : std::as_const(bytes))
        single << QByteArray(1, c);
    Run split(single);
    // The expected values are the same as for the whole output: neither the cuts nor the kind of
    // line end may show.
    QCOMPARE(split.parser.verdict(), verdict);
    QCOMPARE(split.parser.message(), message);
}

void tst_OutputParser::names_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    // One piece here, not a list of chunks, because names() cuts it itself in three ways.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("message");

    const QByteArray summary = "video:1kB audio:1kB muxing overhead: 1%\n";
    // A file may be called anything, so this name holds the words of two failure lines.
    const QString phrases = QStringLiteral("/tmp/Conversion failed! No such file or directory");

    // ffmpeg repeats the name when it lists the input. Those words must not count, so the summary
    // after them decides and the run is completed.
    QTest::addRow("phrases in the source's name")
        << phrases + ".mkv"
        << "/tmp/out.mp4"
        << "Input #0, matroska,webm, from '" + phrases.toUtf8() + ".mkv':\n" + summary
        << Verdict::Completed << QString();
    QTest::addRow("phrases in the destination's name")
        << "/tmp/in.mkv" << phrases + ".mp4"
        << "Output #0, mp4, to '" + phrases.toUtf8() + ".mp4':\n" + summary << Verdict::Completed
        << QString();
    // The reverse case: the name holds the words of a summary, and the run really failed. Success
    // must not be read from it.
    QTest::addRow("a summary in a name")
        << "/tmp/muxing overhead: 1%.mkv"
        << "/tmp/out.mp4"
        << QByteArray("Input #0, matroska,webm, from '/tmp/muxing overhead: 1%.mkv':\n"
                      "/tmp/out.mp4: Permission denied\n")
        << Verdict::Failed << "/tmp/out.mp4: Permission denied";
    // The name is itself cut into lines, and its second half begins like a failure line or holds
    // the words of one. The parser has to know the name across the line break.
    QTest::addRow("a line break in a name")
        << "/tmp/a\nConversion failed!.mkv"
        << "/tmp/b\r\nUnknown encoder.mp4"
        << QByteArray("Input #0, matroska,webm, from '/tmp/a\nConversion failed!.mkv':\n"
                      "Output #0, mp4, to '/tmp/b\r\nUnknown encoder.mp4':\n") +
               summary
        << Verdict::Completed << QString();
    // The letters a and o occur inside most words of the output. Removing the names wherever they
    // appear would spoil "Conversion failed!" itself, so a short name must not hide the failure.
    QTest::addRow("a short name inside the words")
        << "a"
        << "o"
        << QByteArray("Input #0, matroska,webm, from 'a':\n" + summary + "Conversion failed!\n")
        << Verdict::Failed << "Conversion failed";
    // ffmpeg's log prints control characters in a name as "?".
    QTest::addRow("a name as the log prints it")
        << "/tmp/in.mkv"
        << "/tmp/a\x1bNo space left on device.mp4"
        << QByteArray("/tmp/a?No space left on device.mp4: Permission denied\n") << Verdict::Failed
        << "/tmp/a?No space left on device.mp4: Permission denied";
    // Two control characters give two question marks. The name has to be recognized in this form
    // too, or its last words would pass for a summary.
    QTest::addRow("a summary in a name as the log prints it")
        << "/tmp/in.mkv"
        << "/tmp/locked/a\x1b\x01muxing overhead: 1%.mkv"
        << QByteArray("Input #0, matroska,webm, from '/tmp/in.mkv':\n"
                      "/tmp/locked/a??muxing overhead: 1%.mkv: Permission denied\n")
        << Verdict::Failed << "/tmp/locked/a??muxing overhead: 1%.mkv: Permission denied";
    // The line starts with a space only because the name does, so it must not be put aside as an
    // indented line.
    QTest::addRow("a name that starts with a space")
        << " in.mkv"
        << "/tmp/out.mp4" << QByteArray(" in.mkv: No such file or directory\n") << Verdict::Failed
        << " in.mkv: No such file or directory";
    // ffmpeg before 7 could not open the source: its name, then the reason,
    // which no failure line holds.
    QTest::addRow("the source could not be opened")
        << "/tmp/notes.mp3"
        << "/tmp/out.mp4"
        << QByteArray("[mp3 @ 0x1] Failed to read frame size: Could not seek to 1048.\n"
                      "/tmp/notes.mp3: Invalid argument\n")
        << Verdict::Failed << "/tmp/notes.mp3: Invalid argument";
    // The name holds a colon and even the text of the reason. Splitting at the first colon would
    // be wrong; the whole name of the source has to be matched before the reason is read.
    QTest::addRow("the source could not be opened, its name holding a colon")
        << "/tmp/notes: End of file.ogg"
        << "/tmp/out.mp4" << QByteArray("/tmp/notes: End of file.ogg: End of file\n")
        << Verdict::Failed << "/tmp/notes: End of file.ogg: End of file";
    // Only the source's name before a reason of no known kind means failure. The same line with
    // the destination's name says nothing.
    QTest::addRow("the destination's name first")
        << "/tmp/in.mkv"
        << "/tmp/out.mp4" << QByteArray("/tmp/out.mp4: End of file\n") << Verdict::None
        << QString();
    // A name and a colon without a reason after them are not enough for a failure.
    QTest::addRow("the source's name alone")
        << "/tmp/in.mkv"
        << "/tmp/out.mp4" << QByteArray("/tmp/in.mkv: \n") << Verdict::None << QString();
}

void tst_OutputParser::names()
{
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QByteArray, output);
    QFETCH(Verdict, verdict);
    QFETCH(QString, message);

    // Byte by byte, in threes and as a whole: 1 << 20 is more than any output in the table. The
    // small steps cut through the names, which must be recognized all the same.
    for (int chunk : {1, 3, 1 << 20}) {
        QByteArrayList chunks;
        for (qsizetype pos = 0; pos < output.size(); pos += chunk)
            chunks << output.mid(pos, chunk);
        Run run(chunks, src, dst);
        QCOMPARE(run.parser.verdict(), verdict);
        // message() comes without space at its ends, so the row whose name starts with a space
        // expects "in.mkv: No such file or directory".
        QCOMPARE(run.parser.message(), message.trimmed());
    }
}

void tst_OutputParser::transcripts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    // What the recorded run left behind, as the manifest tells it. This is the truth that the
    // parser's verdict is measured against.
    QTest::addColumn<bool>("playable");
    QTest::addColumn<QString>("cause");

    // What the message must name where a run fails, whatever the version.
    const QHash<QString, QString> causes{
        {"stop_instant", {}},
        {"disk_full", "No space left on device"},
        {"missing_source", "No such file or directory"},
        {"folder_not_writable", "Permission denied"},
        {"codec_refused_mp4", "Could not find tag for codec pcm_mulaw"},
        {"codec_refused_flv", "not compatible with flv"},
        {"unknown_extension", "Invalid output format"},
        {"no_streams", "Output file does not contain any stream"},
        {"no_samples", "Output file is empty, nothing was encoded"},
        {"no_samples_aac", "Output file is empty, nothing was encoded"},
        {"h264_only_into_wav", "Output file does not contain any stream"},
        {"control_char_in_name", "Permission denied"},
        {"odd_height", "height not divisible by 2 (720x405)"},
        {"text_as_mp3", "/tmp/ostrevan-rec/notes.mp3: "},
        {"text_as_ogg", "/tmp/ostrevan-rec/notes.ogg: End of file"},
    };

    const QJsonObject manifest =
        QJsonDocument::fromJson(readFile(transcriptFolder + "/manifest.json")).object();
    // Each case was recorded with several versions, and each pair of case and version gets its own
    // row, named after both.
    for (const QJsonValue &entry : manifest.value("cases").toArray()) {
        const QJsonObject item = entry.toObject();
        const QString name = item.value("name").toString();
        const QJsonObject results = item.value("results").toObject();
        // An iterator is used because the key is needed as well: it is the version, and also the
        // name of the folder its transcripts lie in.
        for (auto version = results.begin(); version != results.end(); ++version) {
            const bool playable = version.value().toObject().value("playable").toBool();
            // A failed run that has no entry among the causes expects a "?" in the message. An
            // ordinary message has none, so a new failing case stands out until its cause is
            // written down.
            QTest::addRow("%s %s", qPrintable(version.key()), qPrintable(name))
                << transcriptFolder + u'/' + version.key() + u'/' +
                       item.value("transcript").toString()
                << item.value("source").toString() << item.value("destination").toString()
                << playable << (playable ? QString() : causes.value(name, "?"));
        }
    }
}

// Real output of ffmpeg 4.1, 5.1 and 7.1: the verdict agrees with what the run
// really left behind, and a failure names its cause.
void tst_OutputParser::transcripts()
{
    QFETCH(QString, file);
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(bool, playable);
    QFETCH(QString, cause);

    const QByteArray bytes = readFile(file);
    // The whole transcript in one chunk. Its results are the reference for the random cuts below.
    Run whole({bytes}, src, dst, QStringLiteral("/home/user/shown.mp4"));
    const QString message = whole.parser.message();
    // Only Completed counts as success. For a run that left nothing playable, both Failed and None
    // agree with the manifest.
    QCOMPARE(whole.parser.verdict() == Verdict::Completed, playable);
    if (!playable) {
        // A part of the message is enough, as the versions word the rest differently.
        QVERIFY2(message.contains(cause), qPrintable(message));
        // A general failure is written as "Conversion failed", a line break and the cause. Without
        // a cause the break must go as well.
        QVERIFY2(!message.endsWith(u'\n'), qPrintable(message));
    }

    // The seed is fixed and set anew for each row, so a failure comes back with the same cuts on
    // the next run.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 30; ++round) {
        // The three sizes take turns, ten rounds each: up to 4 bytes cuts through words and
        // characters, up to 64 through lines, and up to 1024 mostly puts several lines into one
        // chunk.
        const int maxChunk = round % 3 == 0 ? 4 : round % 3 == 1 ? 64 : 1024;
        Run split(splitAtRandom(bytes, random, maxChunk), src, dst,
                  QStringLiteral("/home/user/shown.mp4"));
        QCOMPARE(split.parser.verdict(), whole.parser.verdict());
        QCOMPARE(split.parser.message(), message);
        // These must match too, although the manifest says nothing about them: a status line lost
        // at a cut would show here first.
        QCOMPARE(split.parser.durationMsecs(), whole.parser.durationMsecs());
        QCOMPARE(split.parser.positionMsecs(), whole.parser.positionMsecs());
    }
}

void tst_OutputParser::writtenStreams_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<int>("videoWritten");
    QTest::addColumn<int>("audioWritten");
    QTest::addColumn<QString>("missing");

    // The window's label for each of the recorded runs' options.
    const QHash<QString, QString> labels{{"libx264", "H.264"},   {"aac", "AAC"},
                                         {"pcm_mulaw", "G.711"}, {"mjpeg", "MJPEG"},
                                         {"-vn", "None"},        {"-an", "None"}};
    const QJsonObject manifest =
        QJsonDocument::fromJson(readFile(transcriptFolder + "/manifest.json")).object();
    for (const QJsonValue &entry : manifest.value("cases").toArray()) {
        const QJsonObject item = entry.toObject();
        const QString name = item.value("name").toString();
        // The options the run was started with, from which the labels the user would have chosen
        // are worked out.
        QStringList args;
        for (const QJsonValue &arg : item.value("arguments").toArray())
            args << arg.toString();
        // Finds the flag and gives the label of the argument after it: "-c:v" followed by
        // "libx264" gives "H.264". Where the flag does not occur, the option for leaving the
        // stream out is looked up, which gives "None".
        const auto label = [&](const char *flag, const char *none) {
            const qsizetype at = args.indexOf(QLatin1String(flag));
            // value() gives an empty string when the flag is the last argument, where at() would
            // be out of range.
            return labels.value(at >= 0 ? args.value(at + 1) : QLatin1String(none));
        };
        const QJsonObject results = item.value("results").toObject();
        for (auto version = results.begin(); version != results.end(); ++version) {
            // A run that failed may have listed streams that were not written in the end, so only
            // playable results are compared.
            if (!version.value().toObject().value("playable").toBool())
                continue;
            // Every played file holds a video and a sound, except the two
            // below: the .wav took the sound alone, though a video was asked for.
            const bool wav = name == u"h264_into_wav";
            // A sequence of pictures can hold no sound, so 0 is expected for it. Nothing counts as
            // missing there, unlike the video of the .wav.
            const bool pictures = name == u"image_sequence";
            QTest::addRow("%s %s", qPrintable(version.key()), qPrintable(name))
                << transcriptFolder + u'/' + version.key() + u'/' +
                       item.value("transcript").toString()
                << item.value("source").toString() << item.value("destination").toString()
                << label("-c:v", "-vn") << label("-c:a", "-an") << (wav ? 0 : 1)
                << (pictures ? 0 : 1) << (wav ? "The .wav holds no video." : "");
        }
    }
}

// What each version lists of the file it wrote, and whether that is all that
// was asked for.
void tst_OutputParser::writtenStreams()
{
    QFETCH(QString, file);
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(int, videoWritten);
    QFETCH(int, audioWritten);
    QFETCH(QString, missing);

    Run run({readFile(file)}, src, dst);
    // Input and output are counted apart. Both lists look alike in ffmpeg's output, so a parser
    // that mixed them up would give 2 where 1 is expected.
    const OutputParser::Listing &input = run.parser.inputStreams();
    const OutputParser::Listing &output = run.parser.outputStreams();
    QCOMPARE(input.video, 1);
    QCOMPARE(input.audio, 1);
    QCOMPARE(output.video, videoWritten);
    QCOMPARE(output.audio, audioWritten);
    // The counts are not negative, so a sum of 0 means there are neither subtitles nor covers.
    QCOMPARE(output.subtitles + output.covers, 0);

    // suffix() gives the part after the last dot without the dot, so it is put back: a name ending
    // in .wav gives ".wav", as the expected sentence has it.
    const QString container = u'.' + QFileInfo(dst).suffix();
    const QString words = StreamCheck::afterRun(input, output, {}, container, video, audio);
    // With nothing missing there must be no words at all. Otherwise only the beginning is
    // compared, which leaves room for further advice after the first sentence.
    if (missing.isEmpty())
        QVERIFY2(words.isEmpty(), qPrintable(words));
    else
        QVERIFY2(words.startsWith(missing), qPrintable(words));
}

// The parser works on text alone, so the test needs no display and can run on a build machine
// without one.
QTEST_GUILESS_MAIN(tst_OutputParser)

#include "tst_outputparser.moc"
