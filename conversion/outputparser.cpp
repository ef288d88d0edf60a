#include "outputparser.h"

#include <QLoggingCategory>
#include <QTime>

#include <algorithm>

// Every interpreted tool line goes here; filtering the category off makes the
// log cost nothing where the output is large.
Q_LOGGING_CATEGORY(lcTool, "ostrevan.tool")

namespace {

// Which pairs of neighbouring characters a text holds, hashed into 256 bits. A
// line can contain a phrase only if it holds all of the phrase's pairs; with
// this test almost every line skips almost every substring search, which would
// otherwise dominate the parser's cost.
class CharPairs
{
public:
    constexpr CharPairs() = default;
    constexpr explicit CharPairs(QStringView text)
    {
        for (qsizetype i = 1; i < text.size(); ++i) {
            const unsigned pair = (text[i - 1].unicode() * 31u + text[i].unicode()) & 255u;
            bits[pair >> 6] |= quint64(1) << (pair & 63);
        }
    }
    constexpr bool holdsAll(const CharPairs &other) const
    {
        return (other.bits[0] & ~bits[0]) == 0 && (other.bits[1] & ~bits[1]) == 0 &&
               (other.bits[2] & ~bits[2]) == 0 && (other.bits[3] & ~bits[3]) == 0;
    }

private:
    quint64 bits[4] = {};
};

struct Phrase
{
    template <qsizetype N>
    constexpr Phrase(const char16_t (&literal)[N]) : text(literal), pairs(text)
    {}
    QStringView text;
    CharPairs pairs;
};

enum class Test { Contains, StartsWith };

// What a failure line tells the user.
enum class Says {
    Line,          // the line itself
    Fixed,         // the row's text
    FixedThenLine, // the row's text, then the line
    Generic,       // the cause reported before it (see generic())
};

struct FailureLine
{
    Test test;
    Phrase pattern;
    Says says;
    QStringView text;
};

// The first row that matches a line decides what it says. Later ffmpeg
// versions reword some lines; their wordings sit next to the older ones.
const FailureLine failureLines[] = {
    // ffmpeg 7 ends with these, after the line that names the cause.
    {Test::Contains, u"Error opening input files:", Says::Generic, {}},
    {Test::Contains, u"Error opening output files:", Says::Generic, {}},
    {Test::Contains, u"Nothing was written into output file", Says::Generic, {}},

    {Test::Contains, u"No such file or directory", Says::Line, {}},
    {Test::Contains, u"Invalid data found when processing input", Says::Line, {}},
    {Test::Contains, u"Error closing file", Says::Line, {}},
    {Test::Contains, u"No space left on device", Says::Fixed, u"No space left on device"},
    {Test::Contains, u"Unknown encoder", Says::Line, {}},
    // ffmpeg 7's word that the source could not be opened, for any reason
    // the rows above do not name; its file follows on a line of its own.
    {Test::Contains, u"Error opening input: ", Says::Line, {}},
    {Test::Contains, u"Conversion failed!", Says::Generic, {}},
    {Test::Contains, u"Error initializing output stream", Says::Generic, {}},
    {Test::Contains, u"Unable to find a suitable output format for", Says::Fixed,
     u"Invalid output format"},
    {Test::Contains, u"Unable to choose an output format for", Says::Fixed,
     u"Invalid output format"},
    {Test::Contains, u"Output file #0 does not contain any stream", Says::Fixed,
     u"Output file does not contain any stream"},
    {Test::Contains, u"Output file does not contain any stream", Says::Fixed,
     u"Output file does not contain any stream"},
    {Test::Contains, u"Protocol not found", Says::FixedThenLine, u"Invalid file specified: "},
    {Test::StartsWith, u"Error: Invalid code.", Says::Line, {}},
    {Test::StartsWith, u"Error: Must specify code.", Says::Line, {}},

    // A destination ffmpeg may not write ends with one of these alone.
    {Test::Contains, u"Permission denied", Says::Line, {}},
    {Test::Contains, u"Read-only file system", Says::Line, {}},
    {Test::Contains, u"Is a directory", Says::Line, {}},
    {Test::Contains, u"Output file is empty, nothing was encoded", Says::Fixed,
     u"Output file is empty, nothing was encoded"},
};

// ffmpeg before 7 says that it could not open the source as "SOURCE: reason"
// ("Invalid argument", "End of file" for a file it cannot make sense of).
const FailureLine unopenedSource{Test::StartsWith, u": ", Says::Line, {}};

// Lines that, like the generic failure lines above, only say that something
// failed after the line that says why; never a cause themselves.
const Phrase consequences[] = {
    u"Could not write header",
    u"Task finished with error code",
    u"Terminating thread with return code",
};

// Words by which a line that is no failure line in itself still reports an
// error; "not divisible" is x264's refusal of a picture ("height not divisible
// by 2 (720x405)").
const Phrase errorWords[] = {
    u"Error",       u"error",         u"Invalid",    u"invalid",    u"Could not", u"could not",
    u"Cannot",      u"cannot",        u"Unable",     u"unable",     u"failed",    u"Failed",
    u"not found",   u"supported",     u"compatible", u"denied",     u"No such",   u"Unknown",
    u"not allowed", u"not permitted", u"Impossible", u"impossible", u"incorrect", u"not divisible",
};

const Phrase muxingSummary = u"muxing overhead:";
const QStringView durationKey = u"Duration: ";
const QStringView positionKey = u"time=";

bool isSeparator(QChar c)
{
    return c == u'\n' || c == u'\r';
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
    return QTime::fromString(text, QStringView(u"hh:mm:ss.z"));
}

QStringView upTo(QStringView text, QChar end)
{
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.left(at);
}

// Where ffmpeg's own words begin, after the "[component @ address] " of the
// parts that logged the line ("[aist#0:1/mp2 @ 0x…] [dec:mp2 @ 0x…] ").
qsizetype afterComponents(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && line[at] == u'[') {
        const qsizetype close = line.indexOf(u"] ", at);
        if (close < 0 || !line.mid(at, close - at).contains(u" @ "))
            break;
        at = close + 2;
    }
    return at;
}

