/*
 * Reports what happens to each source in one of three forms: JSON lines, plain lines, or a
 * terminal where the lines of running files are redrawn in place. Each event method chooses by
 * form, and the output goes through write(). For a terminal, live and liveText hold the running
 * files and their lines, settled the lines to print for good, and drawn the number of live lines
 * on screen; redraw() turns these into output. A file normally goes through started(), progress()
 * and then done(), failed() or stopped(). Quiet silences much of this, but failures are told in
 * every form.
 */
#include "clireporter.h"

#include "choicetable.h"
#include "codecsupport.h"
#include "listsummary.h"
#include "outputchoices.h"
#include "progresswords.h"
#include "sourcesummary.h"
#include "startingpoints.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// A terminal's redraws; JSON's progress events for one file.
constexpr int redrawMsecs = 100;
// The redraw interval is shared by all files, while this one is counted for each file in toldAt:
// at most four progress events a second for one file.
constexpr int jsonProgressMsecs = 250;

// The window's views keep codec labels whole with word joiners; a terminal
// may draw them.
QString plainText(QString text)
{
    // The text is taken by value, so remove() works on a copy and the caller's text keeps its
    // joiners.
    return text.remove(QChar(0x2060));
}

QString kindName(MediaStream::Kind kind)
{
    // There is no default branch, so a compiler can warn when a new kind is missing here. The
    // words are part of the JSON output, and programs that read it may depend on them.
    switch (kind) {
    case MediaStream::Kind::Video:
        return QStringLiteral("video");
    case MediaStream::Kind::Audio:
        return QStringLiteral("audio");
    case MediaStream::Kind::Subtitle:
        return QStringLiteral("subtitle");
    case MediaStream::Kind::Data:
        return QStringLiteral("data");
    case MediaStream::Kind::Attachment:
        return QStringLiteral("attachment");
    case MediaStream::Kind::Other:
        break;
    }
    return QStringLiteral("other");
}

// A negative time means unknown and becomes null, so a reader can tell it from a length of zero:
// 1500 gives 1.5, -1 gives null.
QJsonValue seconds(qint64 msecs)
{
    return msecs < 0 ? QJsonValue() : QJsonValue(double(msecs) / 1000.0);
}

int terminalWidth(FILE *out)
{
#ifdef Q_OS_UNIX
    // The call can succeed and still report 0 columns, so both are tested before falling back to
    // 80.
    winsize size{};
    if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#else
    Q_UNUSED(out);
#endif
    return 80;
}

// The encoders a container takes, by kind.
QStringList takes(const QString &container, ChoiceTable::Kind kind)
{
    // A row counts only if it is of the kind asked for, is offered, encodes and fits the
    // container. The table's order is kept. The result may be empty, which choices() prints as "-"
    // in text and as an empty array in JSON.
    QStringList labels;
    for (const ChoiceTable::Choice &row : ChoiceTable::rows()) {
        if (row.kind == kind && row.offered && row.encodes &&
            CodecSupport::fits(container, row.label))
            labels << row.label;
    }
    return labels;
}

// The names the options take, as --list-choices gives them.
QStringList qualityNames()
{
    // Lower case is the form in which CliArguments looks a quality up.
    QStringList names;
    for (const QString &label : ChoiceTable::qualityLabels())
        names << label.toLower();
    return names;
}

QStringList pictureNames()
{
    // Has to match the names CliArguments gives in its error for an unknown picture size: the
    // first label dropped, "source" added at the end.
    QStringList names = PictureSizes::labels().mid(1);
    return names << QStringLiteral("source");
}

} // namespace

// The stream is borrowed: it is not closed here, and it must outlive the reporter, whose
// destructor may still write to it.
CliReporter::CliReporter(Form form, bool quiet, FILE *out, QObject *parent)
    : QObject(parent), form(form), quiet(quiet), out(out)
{
    // Single shot, so a burst of progress within 100 ms is drawn once. The timer needs a running
    // event loop to fire; direct calls of redraw() do not.
    redrawTimer.setSingleShot(true);
    redrawTimer.setInterval(redrawMsecs);
    connect(&redrawTimer, &QTimer::timeout, this, &CliReporter::redraw);
}

