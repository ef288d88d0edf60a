/*
 * Turns the text ffmpeg prints about its inputs into MediaDescription values. DescriptionReader
 * gathers the text in pending, cuts it into whole lines and passes each to handleLine(), which
 * moves from Before through Input to After and hands stream, chapter and metadata lines to their
 * own readers. Indentation decides which lines belong to a block, and lineOwner carries the last
 * structural line over to the Metadata block below it. finish() is needed once the tool has ended,
 * as the last line may lack its line break. BatchReader chains one such reader per source and
 * passes on the text that one leaves over.
 */
#include "mediadescription.h"

#include "outputparser.h"

#include <QLatin1StringView>

#include <cmath>
#include <initializer_list>

namespace {

// Only spaces count. handleLine() compares these depths to tell where a block ends.
qsizetype indentation(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return n;
}

// Digits at text[*at], read on; -1 when there are none.
qint64 readNumber(QStringView text, qsizetype *at)
{
    // Stays -1 until a digit is seen, so that "0" and no number at all remain distinct.
    qint64 value = -1;
    while (*at < text.size() && text[*at].isDigit()) {
        value = (value < 0 ? 0 : value * 10) + text[*at].digitValue();
        ++*at;
    }
    return value;
}

// "01:02:03.45" (hours may pass 24), -1 for "N/A" or anything else.
qint64 parseClock(QStringView text)
{
    qsizetype at = 0;
    const qint64 hours = readNumber(text, &at);
    if (hours < 0 || at >= text.size() || text[at++] != u':')
        return -1;
    const qint64 minutes = readNumber(text, &at);
    if (minutes < 0 || at >= text.size() || text[at++] != u':')
        return -1;
    const qint64 seconds = readNumber(text, &at);
    if (seconds < 0)
        return -1;
    // "01:02:03.45" gives ((1 * 60 + 2) * 60 + 3) * 1000 = 3723000, and the fraction below adds 4
    // * 100 + 5 * 10, for 3723450.
    qint64 msecs = ((hours * 60 + minutes) * 60 + seconds) * 1000;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        qint64 scale = 100;
        while (at < text.size() && text[at].isDigit()) {
            msecs += text[at].digitValue() * scale;
            // Runs 100, 10, 1, 0: digits past the milliseconds add nothing.
            scale /= 10;
            ++at;
        }
    }
    return msecs;
}

// "2.500000" seconds.
qint64 parseSeconds(QStringView text)
{
    bool ok = false;
    const double seconds = text.trimmed().toDouble(&ok);
    // Rounded, not cut: a decimal fraction times 1000 may fall just short of the whole
    // millisecond.
    return ok ? qint64(std::llround(seconds * 1000)) : -1;
}

// The description after the stream kind, cut at the commas that stand outside
// brackets: "h264 (High), yuv420p(tv, bt709), 1280x720 [SAR 1:1 DAR 16:9], …".
QList<QStringView> topLevelParts(QStringView text)
{
    QList<QStringView> parts;
    // How many brackets are open. A stray closing one is not counted, as a depth below zero would
    // keep later commas from cutting.
    int depth = 0;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if (c == u',' && depth == 0) {
            parts.append(text.mid(begin, i - begin).trimmed());
            begin = i + 1;
        }
    }
    // The piece after the last comma is added even when empty, so the list has at least one part.
    parts.append(text.mid(begin).trimmed());
    return parts;
}

