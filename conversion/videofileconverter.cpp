#include "videofileconverter.h"

#include "childprocess.h"
#include "toolcontract.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringMatcher>

// Every interpreted tool line goes here; filtering the category off makes the
// log cost nothing where the output is large.
Q_LOGGING_CATEGORY(lcTool, "ostrevan.tool")

namespace {

// Which characters a text holds, each folded to its value modulo 64 (so "N"
// and "n" stay apart, "n" and "." do not). A line can contain a pattern only if
// it holds all of the pattern's characters; with this test most lines skip most
// substring searches, which would otherwise dominate the parser's cost.
class CharSet
{
public:
    constexpr CharSet() = default;
    constexpr explicit CharSet(QStringView text)
    {
        // Kept to a shift and two ORs: this runs over every character of the output.
        quint64 folded = 0;
        char16_t all = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            folded |= quint64(1) << (c & 63);
            all |= c;
        }
        bits = folded;
        beyondAscii = all >= 128;
    }
    constexpr bool holdsAll(const CharSet &other) const { return (other.bits & ~bits) == 0; }
    constexpr bool holdsOtherThan(const CharSet &other) const { return (bits & ~other.bits) != 0; }
    constexpr bool holdsBeyondAscii() const { return beyondAscii; }

private:
    quint64 bits = 0;
    bool beyondAscii = false;
};

// A substring to look for. Its skip table is built once; long lines (ffmpeg's
// configuration line runs to over a thousand characters) are then searched in
// strides rather than character by character.
class Pattern
{
public:
    template <qsizetype N>
    Pattern(const char16_t (&literal)[N]) : text(literal), chars(text), matcher(text)
    {}
    bool isIn(QStringView line, const CharSet &lineChars) const
    {
        return indexIn(line, lineChars) >= 0;
    }
    qsizetype indexIn(QStringView line, const CharSet &lineChars) const
    {
        return lineChars.holdsAll(chars) ? matcher.indexIn(line) : -1;
    }

    const QStringView text;

private:
    const CharSet chars;
    const QStringMatcher matcher;
};

constexpr QStringView timeFormat = u"hh:mm:ss.z";
const Pattern durationKey = u"Duration: ";
const Pattern positionKey = u"time=";
const Pattern muxingSummary = u"muxing overhead:";

enum class Match { Contains, StartsWith };
enum class Message { Line, Fixed, FixedThenLine, FixedWithCause };

struct ErrorLine
{
    Match match;
    Pattern pattern;
    Message message;
    QStringView text;
};

// Checked in this order; every row that matches reports.
const ErrorLine errorLines[] = {
    {Match::Contains, u"No such file or directory", Message::Line, {}},
    {Match::Contains, u"Invalid data found when processing input", Message::Line, {}},
    {Match::Contains, u"Error closing file", Message::Line, {}},
    {Match::Contains, u"No space left on device", Message::Fixed, u"No space left on device"},
    {Match::Contains, u"Unknown encoder", Message::Line, {}},
    {Match::Contains, u"Conversion failed!", Message::FixedWithCause, u"Conversion failed"},
    {Match::Contains, u"Error initializing output stream", Message::FixedWithCause,
     u"Conversion failed"},
    {Match::Contains, u"Unable to find a suitable output format for", Message::Fixed,
     u"Invalid output format"},
    {Match::Contains, u"Output file #0 does not contain any stream", Message::Fixed,
     u"Output file does not contain any stream"},
    {Match::Contains, u"Protocol not found", Message::FixedThenLine, u"Invalid file specified: "},
    {Match::StartsWith, u"Error: Invalid code.", Message::Line, {}},
    {Match::StartsWith, u"Error: Must specify code.", Message::Line, {}},
};

constexpr CharSet asciiSpace(QStringView(u" \t\n\v\f\r"));

bool isVisible(QStringView line, const CharSet &chars)
{
    // Folding makes white space look like some letters, so only the text
    // itself can tell a line of those letters from a blank one.
    if (!chars.holdsBeyondAscii() && chars.holdsOtherThan(asciiSpace))
        return true;
    for (QChar c : line) {
        if (!c.isSpace())
            return true;
    }
    return false;
}

// The first character decides for almost every line without a call.
bool startsWith(QStringView line, QStringView pattern)
{
    return !line.isEmpty() && line.front() == pattern.front() && line.startsWith(pattern);
}

int digitAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