CliReporter::~CliReporter()
{
    // A redraw still waiting would be lost with the timer, and the last details with it. The timer
    // runs only in the terminal form, since progress() starts it only there.
    if (redrawTimer.isActive())
        redraw();
}

CliReporter::Form CliReporter::formFor(bool json)
{
    if (json)
        return Form::Json;
#ifdef Q_OS_UNIX
    // A terminal that cannot move the cursor gets plain lines.
    const QByteArray term = qgetenv("TERM");
    // An unset TERM reads as empty and counts as unable. Output sent to a pipe or a file is no
    // terminal and gets plain lines too, as does every platform without this test.
    if (isatty(STDOUT_FILENO) && term != "dumb" && !term.isEmpty())
        return Form::Terminal;
#endif
    return Form::Plain;
}

QString CliReporter::causeName(FailureExplanation::Kind kind)
{
    using Kind = FailureExplanation::Kind;
    // These words are for programs that read the JSON, so they come from the kind and not from the
    // sentence shown to people. Other leaves the switch and shares the last return with any value
    // not listed.
    switch (kind) {
    case Kind::Other:
        break;
    case Kind::CodecRefused:
        return QStringLiteral("codec-refused");
    case Kind::SourceMissing:
        return QStringLiteral("source-missing");
    case Kind::SourceUnreadable:
        return QStringLiteral("source-unreadable");
    case Kind::SourceNotMedia:
        return QStringLiteral("source-not-media");
    case Kind::FolderMissing:
        return QStringLiteral("folder-missing");
    case Kind::FolderNotWritable:
        return QStringLiteral("folder-not-writable");
    case Kind::FolderReadOnly:
        return QStringLiteral("folder-read-only");
    case Kind::DiskFull:
        return QStringLiteral("disk-full");
    case Kind::UnknownContainer:
        return QStringLiteral("unknown-container");
    case Kind::NoStreams:
        return QStringLiteral("no-streams");
    case Kind::StreamsLeftOut:
        return QStringLiteral("streams-left-out");
    case Kind::AboveLimit:
        return QStringLiteral("above-limit");
    case Kind::ToolMissing:
        return QStringLiteral("tool-missing");
    case Kind::ToolCrashed:
        return QStringLiteral("tool-crashed");
    }
    return QStringLiteral("other");
}

void CliReporter::write(const QString &text)
{
    // The length passed on is that of the UTF-8 bytes, not of the text: "→" alone takes three.
    // Flushing after each write gets an event out at once even into a pipe, where stdio would
    // otherwise hold it back until its buffer is full.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fflush(out);
}

void CliReporter::emitJson(const QJsonObject &object)
{
    // The compact form has no line breaks of its own, and those inside strings are escaped, so a
    // reader can take each line as one whole object.
    write(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
          QLatin1Char('\n'));
}

QString CliReporter::label(const File &file) const
{
    // A source that never made it into the list has no place in it.
    if (file.number == 0)
        return QFileInfo(file.source).fileName();
    // Gives "[2/5] film.mkv". The name is inserted last, so a "%1" in it is not mistaken for a
    // placeholder.
    return QStringLiteral("[%1/%2] %3")
        .arg(file.number)
        .arg(file.total)
        .arg(QFileInfo(file.source).fileName());
}

void CliReporter::settle(quint64 id, const QString &text)
{
    // The file must leave the live lines before the redraw, or it would be drawn twice: once for
    // good and once as still running. Removing an id that is not there does no harm. The callers
    // deal with JSON before they get here.
    if (form == Form::Terminal) {
        live.removeOne(id);
        liveText.remove(id);
        settled << text;
        redraw();
    } else {
        write(text + QLatin1Char('\n'));
    }
}

void CliReporter::scheduleRedraw()
{
    // A running timer is left alone. Starting it anew on each progress would push the redraw back,
    // and a steady stream of progress could hold it off for as long as it lasts.
    if (!redrawTimer.isActive())
        redrawTimer.start();
}