// "30 fps", "29.97 fps", "1k fps".
double parseRate(QStringView text)
{
    double scale = 1;
    if (text.endsWith(u'k')) {
        scale = 1000;
        text.chop(1);
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // 0 stands for a rate that is not given, which handleStreamLine() relies on to recognise still
    // pictures.
    return ok ? value * scale : 0;
}

// "1411 kb/s" in bits per second; 0 for anything else ("N/A", "max. 9800 kb/s",
// which is a ceiling and not the stream's rate).
qint64 parseBitRate(QStringView text)
{
    if (!text.endsWith(u" kb/s"))
        return 0;
    text.chop(5);
    qsizetype at = 0;
    const qint64 kilobits = readNumber(text, &at);
    // The digits must fill the whole text: "1411" gives 1411000, while "max. 9800" has no digit at
    // its start and gives 0.
    return kilobits > 0 && at == text.size() ? kilobits * 1000 : 0;
}

int channelCount(QStringView layout)
{
    // Drops what follows in brackets: "5.1(side)" becomes "5.1", and "3 channels (FL+FR+LFE)"
    // becomes "3 channels".
    if (const qsizetype paren = layout.indexOf(u'('); paren > 0)
        layout = layout.left(paren);
    layout = layout.trimmed();
    struct Named
    {
        QLatin1StringView name;
        int channels;
    };
    static const Named named[] = {
        {QLatin1StringView("mono"), 1},          {QLatin1StringView("stereo"), 2},
        {QLatin1StringView("downmix"), 2},       {QLatin1StringView("quad"), 4},
        {QLatin1StringView("hexagonal"), 6},     {QLatin1StringView("octagonal"), 8},
        {QLatin1StringView("hexadecagonal"), 16}};
    for (const Named &n : named) {
        if (layout == n.name)
            return n.channels;
    }
    // "5.1", "7.1", "22.2": main channels and low-frequency ones.
    if (const qsizetype dot = layout.indexOf(u'.'); dot > 0) {
        // Both sides must be whole numbers: "5.1" gives 5 + 1 = 6 and "22.2" gives 24, while
        // "5.1.4" fails here and ends as 0.
        bool mainOk = false;
        bool lfeOk = false;
        const int main = layout.left(dot).toInt(&mainOk);
        const int lfe = layout.mid(dot + 1).toInt(&lfeOk);
        if (mainOk && lfeOk)
            return main + lfe;
    }
    // "3 channels", or a count with the channels named after it.
    qsizetype at = 0;
    const qint64 n = readNumber(layout, &at);
    if (n > 0 && layout.mid(at).startsWith(u" channels"))
        return int(n);
    // 0 means that the layout is not known, not that the stream is silent.
    return 0;
}

bool startsWithAt(QStringView text, qsizetype at, QStringView prefix)
{
    // With at on the end of the text, mid() is empty and the answer is false, so callers need no
    // bounds check of their own.
    return text.mid(at).startsWith(prefix);
}

} // namespace

bool MediaStream::isPictureSubtitle() const
{
    if (kind != Kind::Subtitle)
        return false;
    for (const char *name : {"dvd_subtitle", "dvb_subtitle", "hdmv_pgs_subtitle", "xsub",
                             "dvb_teletext", "arib_caption"}) {
        if (codec == QLatin1StringView(name))
            return true;
    }
    return false;
}

// For Kind::Video this includes cover pictures; videoStreams() and coverPictures() tell the two
// apart. The position in the returned list is not the source's stream number, which stays in
// index.
QList<MediaStream> MediaDescription::streamsOf(MediaStream::Kind kind) const
{
    QList<MediaStream> found;
    for (const MediaStream &s : streams) {
        if (s.kind == kind)
            found.append(s);
    }
    return found;
}

QList<MediaStream> MediaDescription::videoStreams() const
{
    QList<MediaStream> found;
    for (const MediaStream &s : streams) {
        if (s.kind == MediaStream::Kind::Video && !s.attachedPicture)
            found.append(s);
    }
    return found;
}

QList<MediaStream> MediaDescription::coverPictures() const
{
    QList<MediaStream> found;
    for (const MediaStream &s : streams) {
        if (s.kind == MediaStream::Kind::Video && s.attachedPicture)
            found.append(s);
    }
    return found;
}

// With an empty name, lineEnd() cuts at each line break and noteProblem() takes nothing out of the
// line.
DescriptionReader::DescriptionReader(const QString &source) : sourceName(source) {}

void DescriptionReader::feed(QStringView text)
{
    // A piece may end in the middle of a line; the unfinished part waits here for the next call.
    pending.append(text);
    cutLines(false);
}

void DescriptionReader::finish()
{
    cutLines(true);
    // Text after the description is lost here too, so takeRest() has to be called before finish().
    pending.clear();
    // The text may end without a line that closes the description, so the check is made here as
    // well. After an earlier rejection it changes nothing, because format and streams are already
    // empty.
    settle();
}

QString DescriptionReader::takeRest()
{
    QString rest;
    rest.swap(pending);
    return rest;
}