// "[mp4 @ 0x55d0...] Could not find tag ..." gives "Could not find tag ...".
QStringView withoutComponent(QStringView line)
{
    if (!line.startsWith(u'['))
        return line;
    const qsizetype close = line.indexOf(u"] ");
    if (close < 0 || !line.left(close).contains(u" @ 0x"))
        return line;
    return line.mid(close + 2);
}

} // namespace

QString OutputParser::printedByLog(const QString &text)
{
    QString printed = text;
    for (QChar &c : printed) {
        const char16_t code = c.unicode();
        if ((code >= 0x01 && code <= 0x07) || (code >= 0x0e && code <= 0x1f))
            c = u'?';
    }
    return printed;
}

namespace {

const QStringView damagePhrases[] = {u"error while decoding MB", u"concealing "};

} // namespace

bool OutputParser::saysDamagedPictures(QStringView text)
{
    return std::any_of(std::begin(damagePhrases), std::end(damagePhrases),
                       [text](QStringView phrase) { return text.contains(phrase); });
}

void DamageNotes::read(const QByteArray &piece)
{
    const QByteArray notes = tail + piece;
    damaged = damaged || OutputParser::saysDamagedPictures(QString::fromUtf8(notes));
    tail = notes.right(64);
}

void DamageNotes::clear()
{
    tail.clear();
    damaged = false;
}

bool OutputParser::saysNotMedia(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.contains(u"Invalid data found when processing input"))
        return true;
    return trimmed.endsWith(u": Invalid argument") || trimmed.endsWith(u": End of file");
}

OutputParser::OutputParser(const QString &source, const QString &destination,
                           const QString &shownDestination)
{
    const QString shownAs = shownDestination.isEmpty() ? destination : shownDestination;
    const struct
    {
        QString name;
        QString shown;
        bool source;
    } given[] = {{source, source, true}, {destination, shownAs, false}, {shownAs, shownAs, false}};
    for (const auto &[name, shown, isSource] : given) {
        if (name.isEmpty())
            continue;
        addName(name, shown, isSource);
        // ffmpeg's log prints control characters as "?".
        const QString printed = printedByLog(name);
        if (printed != name)
            addName(printed, printedByLog(shown), isSource);
    }
}

