/*
 * Turns the program's arguments into one CliRequest, or into a usage error with its message.
 * parse() answers help, version and the list of choices early, since they need no source. The rest
 * goes through a chain of steps that share the parser and the request and end at the first one
 * that returns false. Their order matters: the preset fills in values, later steps overwrite those
 * that were given, and the codecs are held against the container last, when both are settled.
 */
#include "cliarguments.h"

#include "choicetable.h"
#include "codecsupport.h"
#include "mediadescription.h"
#include "parallelism.h"
#include "startingpoints.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

using Kind = ChoiceTable::Kind;

// The parser learns each name from these constants and the steps ask by the same ones, so the two
// cannot drift apart. Messages that quote an option, such as "--size-limit", spell it out and must
// be changed by hand.
const QString outputName = QStringLiteral("output");
const QString containerName = QStringLiteral("container");
const QString videoName = QStringLiteral("video");
const QString audioName = QStringLiteral("audio");
const QString qualityName = QStringLiteral("quality");
const QString pictureName = QStringLiteral("picture");
const QString sizeLimitName = QStringLiteral("size-limit");
const QString fromName = QStringLiteral("from");
const QString toName = QStringLiteral("to");
const QString presetName = QStringLiteral("preset");
const QString jobsName = QStringLiteral("jobs");
const QString overwriteName = QStringLiteral("overwrite");
const QString jsonName = QStringLiteral("json");
const QString listChoicesName = QStringLiteral("list-choices");
const QString describeName = QStringLiteral("describe");
const QString estimateName = QStringLiteral("estimate");
const QString quietName = QStringLiteral("quiet");
const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

// An option with a value name (PATH, EXT) takes a value; one without is a flag. Help and version
// are plain flags here, because parse() answers them through the request.
void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Converts media files with the same choices as the Ostrevan window."));
    parser.addOptions({
        {{QStringLiteral("o"), outputName},
         QStringLiteral("One source: the file to write (its extension is the container). "
                        "Several: the folder to write into. Default: beside each source."),
         QStringLiteral("PATH")},
        {containerName,
         QStringLiteral("The container when --output is a folder or absent (default .mkv)."),
         QStringLiteral("EXT")},
        {videoName,
         QStringLiteral("A video codec as the window names it (\"H.264\", \"Same as source\", "
                        "\"None\"). Default: Same as source."),
         QStringLiteral("LABEL")},
        {audioName, QStringLiteral("The same for audio."), QStringLiteral("LABEL")},
        {qualityName, QStringLiteral("high, standard (default) or small."),
         QStringLiteral("LEVEL")},
        {sizeLimitName,
         QStringLiteral("The most each file may weigh, in MB (\"25\", \"8.5\"): the video's "
                        "rate follows from it, in two passes where the encoder has them."),
         QStringLiteral("MB")},
        {pictureName,
         QStringLiteral("The frame the picture fits in: 2160p, 1440p, 1080p, 720p, 480p, 360p, "
                        "or source (default). Never enlarges."),
         QStringLiteral("SIZE")},
        {fromName,
         QStringLiteral("Start of the part to convert: h:mm:ss, m:ss or seconds. Default: the "
                        "start."),
         QStringLiteral("T")},
        {toName, QStringLiteral("End of the part to convert. Default: the end."),
         QStringLiteral("T")},
        {presetName,
         QStringLiteral("A starting point (\"Web and phones\", \"Music\", ...) that sets the "
                        "container, codecs, quality and picture; options given win."),
         QStringLiteral("NAME")},
        {{QStringLiteral("j"), jobsName},
         QStringLiteral("Files at once (default: what pays, as the window decides)."),
         QStringLiteral("N")},
        {overwriteName, QStringLiteral("Replace existing destinations (default: a free name).")},
        {jsonName, QStringLiteral("One JSON object a line on standard output, nothing else.")},
        {listChoicesName,
         QStringLiteral("Print the containers and codec labels, with what each container holds.")},
        {describeName,
         QStringLiteral("Print what each source holds and what each container would keep; "
                        "convert nothing.")},
        {estimateName,
         QStringLiteral("Print how large each converted file would be, with the other options' "
                        "choices; convert nothing.")},
        {{QStringLiteral("q"), quietName}, QStringLiteral("Print failures only.")},
        {{QStringLiteral("h"), helpName}, QStringLiteral("Print this help.")},
        {versionName, QStringLiteral("Print the version.")},
    });
    // This only feeds the help text. The parser does not insist on a source, so parse() tests for
    // an empty list itself.
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A media file, or a folder: its media files, "
                                                "searched below it."),
                                 QStringLiteral("SOURCE..."));
}