void CliReporter::redraw()
{
    // A direct call may come while a redraw is waiting; this one already shows what that one would
    // have.
    redrawTimer.stop();
    // All of it is gathered into one write, which keeps flicker down. Take three live lines on
    // screen, one of whose files has just settled: the cursor goes up three lines, the settled
    // line is written, the two live ones follow, and drawn becomes 2. The settled line now stands
    // above the area that later redraws touch.
    QString text;
    // Back to the first live line, then everything below it anew.
    if (drawn > 0)
        text += QStringLiteral("\x1b[%1F").arg(drawn);
    // Settled lines are written in full, since they are not part of the count and may wrap freely.
    for (const QString &line : std::as_const(settled))
        text += QStringLiteral("\x1b[2K") + line + QLatin1Char('\n');
    settled.clear();
    // A live line that wrapped would throw the count of lines to go back off.
    const int width = std::max(terminalWidth(out) - 1, 10);
    // The width is one less than the terminal's, so 80 columns leave 79 characters, and it does
    // not go below 10 however narrow the terminal.
    for (const quint64 id : std::as_const(live))
        text += QStringLiteral("\x1b[2K") + liveText.value(id).left(width) + QLatin1Char('\n');
    // Clears from the cursor to the end of the screen. Without it, old live lines would stay
    // visible below when there are now fewer of them.
    text += QStringLiteral("\x1b[J");
    drawn = int(live.size());
    write(text);
}

void CliReporter::described(const QString &source, const MediaDescription &description,
                            const Keeps *keeps)
{
    if (form == Form::Json) {
        // keeps is null when the description is only news along the way. Quiet drops that news,
        // but an answer to --describe still goes out as JSON.
        if (quiet && !keeps)
            return;
        QJsonArray streams;
        for (const MediaStream &stream : description.streams) {
            QJsonObject s{{QStringLiteral("index"), stream.index},
                          {QStringLiteral("kind"), kindName(stream.kind)},
                          {QStringLiteral("codec"), stream.codec}};
            // The language, the title and the two flags are written only when there is something
            // to say, so a reader has to take a missing key as none or false.
            if (!stream.language.isEmpty())
                s.insert(QStringLiteral("language"), stream.language);
            if (!stream.title.isEmpty())
                s.insert(QStringLiteral("title"), stream.title);
            if (stream.attachedPicture)
                s.insert(QStringLiteral("cover"), true);
            if (stream.isDefault)
                s.insert(QStringLiteral("default"), true);
            streams.append(s);
        }
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("described")},
                          {QStringLiteral("source"), source},
                          {QStringLiteral("readable"), description.readable},
                          {QStringLiteral("summary"), plainText(SourceSummary::text(description))},
                          {QStringLiteral("duration"), seconds(description.durationMsecs)},
                          {QStringLiteral("streams"), streams}};
        // An empty note means that the container keeps everything. JSON passes it on as an empty
        // string, while the text form below spells it out.
        if (keeps) {
            QJsonObject kept;
            for (const auto &[container, note] : *keeps)
                kept.insert(container, plainText(note));
            event.insert(QStringLiteral("keeps"), kept);
        }
        emitJson(event);
        return;
    }
    // Only --describe asks to be told what a source holds.
    if (!keeps || quiet)
        return;
    // One heading line for the source, then an indented line for each container. The width of -6
    // pads the container on the right, so ".mkv" gets two spaces and the notes line up.
    QString text = source + QStringLiteral(": ") + plainText(SourceSummary::text(description)) +
                   QLatin1Char('\n');
    for (const auto &[container, note] : *keeps)
        text += QStringLiteral("  %1  %2\n")
                    .arg(container, -6)
                    .arg(note.isEmpty() ? QStringLiteral("keeps everything") : plainText(note));
    write(text);
}