void DescriptionReader::cutLines(bool atEnd)
{
    qsizetype begin = 0;
    while (begin < pending.size() && section != Section::After) {
        const qsizetype end = lineEnd(begin, atEnd);
        // The line is not complete yet; it stays in pending.
        if (end < 0)
            break;
        // A view into pending, which therefore must not change until the loop is done; the lines
        // read are removed only afterwards.
        QStringView line = QStringView(pending).mid(begin, end - begin);
        if (line.endsWith(u'\r'))
            line.chop(1);
        handleLine(line);
        // The line that ends the description is kept: with several inputs it
        // begins the next one's.
        if (section == Section::After)
            break;
        begin = end + 1;
    }
    // A last line without a line break ends at pending.size(), which puts begin one past it; hence
    // the limit.
    pending.remove(0, std::min(begin, pending.size()));
}

void DescriptionReader::settle()
{
    // ffmpeg 4 takes any text file for ANSI art, a "video" of no use here.
    if (result.format == u"tty") {
        // The whole result is replaced, so readable is false again and no stream or title of the
        // rejected source remains.
        result = MediaDescription();
        result.problem = MediaDescription::Problem::NotMedia;
    }
    // An empty file named ".flac" is taken for one: a stream with no sound.
    if (!result.streams.isEmpty() && soundlessStreams == result.streams.size()) {
        // The counts match only when the source holds nothing but audio streams without channels;
        // one other stream is enough to keep it.
        result = MediaDescription();
        result.problem = MediaDescription::Problem::NotMedia;
    }
}

qsizetype DescriptionReader::lineEnd(qsizetype begin, bool atEnd) const
{
    const QStringView rest = QStringView(pending).mid(begin);
    const qsizetype newline = rest.indexOf(u'\n');
    if (newline < 0)
        return atEnd ? pending.size() : -1;
    // The name matters only before the description has begun; from then on each line break ends a
    // line.
    if (sourceName.isEmpty() || section != Section::Before)
        return begin + newline;

    // The source's name may hold line breaks and any words. Where the tool
    // prints it (its input line, or a line that says why it cannot read it),
    // the line is cut only after the name.
    static const QLatin1StringView from(", from '");
    static const QLatin1StringView openError("Error opening input file ");
    qsizetype nameAt = 0;
    if (rest.startsWith(u"Input #")) {
        const qsizetype fromAt = rest.indexOf(from);
        // A ", from '" beyond the first line break belongs to a later line.
        if (fromAt < 0 || fromAt > newline)
            return begin + newline;
        nameAt = fromAt + from.size();
    } else if (rest.startsWith(openError)) {
        nameAt = openError.size();
    }
    // nameAt is still 0 for other lines, which covers those of the form "SOURCE: reason".
    const QStringView after = rest.mid(nameAt);
    if (!after.startsWith(sourceName)) {
        if (!atEnd && after.size() < sourceName.size() && QStringView(sourceName).startsWith(after))
            return -1; // the name may still be arriving
        return begin + newline;
    }
    // The search starts behind the name: for a source called "a\nb.mkv" the break after "a" is
    // passed over, and the line ends at the one after "b.mkv':".
    const qsizetype next = rest.indexOf(u'\n', nameAt + sourceName.size());
    if (next >= 0)
        return begin + next;
    return atEnd ? pending.size() : -1;
}