QString helpEpilogue()
{
    return QStringLiteral(
        "\nExit status: 0 when every file was converted, 1 when at least one failed,\n"
        "2 for a usage error, 130 when stopped by SIGINT or SIGTERM.\n");
}

// A container as given ("mp4", ".MP4") in the form of the list (".mp4").
QString containerOf(const QString &text)
{
    // " MP4" becomes ".mp4". An empty text stays empty instead of turning into a lone dot, which
    // matters for an output file without an extension.
    QString ext = text.trimmed().toLower();
    if (!ext.isEmpty() && !ext.startsWith(u'.'))
        ext.prepend(u'.');
    return ext;
}

// The label of the list that text names, in any letter case; empty if none.
QString labelOf(Kind kind, const QString &text)
{
    // What comes back is the list's own spelling, not the user's, so later code can compare labels
    // exactly.
    for (const QString &label : ChoiceTable::labels(kind)) {
        if (label.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return label;
    }
    return {};
}

} // namespace

CliRequest CliArguments::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    CliArguments reading(parser);
    // A reference into reading, which lives until this function ends; each return copies the
    // request out.
    CliRequest &request = reading.request;
    // Unlike process(), parse() hands a bad option back instead of ending the program, so the
    // error can travel in the request. It must come before the first isSet(). An unknown option
    // next to --help is therefore a usage error, not help.
    if (!parser.parse(arguments)) {
        reading.fail(parser.errorText());
        return request;
    }
    if (parser.isSet(helpName)) {
        request.action = CliRequest::Action::Help;
        request.helpText = parser.helpText() + helpEpilogue();
        return request;
    }
    if (parser.isSet(versionName)) {
        request.action = CliRequest::Action::Version;
        return request;
    }
    // Read before the steps, so that a usage error they find still carries the output form that
    // was asked for. An error from the parser itself returns earlier, with all three still false.
    request.json = parser.isSet(jsonName);
    request.quiet = parser.isSet(quietName);
    request.overwrite = parser.isSet(overwriteName);
    if (parser.isSet(listChoicesName)) {
        request.action = CliRequest::Action::ListChoices;
        return request;
    }
    // With both given, describing wins. The reading goes on in either case, so the remaining
    // options are checked for these actions too.
    if (parser.isSet(describeName))
        request.action = CliRequest::Action::Describe;
    else if (parser.isSet(estimateName))
        request.action = CliRequest::Action::Estimate;
    // Must be filled before the steps run: readOutput() decides between a file and a folder by the
    // number of sources.
    request.sources = parser.positionalArguments();
    if (request.sources.isEmpty()) {
        reading.fail(QStringLiteral("No source given."));
        return request;
    }
    // Each step reads its options; the first fault ends the reading.
    reading.readPreset() && reading.readOutput() && reading.readCodecs() && reading.readChoices() &&
        reading.readJobs() && reading.checkFit();
    // The chain's result is not needed here. A step that failed has already put UsageError and its
    // message into the request, whose other fields may then be half filled.
    return request;
}

// Returns false so that a step can end with "return fail(...)", which also breaks the && chain in
// parse(). The action set earlier, such as Describe, is overwritten.
bool CliArguments::fail(const QString &error)
{
    request.action = CliRequest::Action::UsageError;
    request.error = error;
    return false;
}

// A starting point sets what the options after it do not.
bool CliArguments::readPreset()
{
    if (!parser.isSet(presetName))
        return true;
    // Hyphens and underscores count as spaces, so a name can be typed without quotes:
    // "web-and-phones" is looked up as "web and phones". The error quotes the text as it was
    // given.
    QString name = parser.value(presetName).trimmed();
    name.replace(u'-', u' ').replace(u'_', u' ');
    const StartingPoints::StartingPoint *point = StartingPoints::find(name);
    if (!point)
        return fail(
            QStringLiteral("Unknown preset \"%1\". Known: %2.")
                .arg(parser.value(presetName), StartingPoints::names().join(QStringLiteral(", "))));
    // These replace the request's defaults. Later steps write over them only where their own
    // option is set, or where an output file's extension names the container. The size limit and
    // the part are left alone.
    request.container = point->choices.container;
    request.choices.videoLabel = point->choices.video;
    request.choices.audioLabel = point->choices.audio;
    request.choices.quality = point->choices.quality;
    request.choices.picture = point->choices.picture;
    return true;
}