void CliReporter::estimated(const QString &source, const MediaDescription &description,
                            const SizeEstimate &estimate)
{
    // Negative while the size is not known, which JSON gives as null.
    const qint64 bytes = estimate.bytes();
    if (form == Form::Json) {
        QJsonObject event{{QStringLiteral("event"), QStringLiteral("estimate")},
                          {QStringLiteral("source"), source},
                          {QStringLiteral("readable"), description.readable},
                          {QStringLiteral("bytes"), bytes < 0 ? QJsonValue() : QJsonValue(bytes)},
                          {QStringLiteral("duration"), seconds(estimate.durationMsecs)}};
        // Where the sampled pieces differed a lot: the bytes likely lie between these.
        if (estimate.hasSpread()) {
            event.insert(QStringLiteral("low"), estimate.lowBytes());
            event.insert(QStringLiteral("high"), estimate.highBytes());
        }
        // Without a positive width both keys are left out, so a reader must not count on them.
        if (estimate.width > 0) {
            event.insert(QStringLiteral("width"), estimate.width);
            event.insert(QStringLiteral("height"), estimate.height);
        }
        // The streams whose size only converting tells, by the source's numbers.
        QJsonArray unknown;
        for (const int index : estimate.toSample())
            unknown.append(index);
        // Written even when empty, unlike the optional keys above, so a reader can rely on finding
        // it.
        event.insert(QStringLiteral("unknown"), unknown);
        if (!description.readable)
            event.insert(QStringLiteral("summary"), plainText(SourceSummary::text(description)));
        emitJson(event);
        return;
    }
    // Quiet silences the text form only; the JSON event above has gone out regardless.
    if (quiet)
        return;
    if (!description.readable) {
        write(source + QStringLiteral(": ") + plainText(SourceSummary::text(description)) +
              QLatin1Char('\n'));
        return;
    }
    write(source + QStringLiteral(": ") + estimate.text() + QLatin1Char('\n'));
}

void CliReporter::started(const File &file)
{
    switch (form) {
    case Form::Json:
        if (!quiet)
            emitJson({{QStringLiteral("event"), QStringLiteral("started")},
                      {QStringLiteral("source"), file.source},
                      {QStringLiteral("destination"), file.destination},
                      {QStringLiteral("number"), file.number},
                      {QStringLiteral("total"), file.total}});
        break;
    case Form::Terminal:
        if (quiet)
            break;
        // From here on the file has a live line. In quiet mode it gets none, and progress() and
        // the closing methods take that into account.
        live << file.id;
        liveText.insert(file.id, label(file));
        redraw();
        break;
    case Form::Plain:
        if (!quiet)
            write(label(file) + QStringLiteral(" → ") + file.destination + QLatin1Char('\n'));
        break;
    }
    // Starts the count afresh for an id that was seen before: plain lines begin again at the first
    // tenth, and the next JSON progress goes out without waiting.
    toldTenth.insert(file.id, 0);
    toldAt.remove(file.id);
}

void CliReporter::progress(const File &file, qint64 position, qint64 duration,
                           const QString &detail)
{
    if (quiet)
        return;
    // -1 stands for an unknown length, which also keeps a duration of zero out of the calculation.
    // JSON then gives null, and the plain form says nothing.
    const int percent = duration > 0 ? ProgressWords::percentOf(position, duration) : -1;
    switch (form) {
    case Form::Json: {
        // An id not seen before gets a timer that is not yet valid, so its first event goes out at
        // once. Events within 250 ms of the last one told are dropped, not put off.
        QElapsedTimer &told = toldAt[file.id];
        if (told.isValid() && told.elapsed() < jsonProgressMsecs)
            return;
        told.start();
        emitJson({{QStringLiteral("event"), QStringLiteral("progress")},
                  {QStringLiteral("source"), file.source},
                  {QStringLiteral("percent"), percent < 0 ? QJsonValue() : QJsonValue(percent)},
                  {QStringLiteral("position"), seconds(position)},
                  {QStringLiteral("duration"), seconds(duration > 0 ? duration : -1)}});
        break;
    }
    case Form::Terminal:
        // Progress that arrives after the file has settled is ignored, or its text would stay
        // behind in liveText.
        if (!live.contains(file.id))
            return;
        liveText.insert(file.id, label(file) + QStringLiteral("  ") + detail);
        scheduleRedraw();
        break;
    case Form::Plain: {
        // A log gets a line a tenth, not one a frame.
        const int tenth = percent / 10;
        // At 35 percent tenth is 3, told only if the last one told was below 3. A jump from 12 to
        // 47 percent gives a single line, for 4. Below 10 percent nothing is said, because the
        // count starts at 0, and 100 is left to done().
        if (percent < 0 || tenth <= toldTenth.value(file.id) || tenth >= 10)
            return;
        toldTenth.insert(file.id, tenth);
        write(label(file) + QStringLiteral("  ") + detail + QLatin1Char('\n'));
        break;
    }
    }
}