// QTime::fromString(text, "hh:mm:ss.z"), with a shortcut for the layout that
// ffmpeg prints on every status line; parsing through QTime's format machinery
// costs more than all the rest of a line's handling.
QTime parseTime(QStringView text)
{
    const qsizetype size = text.size();
    if (size >= 10 && size <= 12 && text[2] == u':' && text[5] == u':' && text[8] == u'.') {
        int fields[3];
        bool digits = true;
        for (int f = 0; f < 3; ++f) {
            const int tens = digitAt(text, f * 3);
            const int ones = digitAt(text, f * 3 + 1);
            digits = digits && tens >= 0 && ones >= 0;
            fields[f] = tens * 10 + ones;
        }
        int msec = 0;
        int scale = 100;
        for (qsizetype i = 9; i < size && digits; ++i, scale /= 10) {
            const int digit = digitAt(text, i);
            digits = digit >= 0;
            msec += digit * scale;
        }
        if (digits && fields[0] < 24 && fields[1] < 60 && fields[2] < 60)
            return QTime(fields[0], fields[1], fields[2], msec);
    }
    return QTime::fromString(text, timeFormat);
}

// The text after the first occurrence of key, up to a second occurrence.
QStringView valueAfter(QStringView line, const Pattern &key, qsizetype at)
{
    QStringView piece = line.mid(at + key.text.size());
    const qsizetype next = piece.indexOf(key.text);
    return next < 0 ? piece : piece.left(next);
}

// "[mp4 @ 0x55d0...] Could not find tag ..." gives "Could not find tag ...".
QStringView componentMessage(QStringView line)
{
    if (!line.startsWith(u'['))
        return {};
    const qsizetype close = line.indexOf(u"] ");
    if (close < 0 || !line.left(close).contains(u" @ 0x"))
        return {};
    return line.mid(close + 2).trimmed();
}

QStringView upTo(QStringView text, QChar end)
{
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.left(at);
}

QStringList videoOptions(const QString &label)
{
    if (label.contains(u"None"))
        return {QStringLiteral("-vn")};
    QString encoder = QStringLiteral("copy");
    if (label.contains(u"265"))
        encoder = QStringLiteral("libx265");
    else if (label.contains(u"MPEG-2"))
        encoder = QStringLiteral("mpeg2video");
    else if (label.contains(u"MJPEG"))
        encoder = QStringLiteral("mjpeg");
    else if (label.contains(u"ProRes"))
        encoder = QStringLiteral("prores_ks");
    else if (label.contains(u"264"))
        encoder = QStringLiteral("libx264");
    return {QStringLiteral("-c:v"), encoder};
}

QStringList audioOptions(const QString &label)
{
    if (label.contains(u"None"))
        return {QStringLiteral("-an")};
    const QString flag = QStringLiteral("-c:a");
    if (label.contains(u"AAC"))
        return {flag, QStringLiteral("aac")};
    if (label.contains(u"AC-3"))
        return {flag, QStringLiteral("ac3")};
    if (label.contains(u"FLAC"))
        return {flag, QStringLiteral("flac")};
    if (label.contains(u"Opus"))
        return {flag, QStringLiteral("opus"), QStringLiteral("-strict"), QStringLiteral("-2")};
    if (label.contains(u"G.711"))
        return {flag, QStringLiteral("pcm_mulaw")};
    return {flag, QStringLiteral("copy")};
}

} // namespace

VideoFileConverter::VideoFileConverter(QObject *parent) : QObject(parent), channel(new ChildProcess)
{
    connect(channel, &ChildProcess::dataReceived, this, &VideoFileConverter::handleDataReceived);
    connect(channel, &ChildProcess::programEnded, this, &VideoFileConverter::handleProgramEnded);
    duration = QTime(1, 0);
}

VideoFileConverter::~VideoFileConverter()
{
    // Whatever the dying tool still says reaches nobody.
    ignoringChannel = true;
    delete channel;
    channel = nullptr;
}

void VideoFileConverter::setToolLocations(const QString &primary, const QString &fallback)
{
    primaryTool = primary;
    fallbackTool = fallback;
}

QStringList VideoFileConverter::buildArguments(const QString &src, const QString &dst,
                                               const QString &videoCodec, const QString &audioCodec)
{
    // ffmpeg would read a name such as "-out.mp4" as an option.
    QString output = dst;
    if (output.startsWith(u'-') && QFileInfo(output).isRelative())
        output.prepend(u"./");

    QStringList args{QString::fromLatin1(ToolContract::runCode), src};
    args += videoOptions(videoCodec);
    args += audioOptions(audioCodec);
    args << output << QStringLiteral("-y");
    return args;
}

bool VideoFileConverter::start(const QString &src, const QString &dst, const QString &videoCodec,
                               const QString &audioCodec)
{
    const QString primary = primaryTool.isEmpty()
                                ? QCoreApplication::applicationDirPath() + u'/' +
                                      QLatin1String(ToolContract::toolFolder) + u'/' +
                                      QLatin1String(ToolContract::toolFileName)
                                : primaryTool;
    const QString fallback =
        fallbackTool.isEmpty() ? QString::fromUtf8(ToolContract::fallbackPath) : fallbackTool;
    const QStringList args = buildArguments(src, dst, videoCodec, audioCodec);

    ++runNumber;
    pendingOutput.clear();
    decoder.resetState();
    duration = QTime(1, 0);
    lastLine.clear();
    lastCause.clear();
    sawCompletion = false;
    sawFailure = false;
    runOver = false;
    backlog.clear();
    endPending = false;

    // Replacing a tool kills it; its last output and its end are no part of
    // the new run.
    ignoringChannel = true;
    const bool started = channel->start(primary, args) || channel->start(fallback, args);
    ignoringChannel = false;
    return started;
}