void DescriptionReader::handleLine(QStringView line)
{
    const qsizetype indent = indentation(line);
    const QStringView body = line.mid(indent);

    if (section == Section::Before) {
        if (indent == 0 && body.startsWith(u"Input #")) {
            section = Section::Input;
            // Lines before this one may have been noted as problems; now that the input is open
            // they no longer count.
            result.readable = true;
            result.problem = MediaDescription::Problem::None;
            result.problemLine.clear();
            const qsizetype comma = body.indexOf(u", ");
            const qsizetype from = body.indexOf(u", from '");
            // In "Input #0, matroska,webm, from '…" the comma is at 8 and from at 23, so 13
            // characters from 10 on are taken: "matroska,webm". The comma between the names has no
            // space after it and is not mistaken for the first separator.
            if (comma >= 0 && from > comma)
                result.format = body.mid(comma + 2, from - comma - 2).toString();
            lineOwner = Owner::Input;
            return;
        }
        noteProblem(line);
        return;
    }
    if (section == Section::After)
        return;
    // Anything that is not indented follows the description.
    if (indent == 0 && !body.isEmpty()) {
        section = Section::After;
        // Settled at once, so that description() is final as soon as isComplete() is true.
        settle();
        return;
    }
    if (result.format == u"tty")
        return; // read through, to be set aside (settle())

    // Lines deeper than the heading belong to its block. They are dealt with here and never reach
    // the checks below, so a tag that reads like "Stream #0:0" is not taken for a stream.
    if (blockIndent >= 0 && indent > blockIndent) {
        if (blockOwner == Owner::None)
            return;
        // "key             : value", or ": more" for a value's next line.
        if (body.startsWith(u": ") || body == u":") {
            handleMetadata(lastKey, body.mid(2), true);
            return;
        }
        // The first ": " separates, so a value may hold more of them. The key is padded with
        // spaces, hence the trimming.
        const qsizetype colon = body.indexOf(u": ");
        if (colon > 0) {
            lastKey = body.left(colon).trimmed().toString();
            handleMetadata(lastKey, body.mid(colon + 2), false);
        } else if (body.endsWith(u':')) {
            lastKey = body.chopped(1).trimmed().toString();
            handleMetadata(lastKey, {}, false);
        }
        return;
    }
    // A line as shallow as the heading ends the block and is then read as structure itself.
    blockIndent = -1;
    blockOwner = Owner::None;

    if (body == u"Metadata:") {
        blockIndent = indent;
        // The block belongs to the structural line above it, which decides whose title it may set.
        blockOwner = lineOwner;
        lastKey.clear();
    } else if (body.endsWith(u':') && !body.startsWith(u"Stream #") &&
               !body.startsWith(u"Chapter #") && !body.startsWith(u"Duration:")) {
        // "Side data:", "Chapters:" and the like: a block whose lines are not read.
        if (body != u"Chapters:") {
            // "Chapters:" opens no block: its "Chapter #" lines are indented below it and would be
            // skipped with the rest.
            blockIndent = indent;
            blockOwner = Owner::None;
        }
    } else if (body.startsWith(u"Duration: ")) {
        const QStringView value = body.mid(10);
        const qsizetype comma = value.indexOf(u',');
        // "00:01:02.50, start: …" is cut at the comma and gives 62500; "N/A" gives -1.
        result.durationMsecs = parseClock(comma >= 0 ? value.left(comma) : value);
        // "…, start: 0.000000, bitrate: 520 kb/s"
        static const QLatin1StringView rate(", bitrate: ");
        if (const qsizetype at = value.indexOf(rate); at >= 0)
            result.bitRate = parseBitRate(value.mid(at + rate.size()).trimmed());
        lineOwner = Owner::Other;
    } else if (body.startsWith(u"Stream #")) {
        handleStreamLine(body);
    } else if (body.startsWith(u"Chapter #")) {
        handleChapterLine(body);
    } else {
        lineOwner = Owner::Other; // "Program 1 …", "No Program"
    }
}

