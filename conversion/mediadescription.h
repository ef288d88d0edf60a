#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// What the converter tool says about a source before anything is converted.
struct MediaStream
{
    enum class Kind { Video, Audio, Subtitle, Data, Attachment, Other };

    int index = -1; // the source's own stream number, as in "-map 0:<index>"
    Kind kind = Kind::Other;
    QString codec;    // the tool's codec name: "h264", "aac", "subrip", …
    QString language; // ISO 639-2 code as the source tags it ("eng"), or empty
    QString title;
    int width = 0;
    int height = 0;
    double frameRate = 0; // frames per second; 0 when not given
    int channels = 0;
    int sampleRate = 0;
    // Bits per second as the tool gives them ("1411 kb/s"); 0 when not given.
    qint64 bitRate = 0;
    bool isDefault = false;
    bool attachedPicture = false; // a cover picture, not a moving video

    // Drawn subtitles (DVD, DVB, Blu-ray), which cannot become text.
    bool isPictureSubtitle() const;
};

struct MediaChapter
{
    qint64 startMsecs = 0;
    qint64 endMsecs = 0;
    QString title;
};

struct MediaDescription
{
    enum class Problem {
        None,
        Missing,
        NotMedia,
        NoAccess,
        Unreadable, // for another reason, or none the tool gave
        NoTool,     // the tool could not be started
        TimedOut,   // the tool did not finish in time
    };

    // The tool described the source; otherwise problem says why not.
    bool readable = false;
    Problem problem = Problem::Unreadable;
    // The tool's own words for a source it could not read.
    QString problemLine;

    QString format;            // the demuxer's names, e.g. "matroska,webm"
    qint64 durationMsecs = -1; // -1 when the tool does not know it
    // The whole source's bits per second ("bitrate: 520 kb/s"); 0 for "N/A".
    qint64 bitRate = 0;
    QString title;
    QList<MediaStream> streams;
    QList<MediaChapter> chapters;

    QList<MediaStream> streamsOf(MediaStream::Kind kind) const;
    // Moving video only: cover pictures are not counted.
    QList<MediaStream> videoStreams() const;
    QList<MediaStream> coverPictures() const;
};

// Reads the tool's description of its input: what `tool -i SOURCE` prints
// ("Input #0, …", "Duration: …", "Stream #0:1(eng): Audio: …", chapters and
// metadata blocks). Fed decoded text in pieces of any size. The source's name
// and any tag may hold any text, the tool's own words included; neither is
// taken for the description's structure.
class DescriptionReader
{
public:
    explicit DescriptionReader(const QString &source);

    void feed(QStringView text);
    // The tool has ended: what is left is its last line.
    void finish();
    // The tool has printed all of its description (and moved on to other
    // lines); what follows changes nothing.
    bool isComplete() const { return section == Section::After; }

    const MediaDescription &description() const { return result; }
    // Once complete: the text fed after the description, from the line that
    // ended it on. With several inputs in one run, the next input's text.
    QString takeRest();

private:
    void cutLines(bool atEnd);
    // Where the line that starts at pending[begin] ends (at its "\n"), or -1
    // when more text is needed to know.
    qsizetype lineEnd(qsizetype begin, bool atEnd) const;
    void handleLine(QStringView line);
    void handleStreamLine(QStringView text);
    void handleChapterLine(QStringView text);
    void handleMetadata(QStringView key, QStringView value, bool continued);
    void noteProblem(QStringView line);
    void settle();

    QString sourceName;
    QString pending;
    MediaDescription result;

    enum class Section { Before, Input, After };
    Section section = Section::Before;
    // What a Metadata block below this indentation belongs to.
    enum class Owner { None, Input, Chapter, Stream, Other };
    Owner blockOwner = Owner::None;
    qsizetype blockIndent = -1; // indentation of the block's heading, -1 outside one
    QString lastKey;
    Owner lineOwner = Owner::None; // what the last structural line was
    // Audio streams the tool found no channels in ("Audio: flac, 0 channels").
    int soundlessStreams = 0;
};

// Reads what the tool prints for several inputs in one run ("-i" for each):
// their descriptions in order, each complete once the next one's text begins.
// The tool stops at an input it cannot open; inputs after it are not read.
class BatchReader
{
public:
    // The sources as named to the tool.
    explicit BatchReader(const QStringList &sources);

    // Feeds decoded text in pieces of any size; returns the descriptions it
    // completed, in the sources' order.
    QList<MediaDescription> feed(QStringView text);
    // The tool has ended before all were described: the description of the
    // source it was reading, as far as it went.
    MediaDescription finish();
    // How many sources are described.
    int described() const { return done; }
    bool isComplete() const { return done == sources.size(); }

private:
    QStringList sources;
    int done = 0;
    std::unique_ptr<DescriptionReader> reader;
};