void CliReporter::done(const File &file, qint64 bytes, qint64 msecs, const QString &detail)
{
    // JSON carries the full destination path and the raw numbers. The text forms show only the
    // file's name and the detail that the caller has already worded.
    if (form == Form::Json) {
        if (!quiet)
            emitJson({{QStringLiteral("event"), QStringLiteral("done")},
                      {QStringLiteral("source"), file.source},
                      {QStringLiteral("path"), file.destination},
                      {QStringLiteral("bytes"), bytes},
                      {QStringLiteral("seconds"), seconds(msecs)},
                      {QStringLiteral("encodes"), file.encodes}});
        return;
    }
    if (quiet)
        return;
    settle(file.id, label(file) + QStringLiteral(" → ") + QFileInfo(file.destination).fileName() +
                        QStringLiteral("  ") + detail);
}

// Quiet is not tested anywhere here, as a failure is what --quiet still lets through.
void CliReporter::failed(const File &file, const FailureExplanation &failure)
{
    const QString words = plainText(failure.sentence());
    const QString line = failure.toolLine();
    if (form == Form::Json) {
        emitJson({{QStringLiteral("event"), QStringLiteral("failed")},
                  {QStringLiteral("source"), file.source},
                  {QStringLiteral("destination"), file.destination},
                  {QStringLiteral("cause"), causeName(failure.kind())},
                  {QStringLiteral("words"), words},
                  {QStringLiteral("line"), line},
                  {QStringLiteral("encodes"), file.encodes}});
        return;
    }
    // The alert's words, then the tool's own line under them.
    QString text = label(file) + QStringLiteral("  Failed");
    // Each part that is not empty starts a line of its own, indented by four spaces. Line breaks
    // inside it get the same indent, so a message of several lines stays visibly under its file.
    for (const QString &part : {words, line}) {
        if (!part.isEmpty())
            text +=
                QStringLiteral("\n    ") + QString(part).replace(u'\n', QStringLiteral("\n    "));
    }
    // A file that failed before it was started has no live line to take away, and in quiet mode no
    // file has one. Its text still goes through settled, so that it lands above the live lines of
    // the others.
    if (form == Form::Terminal && !live.contains(file.id)) {
        settled << text;
        redraw();
        return;
    }
    settle(file.id, text);
}

void CliReporter::stopped(const File &file)
{
    if (form == Form::Json) {
        if (!quiet)
            emitJson({{QStringLiteral("event"), QStringLiteral("stopped")},
                      {QStringLiteral("source"), file.source}});
        return;
    }
    // In quiet mode the file was given no live line, so skipping settle() leaves nothing behind on
    // the screen.
    if (!quiet)
        settle(file.id, label(file) + QStringLiteral("  Stopped"));
}