bool CliArguments::readOutput()
{
    if (parser.isSet(containerName)) {
        request.container = containerOf(parser.value(containerName));
        if (!ChoiceTable::find(Kind::Container, request.container))
            return fail(QStringLiteral("Unknown container \"%1\". Known: %2.")
                            .arg(parser.value(containerName),
                                 ChoiceTable::labels(Kind::Container).join(QStringLiteral(", "))));
    }
    if (!parser.isSet(outputName))
        return true;
    const QString output = parser.value(outputName);
    // Both output fields being empty means "beside each source", so with several sources an empty
    // path would pass for no --output at all.
    if (output.isEmpty())
        return fail(QStringLiteral("--output needs a path."));
    const QFileInfo info(output);
    // One file named, and a name that is not a folder: the file to write.
    const bool oneFile = request.sources.size() == 1 && !QFileInfo(request.sources.first()).isDir();
    // A path that does not exist yet cannot be asked whether it is a folder, so a separator at its
    // end says so: "out/" is a folder even while it is missing.
    const bool folderNamed =
        info.isDir() || output.endsWith(u'/') || output.endsWith(QDir::separator());
    if (oneFile && !folderNamed) {
        // suffix() is what follows the last dot: "film.part.mp4" gives ".mp4", and "film" gives an
        // empty text.
        const QString ext = containerOf(info.suffix());
        if (!ChoiceTable::find(Kind::Container, ext))
            return fail(
                QStringLiteral("The extension of \"%1\" is not a container. Known: %2.")
                    .arg(output, ChoiceTable::labels(Kind::Container).join(QStringLiteral(", "))));
        // Only a container given by option can contradict the extension; one from a preset just
        // gives way to it. Both sides have been through containerOf(), so "MKV" agrees with
        // "film.mkv".
        if (parser.isSet(containerName) && ext != request.container)
            return fail(QStringLiteral("--container %1 differs from the extension of \"%2\".")
                            .arg(request.container, output));
        request.container = ext;
        request.outputFile = output;
        return true;
    }
    // Reached with several sources, with a folder as the source, or with a path named as a folder.
    // A path that does not exist passes; nothing is created here.
    if (info.exists() && !info.isDir())
        return fail(QStringLiteral("\"%1\" is a file; with several sources --output names the "
                                   "folder to write into.")
                        .arg(output));
    request.outputFolder = output;
    return true;
}

bool CliArguments::readCodecs()
{
    // Each row ties a list of labels to its option and to the field of the request it fills, so
    // both codecs share one loop. The option's name doubles as the word in the message: "Unknown
    // video codec".
    const struct
    {
        Kind kind;
        const QString &option;
        QString *label;
    } codecs[] = {{Kind::Video, videoName, &request.choices.videoLabel},
                  {Kind::Audio, audioName, &request.choices.audioLabel}};
    for (const auto &codec : codecs) {
        if (!parser.isSet(codec.option))
            continue;
        const QString text = parser.value(codec.option);
        const QString label = labelOf(codec.kind, text);
        if (label.isEmpty())
            return fail(QStringLiteral("Unknown %1 codec \"%2\". Known: %3.")
                            .arg(codec.option, text,
                                 ChoiceTable::labels(codec.kind).join(QStringLiteral(", "))));
        *codec.label = label;
    }
    // Tested after the loop, on the final labels, so a None from the preset together with one from
    // an option is caught as well as two given ones.
    const QString none = QStringLiteral("None");
    if (request.choices.videoLabel == none && request.choices.audioLabel == none)
        return fail(QStringLiteral("Video and audio cannot both be None."));
    return true;
}