bool VideoFileConverter::stop(int msecs)
{
    channel->writeChar(QLatin1Char(ToolContract::quitKey));
    return channel->waitForExit(msecs);
}

void VideoFileConverter::kill()
{
    channel->kill();
}

void VideoFileConverter::handleDataReceived(QByteArray data)
{
    if (ignoringChannel)
        return;
    QString text = decoder.decode(data);
    if (text.isEmpty())
        return;
    backlog.append(std::move(text));
    if (!interpreting)
        drain();
}

void VideoFileConverter::handleProgramEnded()
{
    if (ignoringChannel)
        return;
    endPending = true;
    if (!interpreting)
        drain();
}

void VideoFileConverter::drain()
{
    interpreting = true;
    for (;;) {
        if (!backlog.isEmpty()) {
            cutLines(backlog.takeFirst());
        } else if (endPending) {
            endPending = false;
            finishRun();
        } else {
            break;
        }
    }
    interpreting = false;
}

void VideoFileConverter::cutLines(const QString &text)
{
    const quint64 run = runNumber;
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        // A "\r" that ends the text ends its line: waiting for a possible "\n"
        // would hold back ffmpeg's status lines. That "\n" then arrives alone
        // and is dropped as a bare separator.
        const qsizetype end = c == u'\r' && i + 1 < size && chars[i + 1] == u'\n' ? i + 2 : i + 1;
        const QStringView piece = QStringView(text).mid(lineStart, end - lineStart);
        const bool bare = i == lineStart && pendingOutput.isEmpty();
        lineStart = end;
        i = end - 1;
        if (bare)
            continue;

        QString line;
        if (pendingOutput.isEmpty()) {
            line = piece.toString();
        } else {
            pendingOutput.append(piece);
            line = std::exchange(pendingOutput, QString());
        }
        handleOutputLine(std::move(line));
        // A receiver started another run: the rest of this text is the old tool's.
        if (run != runNumber)
            return;
    }
    pendingOutput.append(QStringView(text).mid(lineStart));
}

void VideoFileConverter::finishRun()
{
    if (!pendingOutput.isEmpty()) {
        const quint64 run = runNumber;
        handleOutputLine(std::exchange(pendingOutput, QString()));
        if (run != runNumber)
            return;
    }
    if (runOver)
        return;
    runOver = true;

    // ffmpeg prints its summary on failed runs too; only the end tells.
    if (sawFailure)
        return;
    if (sawCompletion) {
        emit completed();
        return;
    }
    QString err = QStringLiteral("Quillrun ended before the conversion was complete.");
    if (!lastLine.isEmpty())
        err += u'\n' + lastLine.trimmed();
    reportAborted(err);
}

void VideoFileConverter::reportAborted(const QString &err)
{
    sawFailure = true;
    emit aborted(err);
}

void VideoFileConverter::handleOutputLine(QString line)
{
    qCDebug(lcTool) << line << "OK";
    const CharSet chars(line);
    if (isVisible(line, chars))
        lastLine = line;
    if (const QStringView cause = componentMessage(line); !cause.isEmpty())
        lastCause = cause.toString();

    if (const qsizetype at = durationKey.indexIn(line, chars); at >= 0) {
        const QTime t = parseTime(upTo(valueAfter(line, durationKey, at), u','));
        if (t.isValid())
            duration = t;
    }

    if (const qsizetype at = positionKey.indexIn(line, chars); at >= 0) {
        const QTime t = parseTime(upTo(valueAfter(line, positionKey, at), u' '));
        // A zero duration gives no share at all.
        const int total = duration.msecsSinceStartOfDay();
        if (t.isValid() && total > 0)
            emit progress(double(t.msecsSinceStartOfDay()) / double(total));
    }

    if (startsWith(line, u"encoded") && line.contains(u"frame") && line.contains(u"fps"))
        sawCompletion = true;
    if (muxingSummary.isIn(line, chars))
        sawCompletion = true;

    for (const ErrorLine &row : errorLines) {
        const bool matches = row.match == Match::StartsWith ? startsWith(line, row.pattern.text)
                                                            : row.pattern.isIn(line, chars);
        if (!matches)
            continue;
        switch (row.message) {
        case Message::Line:
            reportAborted(line);
            break;
        case Message::Fixed:
            reportAborted(row.text.toString());
            break;
        case Message::FixedThenLine:
            reportAborted(row.text.toString() + line);
            break;
        case Message::FixedWithCause:
            // Alone, "Conversion failed" would not tell the user what to change.
            reportAborted(lastCause.isEmpty() ? row.text.toString()
                                              : row.text.toString() + u'\n' + lastCause);
            break;
        }
    }
}