void DescriptionReader::handleStreamLine(QStringView text)
{
    // "Stream #0:1[0x101](eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, …"
    lineOwner = Owner::Other;
    // Just past "Stream #". In the line above, the steps below then read input 0, stream 1, skip
    // "[0x101]" and take "eng" as the language. A return on the way leaves the owner at Other, so
    // that the Metadata block of an unread line cannot set the title of the stream before it.
    qsizetype at = 8;
    if (readNumber(text, &at) < 0 || at >= text.size() || text[at] != u':')
        return;
    ++at;
    const qint64 index = readNumber(text, &at);
    if (index < 0)
        return;
    if (startsWithAt(text, at, u"[")) {
        const qsizetype close = text.indexOf(u']', at);
        if (close < 0)
            return;
        at = close + 1;
    }
    QString language;
    if (startsWithAt(text, at, u"(")) {
        const qsizetype close = text.indexOf(u')', at);
        if (close < 0)
            return;
        language = text.mid(at + 1, close - at - 1).toString();
        at = close + 1;
    }
    if (!startsWithAt(text, at, u": "))
        return;
    at += 2;
    const qsizetype kindEnd = text.indexOf(u": ", at);
    const QStringView kindWord = kindEnd >= 0 ? text.mid(at, kindEnd - at) : text.mid(at);
    QStringView rest = kindEnd >= 0 ? text.mid(kindEnd + 2) : QStringView();

    MediaStream stream;
    stream.index = int(index);
    // "und" marks an undetermined language and is kept as none.
    stream.language = language == u"und" ? QString() : language;
    if (kindWord == u"Video")
        stream.kind = MediaStream::Kind::Video;
    else if (kindWord == u"Audio")
        stream.kind = MediaStream::Kind::Audio;
    else if (kindWord == u"Subtitle")
        stream.kind = MediaStream::Kind::Subtitle;
    else if (kindWord == u"Data")
        stream.kind = MediaStream::Kind::Data;
    else if (kindWord == u"Attachment")
        stream.kind = MediaStream::Kind::Attachment;

    // Dispositions close the line: "… (default) (attached pic)".
    rest = rest.trimmed();
    // Takes bracketed words off the end one by one, so "(attached pic)" is read before
    // "(default)". Words with no meaning here are dropped as well; a profile such as "(LC)" may go
    // with them, as the codec is only the word before the first space.
    while (rest.endsWith(u')')) {
        const qsizetype open = rest.lastIndexOf(u'(');
        if (open <= 0 || rest[open - 1] != u' ')
            break;
        const QStringView word = rest.mid(open + 1, rest.size() - open - 2);
        if (word == u"default")
            stream.isDefault = true;
        else if (word == u"attached pic")
            stream.attachedPicture = true;
        else if (word.contains(u'(') || word.contains(u'/') || word.contains(u','))
            break; // the codec's own words, e.g. "mov_text (tx3g / 0x67337874)"
        rest = rest.left(open).trimmed();
    }

    const QList<QStringView> parts = topLevelParts(rest);
    if (!parts.isEmpty()) {
        const QStringView first = parts.first();
        const qsizetype space = first.indexOf(u' ');
        // "aac (LC) (mp4a / 0x6134706D)" gives "aac".
        stream.codec = (space >= 0 ? first.left(space) : first).toString();
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        // Audio and video lines alike: "…, s16, 1411 kb/s", "…, 5722 kb/s, 25 fps, …".
        if (stream.bitRate == 0)
            stream.bitRate = parseBitRate(part);
        if (stream.kind == MediaStream::Kind::Video || stream.kind == MediaStream::Kind::Subtitle) {
            qsizetype p = 0;
            const qint64 w = readNumber(part, &p);
            // "1280x720 [SAR 1:1 DAR 16:9]" gives 1280 and 720. The height must end the part or be
            // followed by a space, and once a size is found later parts cannot replace it.
            if (w > 0 && p < part.size() && part[p] == u'x' && stream.width == 0) {
                ++p;
                const qint64 h = readNumber(part, &p);
                if (h > 0 && (p == part.size() || part[p] == u' ')) {
                    stream.width = int(w);
                    stream.height = int(h);
                }
            } else if (part.endsWith(u" fps")) {
                stream.frameRate = parseRate(part.chopped(4));
            }
        } else if (stream.kind == MediaStream::Kind::Audio) {
            if (part == u"0 channels") {
                // Counted for settle(), which compares the number with that of all streams.
                ++soundlessStreams;
            } else if (part.endsWith(u" Hz")) {
                stream.sampleRate = part.chopped(3).toInt();
                // The layout stands right after the rate: "48000 Hz, stereo" sets 48000 and 2
                // channels.
                if (i + 1 < parts.size())
                    stream.channels = channelCount(parts[i + 1]);
            }
        }
    }
    // ffmpeg before 5 does not say "(attached pic)": a still picture in place
    // of a video shows no frame rate.
    if (stream.kind == MediaStream::Kind::Video && stream.frameRate == 0 &&
        (stream.codec == u"mjpeg" || stream.codec == u"png" || stream.codec == u"bmp" ||
         stream.codec == u"webp" || stream.codec == u"gif"))
        stream.attachedPicture = true;
    // Streams of an unknown kind are added too, as Kind::Other.
    result.streams.append(stream);
    // Set only after the append: handleMetadata() gives the title to the last stream in the list.
    lineOwner = Owner::Stream;
}