bool CliArguments::readChoices()
{
    ChoiceInput &choices = request.choices;
    if (parser.isSet(qualityName)) {
        bool known = false;
        const ChoiceTable::Quality level =
            ChoiceTable::quality(parser.value(qualityName).trimmed().toLower(), &known);
        if (!known)
            return fail(QStringLiteral("Unknown quality \"%1\". Known: high, standard, small.")
                            .arg(parser.value(qualityName)));
        // The level that stands for a size limit needs a number, and the other levels contradict
        // one: "--quality high --size-limit 25" is refused, while "--size-limit 25" alone is
        // enough and sets the level below.
        if (level == ChoiceTable::Quality::SizeLimit && !parser.isSet(sizeLimitName))
            return fail(QStringLiteral("Give the size with --size-limit MB."));
        if (level != ChoiceTable::Quality::SizeLimit && parser.isSet(sizeLimitName))
            return fail(QStringLiteral("--size-limit sets the quality: leave out --quality."));
        // The labels are indexed by the enum's value, so their order must follow that of Quality.
        choices.quality = ChoiceTable::qualityLabels().at(int(level));
    }
    if (parser.isSet(sizeLimitName)) {
        // The byte count serves only as a test, negative for a text that is no size. The request
        // keeps the trimmed text.
        if (ChoiceCheck::limitBytes(parser.value(sizeLimitName)) < 0)
            return fail(QStringLiteral("--size-limit takes a size in MB, such as 25 or 8.5, not "
                                       "\"%1\".")
                            .arg(parser.value(sizeLimitName)));
        choices.quality = ChoiceTable::qualityLabels().at(int(ChoiceTable::Quality::SizeLimit));
        choices.sizeLimit = parser.value(sizeLimitName).trimmed();
    }
    if (parser.isSet(pictureName)) {
        const int height = PictureSizes::height(parser.value(pictureName).trimmed().toLower());
        if (height < 0) {
            // The list's first label is left out and "source" takes its place, the word this
            // option uses.
            QStringList known = PictureSizes::labels().mid(1);
            known << QStringLiteral("source");
            return fail(QStringLiteral("Unknown picture size \"%1\". Known: %2.")
                            .arg(parser.value(pictureName), known.join(QStringLiteral(", "))));
        }
        choices.picture = PictureSizes::label(height);
    }
    // An absent option gives an empty text. Both are set before the copy for the check is made, so
    // the check sees them.
    choices.from = parser.value(fromName);
    choices.to = parser.value(toName);
    // The window's words; what the sources' lengths decide is judged once
    // they are described. Only what was asked for counts: a preset's
    // quality simply goes unused with a codec that has none.
    ChoiceInput asked = choices;
    // Only the copy is reset. A preset's quality and picture stay in request.choices and are used
    // for the conversion; the check merely does not hold them against the user.
    if (!parser.isSet(qualityName) && !parser.isSet(sizeLimitName))
        asked.quality = ChoiceTable::qualityLabels().at(int(ChoiceTable::Quality::Standard));
    if (!parser.isSet(pictureName))
        asked.picture = PictureSizes::label(0);
    // The second check runs only if the first found nothing, so one message is reported. It can
    // use the container because readOutput() has already settled it.
    QString problem = ChoiceCheck::problem(asked, false, -1, true);
    // The codecs now; the sources' lengths once they are described.
    if (problem.isEmpty())
        problem = ChoiceCheck::limitProblem(asked, MediaDescription(), request.container);
    return problem.isEmpty() || fail(problem);
}

bool CliArguments::readJobs()
{
    if (!parser.isSet(jobsName))
        return true;
    bool ok = false;
    // ok turns false for anything but a whole number, so "2.5" and an empty text are refused. So
    // is 0, although it is the request's default: leaving the option out is how to ask for that.
    // The user's text is inserted last, so a "%1" inside it is not taken for a placeholder.
    const int jobs = parser.value(jobsName).toInt(&ok);
    if (!ok || jobs < 1 || jobs > Parallelism::maxRunsAtOnce)
        return fail(QStringLiteral("--jobs takes a number from 1 to %1, not \"%2\".")
                        .arg(Parallelism::maxRunsAtOnce)
                        .arg(parser.value(jobsName)));
    request.jobs = jobs;
    return true;
}

bool CliArguments::checkFit()
{
    // The container and the labels may each come from a default, the preset or an option, so only
    // the end result can be judged. Video is tested first, and the first misfit ends the check.
    for (const QString &label : {request.choices.videoLabel, request.choices.audioLabel}) {
        if (CodecSupport::fits(request.container, label))
            continue;
        // Gathered only for the message, by asking the same question of every container in the
        // list.
        QStringList takers;
        for (const QString &container : ChoiceTable::labels(Kind::Container)) {
            if (CodecSupport::fits(container, label))
                takers << container;
        }
        return fail(QStringLiteral("%1 cannot go into %2. Containers that take it: %3.")
                        .arg(label, request.container, takers.join(QStringLiteral(", "))));
    }
    return true;
}