void OutputParser::addName(const QString &name, const QString &shown, bool source)
{
    names.append({name, QStringMatcher(name), shown, source});
    longestName = std::max(longestName, name.size());
    if (name.contains(u'\n') || name.contains(u'\r'))
        namesBreakLines = true;
}

void OutputParser::setPart(qint64 startMsecs, qint64 lengthMsecs)
{
    partStart = std::max<qint64>(startMsecs, 0);
    partLength = lengthMsecs;
}

qint64 OutputParser::durationMsecs() const
{
    if (duration <= 0)
        return 0;
    const qint64 rest = std::max<qint64>(duration - partStart, 1);
    return partLength >= 0 ? std::min(partLength, rest) : rest;
}

void OutputParser::feed(QStringView text)
{
    if (text.isEmpty())
        return;
    pending.append(text);
    findNames();
    cutLines(false);
}

void OutputParser::finish()
{
    cutLines(true);
}

QString OutputParser::lastLine() const
{
    return shown(lastContent).trimmed();
}

void OutputParser::findNames()
{
    for (qsizetype n = 0; n < names.size(); ++n) {
        const Name &name = names.at(n);
        const qsizetype size = name.text.size();
        // Occurrences that end before the new text were found last time.
        qsizetype at = name.matcher.indexIn(pending, std::max<qsizetype>(0, scanned - size + 1));
        for (; at >= 0; at = name.matcher.indexIn(pending, at + 1))
            nameSpans.append({at, at + size, n});
    }
    std::sort(nameSpans.begin(), nameSpans.end(),
              [](const Span &a, const Span &b) { return a.begin < b.begin; });
    scanned = pending.size();
}

void OutputParser::cutLines(bool atEnd)
{
    const qsizetype size = pending.size();
    // A name that holds a line break may not have arrived whole: the lines it
    // could reach wait for the rest of it.
    const qsizetype safeEnd = namesBreakLines && !atEnd ? size - (longestName - 1) : size;
    // Lines come in order, and so do the names' places.
    qsizetype firstSpan = 0;
    auto takeLine = [&](qsizetype begin, qsizetype end) {
        lineSpans.clear();
        while (firstSpan < nameSpans.size() && nameSpans.at(firstSpan).end <= begin)
            ++firstSpan;
        for (qsizetype i = firstSpan; i < nameSpans.size() && nameSpans.at(i).begin < end; ++i) {
            const Span &span = nameSpans.at(i);
            if (span.end > begin)
                lineSpans.append({std::max(span.begin, begin) - begin,
                                  std::min(span.end, end) - begin, span.name});
        }
        handleLine(QStringView(pending).mid(begin, end - begin));
    };

    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = pending.at(i);
        if (!isSeparator(c))
            continue;
        // A "\r" that ends the text ends its line: waiting for a possible "\n"
        // would hold back ffmpeg's status lines. That "\n" then arrives alone
        // and makes an empty line.
        const qsizetype end =
            c == u'\r' && i + 1 < size && pending.at(i + 1) == u'\n' ? i + 2 : i + 1;
        if (end > safeEnd)
            break;
        takeLine(start, end);
        start = end;
        i = end - 1;
    }
    if (atEnd && start < size) {
        takeLine(start, size);
        start = size;
    }
    // Copied once a batch, not once a line: only the very last one is kept.
    if (!lastVisible.isNull()) {
        lastContent = lastVisible.toString();
        lastVisible = QStringView();
    }
    if (start == 0)
        return;

    pending.remove(0, start);
    scanned -= start;
    nameSpans.removeIf([start](const Span &span) { return span.end <= start; });
    for (Span &span : nameSpans) {
        span.begin -= start;
        span.end -= start;
    }
}

