#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

// Reads the converter tool's console output (ffmpeg's) for one run: the
// input's duration, the position reached, and the lines that say how the run
// went. It is fed decoded text in pieces of any size and decides nothing until
// it is told that the tool has ended.
class OutputParser
{
public:
    enum class Verdict { None, Completed, Failed };

    // The streams the tool lists for its input ("Input #0") or its output
    // ("Output #0"), by kind.
    struct Listing
    {
        int video = 0; // moving video; cover pictures are counted apart
        int covers = 0;
        int audio = 0;
        int subtitles = 0;
        // The first one's codec ("h264", "aac").
        QString videoCodec;
        QString audioCodec;
    };

    // The names given to the tool: text inside them is never taken for one of
    // the tool's own messages, whether the tool prints them as given or with
    // its log's control characters replaced. Messages show shownDestination in
    // place of destination (the tool may be writing to a temporary file).
    OutputParser(const QString &source, const QString &destination,
                 const QString &shownDestination = QString());

    void feed(QStringView text);
    // The tool has ended: what is left is its last line.
    void finish();

    // Only a part of the input is converted, from its start for its length
    // (-1: to the input's end); the duration is then that of the part.
    void setPart(qint64 startMsecs, qint64 lengthMsecs);

    // 0 while the tool has not reported the input's duration.
    qint64 durationMsecs() const;
    // -1 until the first status line with a time.
    qint64 positionMsecs() const { return position; }

    // From the last line that said how the run went.
    Verdict verdict() const { return lastVerdict; }
    // The cause of a failure, in the words the user sees.
    QString message() const { return failureMessage; }
    // The error the tool reported since it last moved on, in the words the
    // user sees; empty when there is none.
    QString reportedError() const;
    // The last line with any text, trimmed.
    QString lastLine() const;
    const Listing &inputStreams() const { return input; }
    const Listing &outputStreams() const { return output; }

    // A text as ffmpeg's log prints it: the control characters other than
    // backspace, tab and line and page breaks become "?".
    static QString printedByLog(const QString &text);
    // Whether a line about the source says that the tool cannot make sense of
    // it: "SOURCE: Invalid data found when processing input", or for a text
    // file named ".mp3" or ".ogg" "SOURCE: Invalid argument" or "SOURCE: End of
    // file" (ffmpeg 7: "Error opening input: End of file").
    static bool saysNotMedia(QStringView line);
    // Whether the tool says that it decoded damaged pictures, whose references
    // are missing: what ffmpeg's H.264, HEVC and MPEG decoders say after a seek
    // to a keyframe that is not a clean start.
    static bool saysDamagedPictures(QStringView text);
    // Whether a line so far said so, outside the names.
    bool sawDamagedPictures() const { return damagedPictures; }

private:
    struct Name
    {
        QString text;
        QStringMatcher matcher;
        // What messages show in its place.
        QString shown;
        bool source = false;
    };
    // Where a name stands in the text, and which name it is.
    struct Span
    {
        qsizetype begin;
        qsizetype end;
        qsizetype name;
    };

    void addName(const QString &name, const QString &shown, bool source);
    void findNames();
    void cutLines(bool atEnd);
    void handleLine(QStringView line);
    void handleStatus(QStringView text);
    void handleStreamLine(QStringView text, Listing *listing);
    // A line that is not a status line: what kind of statement it is, what
    // it tells of the cause of a failure, and of how the run went.
    struct Statement;
    void handleStatement(QStringView text);
    Statement classify(QStringView text) const;
    bool startsWithStreamSizes(QStringView text) const;
    bool encodedNothing(QStringView text) const;
    bool isEncoderSummary(QStringView text) const;
    bool isUnopenedSource(QStringView text) const;
    void updateCause(const Statement &statement, QStringView text);
    void setVerdict(const Statement &statement, QStringView text);
    // What a failure line tells the user.
    QString said(const Statement &statement, QStringView text) const;
    // A line as the user reads it: no component prefix, the shown destination.
    QString words(QStringView text) const;
    // What a generic failure line says: the cause, or else the line itself.
    QString generic(const QString &line) const;
    void forgetCause();
    bool insideName(qsizetype begin, qsizetype end) const;
    // The first place of pattern in text that is not inside a name, or -1.
    qsizetype indexOutsideNames(QStringView text, QStringView pattern) const;
    bool containsOutsideNames(QStringView text, QStringView pattern) const;
    bool startsOutsideNames(QStringView text, QStringView pattern) const;
    QString shown(QStringView text) const;
    QString shownName(qsizetype name) const;

    QList<Name> names;
    qsizetype longestName = 0;
    bool namesBreakLines = false;

    QString pending;
    QList<Span> nameSpans;
    qsizetype scanned = 0;
    // The names in the line being read, with offsets into that line.
    QList<Span> lineSpans;

    qint64 duration = 0;
    qint64 partStart = 0;
    qint64 partLength = -1;
    qint64 position = -1;
    bool damagedPictures = false;
    Listing input;
    Listing output;
    // The listing that the stream lines being read belong to, if any.
    Listing *listing = nullptr;
    Verdict lastVerdict = Verdict::None;
    QString failureMessage;
    QString lastContent;
    QStringView lastVisible;

    // The error behind the generic lines ffmpeg ends a failed run with: the
    // first one reported since its position last moved on, or the first of
    // those that is a known failure line.
    struct Cause
    {
        QString text;
        bool known = false;
        // Made of the line itself, rather than of a known line's fixed words.
        bool isLine = true;
        bool namesFile = false;
        // ffmpeg 7 names the file on a line of its own after the cause.
        QString file;
    };
    Cause cause;
};

// A tool's notes on standard error, read in pieces as they come, watched for
// word of damaged pictures (OutputParser::saysDamagedPictures) where nothing
// else of them is needed; they are read all the same, so as never to fill a pipe.
class DamageNotes
{
public:
    void read(const QByteArray &piece);
    // Another run's notes follow: no phrase spans the two.
    void nextRun() { tail.clear(); }
    void clear();
    bool said() const { return damaged; }

private:
    // The end of the notes so far, in case a phrase spans two reads.
    QByteArray tail;
    bool damaged = false;
};