void DescriptionReader::handleChapterLine(QStringView text)
{
    // "Chapter #0:0: start 0.000000, end 2.500000"
    lineOwner = Owner::Other;
    // The offsets used below are the lengths of these two markers, 8 and 6. The example gives 0
    // and 2500.
    const qsizetype start = text.indexOf(u": start ");
    const qsizetype end = text.indexOf(u", end ");
    if (start < 0 || end < start)
        return;
    MediaChapter chapter;
    chapter.startMsecs = parseSeconds(text.mid(start + 8, end - start - 8));
    chapter.endMsecs = parseSeconds(text.mid(end + 6));
    result.chapters.append(chapter);
    lineOwner = Owner::Chapter;
}

// Only titles are kept, in any case of letters ("TITLE" too). blockOwner picks the target: the
// source, or the last stream or chapter added.
void DescriptionReader::handleMetadata(QStringView key, QStringView value, bool continued)
{
    if (key.compare(u"title", Qt::CaseInsensitive) != 0)
        return;
    QString *title = nullptr;
    switch (blockOwner) {
    case Owner::Input:
        title = &result.title;
        break;
    case Owner::Stream:
        if (!result.streams.isEmpty())
            title = &result.streams.last().title;
        break;
    case Owner::Chapter:
        if (!result.chapters.isEmpty())
            title = &result.chapters.last().title;
        break;
    case Owner::None:
    case Owner::Other:
        break;
    }
    if (!title)
        return;
    // "title : A" followed by ": B" gives "A\nB"; a new title line replaces the earlier one.
    if (continued)
        title->append(u'\n');
    else
        title->clear();
    title->append(value);
}

void DescriptionReader::noteProblem(QStringView line)
{
    // Only a recognised cause changes problem, so until then each further line with words of its
    // own replaces problemLine.
    if (result.problem != MediaDescription::Problem::Unreadable)
        return; // the first cause stands
    QString words = line.toString();
    // Taken out so that a file called "Permission denied.mkv" is not read as the reason.
    if (!sourceName.isEmpty())
        words.replace(sourceName, QString());
    if (words.trimmed().isEmpty())
        return;
    if (words.contains(u"No such file or directory"))
        result.problem = MediaDescription::Problem::Missing;
    // "Invalid data" is only said of an input; the other reasons count where
    // the line named the source ("SOURCE: reason", the name taken out above)
    // or, in ffmpeg 7, says it is about it ("[in#0 @ 0x…] Error opening input:").
    else if (OutputParser::saysNotMedia(words) &&
             (words.trimmed().startsWith(u':') || words.contains(u"Error opening input: ") ||
              words.contains(u"Invalid data found when processing input")))
        result.problem = MediaDescription::Problem::NotMedia;
    else if (words.contains(u"Permission denied"))
        result.problem = MediaDescription::Problem::NoAccess;
    // The line as printed, with the source's name still in it.
    result.problemLine = line.trimmed().toString();
}

BatchReader::BatchReader(const QStringList &sources) : sources(sources)
{
    // Without sources there is no reader: feed() and finish() return empty results, and
    // isComplete() is true from the start.
    if (!sources.isEmpty())
        reader = std::make_unique<DescriptionReader>(sources.first());
}

QList<MediaDescription> BatchReader::feed(QStringView text)
{
    QList<MediaDescription> complete;
    if (!reader)
        return complete;
    reader->feed(text);
    // A loop, because one piece of text may complete several descriptions.
    while (reader->isComplete()) {
        complete.append(reader->description());
        ++done;
        // The line that ended one description begins the next input's text.
        const QString rest = reader->takeRest();
        if (done == sources.size()) {
            // All sources are described; without a reader, later calls ignore their text.
            reader.reset();
            break;
        }
        // Replaces the old reader, so its rest has to be taken before this.
        reader = std::make_unique<DescriptionReader>(sources.at(done));
        // May complete this reader too, which the loop's condition then finds.
        reader->feed(rest);
    }
    return complete;
}

MediaDescription BatchReader::finish()
{
    if (!reader)
        return {};
    // Treats the leftover text as the last line. done is not raised, so described() counts only
    // what feed() returned.
    reader->finish();
    return reader->description();
}