void OutputParser::handleLine(QStringView line)
{
    QStringView text = line;
    while (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    if (text.isEmpty())
        return;
    qCDebug(lcTool) << line.toString() << "OK";

    qsizetype indent = 0;
    while (indent < text.size() && text[indent].isSpace() && !insideName(indent, indent + 1))
        ++indent;
    if (indent == text.size())
        return;
    lastVisible = text;

    // Indented lines describe the input and output (streams, tags): they never
    // say how the run went, whatever a tag holds.
    if (indent > 0) {
        const QStringView rest = text.mid(indent);
        if (rest.startsWith(durationKey) && !insideName(indent, indent + durationKey.size())) {
            const QTime t = parseTime(upTo(rest.mid(durationKey.size()), u','));
            if (t.isValid())
                duration = t.msecsSinceStartOfDay();
        } else if (listing && rest.startsWith(u"Stream #") && !insideName(indent, indent + 1)) {
            handleStreamLine(rest, listing);
        }
        return;
    }
    // A line that goes on a name broken by a line break stays in its listing.
    if (!insideName(0, 1)) {
        if (startsOutsideNames(text, u"Input #0"))
            listing = &input;
        else if (startsOutsideNames(text, u"Output #0"))
            listing = &output;
        else
            listing = nullptr;
    }
    if (startsOutsideNames(text, u"frame=") || startsOutsideNames(text, u"size="))
        handleStatus(text);
    else
        handleStatement(text);
}

void OutputParser::handleStatus(QStringView text)
{
    const qsizetype at = indexOutsideNames(text, positionKey);
    if (at < 0)
        return;
    const QTime t = parseTime(upTo(text.mid(at + positionKey.size()), u' '));
    if (!t.isValid())
        return;
    const qint64 reached = t.msecsSinceStartOfDay();
    // Errors before a step forward were got over. The final report ("Lsize=")
    // comes after the errors that end a run.
    if (reached > position && !text.contains(u"Lsize="))
        forgetCause();
    position = reached;
}

// "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, …", "Stream #0:2: Video: mjpeg
// (Baseline), … (attached pic)"; the stream mapping's lines have no kind.
void OutputParser::handleStreamLine(QStringView text, Listing *into)
{
    const qsizetype colon = text.indexOf(u": ");
    if (colon < 0)
        return;
    const QStringView rest = text.mid(colon + 2);
    const qsizetype kindEnd = rest.indexOf(u": ");
    if (kindEnd < 0)
        return;
    const QStringView kind = rest.left(kindEnd);
    QStringView codec = rest.mid(kindEnd + 2);
    codec = codec.left(std::min(upTo(codec, u' ').size(), upTo(codec, u',').size()));
    if (kind == u"Video") {
        if (text.contains(u"(attached pic)")) {
            ++into->covers;
            return;
        }
        if (into->video++ == 0)
            into->videoCodec = codec.toString();
    } else if (kind == u"Audio") {
        if (into->audio++ == 0)
            into->audioCodec = codec.toString();
    } else if (kind == u"Subtitle") {
        ++into->subtitles;
    }
}

// What a line that is not a status line is.
struct OutputParser::Statement
{
    enum class Kind {
        Other,          // says nothing about how the run goes
        Started,        // ffmpeg has begun converting
        Summary,        // the closing summary of a run that wrote its output
        EmptySummary,   // the closing summary of a run that encoded nothing
        UnsizedSummary, // the closing summary of a run whose output has no size to tell
        EncoderSummary, // an encoder's closing summary
        Failure,        // one of the failure lines
        Complaint,      // an error that fails nothing by itself
    };
    Kind kind = Kind::Other;
    // The failure line it is.
    const FailureLine *row = nullptr;
    // It only says that something failed, after the line that says why.
    bool consequence = false;

    // A failure line that says what went wrong, not merely that something did.
    bool isKnownFailure() const { return row && row->says != Says::Generic; }
};

void OutputParser::handleStatement(QStringView text)
{
    for (const QStringView phrase : damagePhrases)
        damagedPictures = damagedPictures || containsOutsideNames(text, phrase);
    const Statement statement = classify(text);
    updateCause(statement, text);
    setVerdict(statement, text);
}

OutputParser::Statement OutputParser::classify(QStringView text) const
{
    using Kind = Statement::Kind;
    const CharPairs pairs(text);
    auto holds = [&](const Phrase &phrase) {
        return pairs.holdsAll(phrase.pairs) && containsOutsideNames(text, phrase.text);
    };

    if (startsOutsideNames(text, u"Press [q] to stop"))
        return {Kind::Started};
    if (holds(muxingSummary) && startsWithStreamSizes(text)) {
        // "muxing overhead: unknown" when nothing was encoded, or when the
        // output's size is not known: nothing could be written, or it is no
        // one file (a sequence of pictures).
        if (!containsOutsideNames(text, u"muxing overhead: unknown"))
            return {Kind::Summary};
        return {encodedNothing(text) ? Kind::EmptySummary : Kind::UnsizedSummary};
    }
    if (isEncoderSummary(text))
        return {Kind::EncoderSummary};

    Statement statement;
    for (const FailureLine &row : failureLines) {
        const bool matches = row.test == Test::StartsWith
                                 ? startsOutsideNames(text, row.pattern.text)
                                 : holds(row.pattern);
        if (matches) {
            statement = {Kind::Failure, &row};
            break;
        }
    }
    if (!statement.row && isUnopenedSource(text))
        statement = {Kind::Failure, &unopenedSource};
    if (!statement.row) {
        const bool complains = std::any_of(std::begin(errorWords), std::end(errorWords), holds);
        if (!complains)
            return statement;
        statement.kind = Kind::Complaint;
    }
    statement.consequence = std::any_of(std::begin(failureLines), std::end(failureLines),
                                        [&](const FailureLine &row) {
                                            return row.says == Says::Generic && holds(row.pattern);
                                        }) ||
                            std::any_of(std::begin(consequences), std::end(consequences), holds);
    return statement;
}

// ffmpeg's closing summary: "video:54kB audio:86kB subtitle:0kB other
// streams:0kB global headers:0kB muxing overhead: 6.8%", in ffmpeg 7 after
// "[out#0/mp4 @ 0x…] "; audio-only runs say "video:0kB" as well.
bool OutputParser::startsWithStreamSizes(QStringView text) const
{
    const QStringView sizesKey = u"video:";
    const qsizetype at = afterComponents(text);
    return text.mid(at).startsWith(sizesKey) && !insideName(at, at + sizesKey.size());
}

// "video:0kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB
// muxing overhead: unknown": every stream's size is zero.
bool OutputParser::encodedNothing(QStringView text) const
{
    const qsizetype begin = afterComponents(text);
    const QStringView sizes = text.mid(begin, indexOutsideNames(text, muxingSummary.text) - begin);
    return std::none_of(sizes.begin(), sizes.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// x265's "encoded 250 frames in 3.10s (80.72 fps), 22.03 kb/s, Avg QP:34.79".
bool OutputParser::isEncoderSummary(QStringView text) const
{
    const QStringView key = u"encoded ";
    if (!startsOutsideNames(text, key))
        return false;
    qsizetype at = key.size();
    while (at < text.size() && digitAt(text, at) >= 0)
        ++at;
    const QStringView frames = u" frames";
    if (at == key.size() || !text.mid(at).startsWith(frames) ||
        insideName(key.size(), at + frames.size()))
        return false;
    const qsizetype rate = indexOutsideNames(text, u" fps");
    return rate > at;
}

// "SOURCE: reason", the source's name first: ffmpeg before 7 could not open it.
bool OutputParser::isUnopenedSource(QStringView text) const
{
    return std::any_of(lineSpans.cbegin(), lineSpans.cend(), [&](const Span &span) {
        return span.begin == 0 && names.at(span.name).source &&
               text.mid(span.end).startsWith(unopenedSource.pattern.text) &&
               text.size() > span.end + unopenedSource.pattern.text.size();
    });
}

void OutputParser::updateCause(const Statement &statement, QStringView text)
{
    using Kind = Statement::Kind;
    if (statement.kind == Kind::Started) {
        // Complaints while ffmpeg looked at the input did not stop it from starting.
        forgetCause();
        return;
    }
    if (statement.kind == Kind::Failure && statement.consequence) {
        // A generic line with words of its own ("Error initializing output
        // stream 0:0 -- Error while opening encoder …") is the best there is
        // where nothing before it said why; "Conversion failed!" has none.
        if (cause.text.isEmpty() && !text.contains(u"Conversion failed!")) {
            cause.text = words(text);
            cause.namesFile = !lineSpans.isEmpty();
        }
        return;
    }
    if ((statement.kind != Kind::Failure && statement.kind != Kind::Complaint) ||
        statement.consequence)
        return;

    const bool known = statement.isKnownFailure();
    if (cause.text.isEmpty() || (known && !cause.known)) {
        cause.text = known ? said(statement, text) : words(text);
        cause.known = known;
        cause.isLine = !known || statement.row->says == Says::Line;
        cause.namesFile = !lineSpans.isEmpty();
        cause.file.clear();
    } else if (!cause.namesFile && cause.file.isEmpty() && !lineSpans.isEmpty()) {
        // The line after the cause that names the file it concerns.
        cause.file = shownName(lineSpans.constFirst().name);
    }
}

void OutputParser::setVerdict(const Statement &statement, QStringView text)
{
    switch (statement.kind) {
    case Statement::Kind::Summary:
        lastVerdict = Verdict::Completed;
        failureMessage.clear();
        break;
    case Statement::Kind::EncoderSummary:
        // An encoder that finished says nothing of the file: it counts only
        // where nothing else has said how the run went. x265 prints its
        // summary after ffmpeg's, also when writing failed.
        if (lastVerdict == Verdict::None)
            lastVerdict = Verdict::Completed;
        break;
    case Statement::Kind::EmptySummary:
        lastVerdict = Verdict::Failed;
        failureMessage = cause.text.isEmpty()
                             ? QStringLiteral("Output file is empty, nothing was encoded")
                             : generic(QString());
        break;
    case Statement::Kind::UnsizedSummary:
        // Whether anything was written is for the files to tell, unless
        // writing failed.
        lastVerdict = cause.text.isEmpty() ? Verdict::Completed : Verdict::Failed;
        failureMessage = cause.text.isEmpty() ? QString() : generic(QString());
        break;
    case Statement::Kind::Failure:
        lastVerdict = Verdict::Failed;
        if (statement.isKnownFailure())
            failureMessage = said(statement, text);
        else
            failureMessage =
                generic(text.contains(u"Conversion failed!") ? QString() : words(text));
        break;
    case Statement::Kind::Started:
    case Statement::Kind::Complaint:
    case Statement::Kind::Other:
        break;
    }
}

QString OutputParser::said(const Statement &statement, QStringView text) const
{
    const FailureLine &row = *statement.row;
    switch (row.says) {
    case Says::Line:
        return words(text);
    case Says::Fixed:
        return row.text.toString();
    case Says::FixedThenLine:
        return row.text.toString() + words(text);
    case Says::Generic:
        break;
    }
    return QString();
}

QString OutputParser::words(QStringView text) const
{
    return shown(withoutComponent(text)).trimmed();
}

QString OutputParser::reportedError() const
{
    QString text = cause.text;
    if (cause.isLine && !cause.file.isEmpty()) {
        // "Error opening input: R" and then "Error opening input file F." say
        // what older versions said in one line: "F: R".
        for (QStringView opening :
             {QStringView(u"Error opening input: "), QStringView(u"Error opening output: ")}) {
            if (text.startsWith(opening))
                text.remove(0, opening.size());
        }
        text = cause.file + QStringLiteral(": ") + text;
    }
    return text;
}

QString OutputParser::generic(const QString &line) const
{
    const QString text = reportedError();
    // A known failure line says enough by itself, as it does where it is the
    // last line.
    if (cause.known)
        return text;
    QString says = QStringLiteral("Conversion failed");
    if (!text.isEmpty())
        says += u'\n' + text;
    else if (!line.isEmpty())
        says += u'\n' + line;
    return says;
}

void OutputParser::forgetCause()
{
    cause = Cause();
}

bool OutputParser::insideName(qsizetype begin, qsizetype end) const
{
    for (const Span &span : lineSpans) {
        if (span.begin <= begin && end <= span.end)
            return true;
    }
    return false;
}

qsizetype OutputParser::indexOutsideNames(QStringView text, QStringView pattern) const
{
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + 1)) {
        if (!insideName(at, at + pattern.size()))
            return at;
    }
    return -1;
}

bool OutputParser::containsOutsideNames(QStringView text, QStringView pattern) const
{
    return indexOutsideNames(text, pattern) >= 0;
}

bool OutputParser::startsOutsideNames(QStringView text, QStringView pattern) const
{
    return text.startsWith(pattern) && !insideName(0, pattern.size());
}

QString OutputParser::shown(QStringView text) const
{
    QString result = text.toString();
    for (const Name &name : names) {
        if (name.text != name.shown)
            result.replace(name.text, name.shown);
    }
    return result;
}

QString OutputParser::shownName(qsizetype name) const
{
    return names.at(name).shown;
}
