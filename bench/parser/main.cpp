// Feeds recorded ffmpeg output through the output parser, decoded as the job
// decodes it, and prints its throughput beside a baseline that only decodes
// the same bytes and cuts them into lines.

#include "outputparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr qsizetype minimumBytes = 50 * 1024 * 1024;
constexpr int rounds = 3;

QByteArray loadRecordings()
{
    QByteArray all;
    QStringList names;
    QDirIterator it(QStringLiteral(OSTREVAN_TRANSCRIPTS), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    // Directory order is not defined; sorting gives the same input on every run.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    // Stopping here also keeps the loop below from running forever, as appending nothing would
    // never reach the minimum.
    if (all.isEmpty())
        qFatal("no recordings in %s", OSTREVAN_TRANSCRIPTS);
    QByteArray bytes;
    // The loop adds whole copies and overshoots by less than one, so this space suffices.
    // Recordings of 20 MB would be added three times, making 60 MB.
    bytes.reserve(minimumBytes + all.size());
    while (bytes.size() < minimumBytes)
        bytes += all;
    return bytes;
}

template <typename Feed>
double bestMegabytesPerSecond(const QByteArray &bytes, qsizetype chunkSize, Feed feed)
{
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (qsizetype pos = 0; pos < bytes.size(); pos += chunkSize) {
            const qsizetype size = std::min(chunkSize, bytes.size() - pos);
            // Wraps the bytes without copying them, so the copy is not timed. The view is valid
            // only while the buffer lives. Chunks end anywhere, even inside a line or a character,
            // so the feed has to carry state from call to call.
            feed(QByteArray::fromRawData(bytes.constData() + pos, size));
        }
        // At least one nanosecond, so that the division below is never by zero.
        const double seconds = std::max<qint64>(timer.nsecsElapsed(), 1) / 1e9;
        best = std::max(best, bytes.size() / (1024.0 * 1024.0) / seconds);
    }
    return best;
}

// Decoding and cutting at "\n", "\r\n" and "\r", one QString per line: the
// least any line-based handling has to do.
class Baseline
{
public:
    void feed(const QByteArray &chunk)
    {
        const QString text = decoder.decode(chunk);
        const QChar *chars = text.constData();
        const qsizetype size = text.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = chars[i].unicode();
            if (c != u'\n' && c != u'\r')
                continue;
            // One past the line ending, which stays part of the line. In "ab\r\ncd" the "\r" at 2
            // is followed by "\n", so end is 4 and the line is "ab\r\n".
            const qsizetype end =
                c == u'\r' && i + 1 < size && chars[i + 1] == u'\n' ? i + 2 : i + 1;
            const QStringView piece = QStringView(text).mid(start, end - start);
            QString line;
            if (pending.isEmpty()) {
                line = piece.toString();
            } else {
                pending += piece;
                // Finishes a line begun in an earlier chunk and leaves pending empty for the next
                // one.
                line = std::exchange(pending, QString());
            }
            totalLength += line.size();
            ++lines;
            start = end;
            // The loop's own increment then lands on end, past the "\n" of a pair.
            i = end - 1;
        }
        // Keeps the unfinished tail: "fra" waits here until "me\n" completes it.
        pending += QStringView(text).mid(start);
    }

    qint64 lines = 0;
    qint64 totalLength = 0;

private:
    // Stateful: the first bytes of a character split between two chunks are held until the rest
    // arrives.
    QStringDecoder decoder{QStringDecoder::Utf8};
    QString pending;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Measure the handling, not the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("ostrevan.tool.debug=false"));

    const QByteArray bytes = loadRecordings();
    std::printf("input: %.1f MB of recorded ffmpeg output\n", bytes.size() / (1024.0 * 1024.0));

    // The names of one recorded run, so that every line is also searched for them.
    OutputParser parser(QStringLiteral("/tmp/ostrevan-rec/clip.mkv"),
                        QStringLiteral("/tmp/ostrevan-rec/.out.mp4.part-1x2y3z.mp4"),
                        QStringLiteral("/tmp/ostrevan-rec/out.mp4"));
    // Lives outside the lambda for the same reason. Parser, decoder and baseline are each used for
    // all rounds and both chunk sizes, without a reset.
    QStringDecoder decoder(QStringDecoder::Utf8);
    auto feedJob = [&](const QByteArray &chunk) { parser.feed(QString(decoder.decode(chunk))); };

    Baseline baseline;
    auto feedBaseline = [&](const QByteArray &chunk) { baseline.feed(chunk); };

    const struct
    {
        const char *name;
        qsizetype size;
    } chunkSizes[] = {{"4 KB", 4 * 1024}, {"1 MB", 1024 * 1024}};

    // Filled in the order of chunkSizes, 4 KB first; another size needs another place here, and
    // the comparison after the loop relies on that order.
    double jobRates[2] = {};
    int index = 0;
    std::printf("%-8s %14s %14s %8s\n", "chunks", "parser MB/s", "baseline MB/s", "ratio");
    for (const auto &chunk : chunkSizes) {
        const double base = bestMegabytesPerSecond(bytes, chunk.size, feedBaseline);
        const double rate = bestMegabytesPerSecond(bytes, chunk.size, feedJob);
        jobRates[index++] = rate;
        // A ratio of 1.00 would mean that parsing costs no more than decoding and cutting alone.
        std::printf("%-8s %14.1f %14.1f %8.2f\n", chunk.name, rate, base, rate / base);
    }
    std::printf("parser, 1 MB against 4 KB chunks: %.2f\n", jobRates[1] / jobRates[0]);
    // The line count is the sum over six passes, three rounds for each of two chunk sizes.
    std::printf("(last position %lld ms, %lld baseline lines)\n",
                static_cast<long long>(parser.positionMsecs()),
                static_cast<long long>(baseline.lines));
    return 0;
}