void CliReporter::summary(int converted, int failed, int stopped, qint64 msecs)
{
    // The window's end alert says the same; each failure was said as it came.
    const QString title = ListSummary(converted, converted + failed + stopped, {}).title();
    // This event goes out even when quiet, so a reader of JSON still gets the totals; the text
    // forms then stay silent.
    if (form == Form::Json) {
        emitJson({{QStringLiteral("event"), QStringLiteral("summary")},
                  {QStringLiteral("converted"), converted},
                  {QStringLiteral("failed"), failed},
                  {QStringLiteral("stopped"), stopped},
                  {QStringLiteral("seconds"), seconds(msecs)},
                  {QStringLiteral("title"), title}});
        return;
    }
    if (quiet)
        return;
    QString text = title;
    if (stopped > 0)
        text += QStringLiteral(", %1 stopped").arg(stopped);
    text += QStringLiteral(" · ") + ProgressWords::clockText(msecs);
    // Brings out lines still waiting, stops the timer and leaves the cursor below the live area.
    // The summary is written past the count in drawn, so it belongs after the last file has
    // settled; a later redraw with live lines left would go up too few lines.
    if (form == Form::Terminal)
        redraw();
    write(text + QLatin1Char('\n'));
}

void CliReporter::note(const QString &text)
{
    // Notes have no JSON event and are dropped there, which keeps standard output to objects
    // alone.
    if (form == Form::Json || quiet)
        return;
    if (form == Form::Terminal) {
        // Going through settled puts the note above the live lines and leaves their count right; a
        // direct write would upset both.
        settled << text;
        redraw();
        return;
    }
    write(text + QLatin1Char('\n'));
}

void CliReporter::choices()
{
    using Kind = ChoiceTable::Kind;
    // Quiet is not looked at in this method, since the list is all that was asked for.
    const QStringList containers = ChoiceTable::labels(Kind::Container);
    if (form == Form::Json) {
        QJsonArray holds;
        for (const QString &container : containers)
            holds.append(QJsonObject{{QStringLiteral("container"), container},
                                     {QStringLiteral("video"),
                                      QJsonArray::fromStringList(takes(container, Kind::Video))},
                                     {QStringLiteral("audio"),
                                      QJsonArray::fromStringList(takes(container, Kind::Audio))}});
        // The video and audio lists at this level hold all labels of their kind, while those
        // inside containers hold only what takes() finds.
        emitJson({{QStringLiteral("event"), QStringLiteral("choices")},
                  {QStringLiteral("containers"), holds},
                  {QStringLiteral("video"),
                   QJsonArray::fromStringList(ChoiceTable::labels(Kind::Video))},
                  {QStringLiteral("audio"),
                   QJsonArray::fromStringList(ChoiceTable::labels(Kind::Audio))},
                  {QStringLiteral("quality"), QJsonArray::fromStringList(qualityNames())},
                  {QStringLiteral("picture"), QJsonArray::fromStringList(pictureNames())},
                  {QStringLiteral("preset"), QJsonArray::fromStringList(StartingPoints::names())}});
        return;
    }
    auto listed = [](const QStringList &labels) {
        return labels.isEmpty() ? QStringLiteral("-") : labels.join(QStringLiteral(", "));
    };
    // Each line begins with the option's name and then one value it takes, so a single kind is
    // easy to pick out of the output.
    QString text;
    // Copying and leaving out go into every container; the encoders do not.
    for (const QString &container : containers)
        text +=
            QStringLiteral("container %1  video: %2  audio: %3\n")
                .arg(container, -6)
                .arg(listed(takes(container, Kind::Video)), listed(takes(container, Kind::Audio)));
    for (const QString &label : ChoiceTable::labels(Kind::Video))
        text += QStringLiteral("video %1\n").arg(label);
    for (const QString &label : ChoiceTable::labels(Kind::Audio))
        text += QStringLiteral("audio %1\n").arg(label);
    for (const QString &name : qualityNames())
        text += QStringLiteral("quality %1\n").arg(name);
    for (const QString &name : pictureNames())
        text += QStringLiteral("picture %1\n").arg(name);
    for (const StartingPoints::StartingPoint &point : StartingPoints::all()) {
        // Quality is lowered and a picture without a height is shown as "source", so a preset
        // reads in the words that the options themselves take.
        const FormChoices &c = point.choices;
        text +=
            QStringLiteral("preset %1  %2, video %3, audio %4, quality %5, picture %6\n")
                .arg(point.name, c.container, c.video, c.audio, c.quality.toLower(),
                     PictureSizes::height(c.picture) > 0 ? c.picture : QStringLiteral("source"));
    }
    write(text);
}
