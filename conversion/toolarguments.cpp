#include "toolarguments.h"

#include "choicetable.h"
#include "generatedtimestamps.h"
#include "toolcontract.h"

#include <QFileInfo>

namespace ToolArguments {

QStringList build(const ConversionRequest &request)
{
    const QString ext = container(request.destination);
    const StreamPlan plan =
        StreamMapping::plan(request.description, ext, request.videoLabel, request.audioLabel);
    const bool makeTimestamps = GeneratedTimestamps::needed(request.description);
    // Decoded from the start, the source is read up to the part's end.
    OutputChoices reading = request.choices;
    if (request.decodeFromStart)
        reading.fromMsecs = 0;
    QStringList args;
    args += input(request.source, reading, makeTimestamps);
    args += maps(plan, readInput(reading, makeTimestamps));
    args += codecs(request.videoLabel, request.audioLabel);
    args += quality(request.videoLabel, request.audioLabel, request.choices.quality);
    args += picture(request.videoLabel, request.choices.pictureHeight, plan);
    args += overrides(plan);
    args += outputStart(request);
    args += output(request.destination);
    return args;
}

QStringList outputStart(const ConversionRequest &request)
{
    if (!request.decodeFromStart || request.choices.fromMsecs <= 0)
        return {};
    // After the inputs: what comes before it is decoded and dropped.
    return {QStringLiteral("-ss"), PartTimes::forTool(request.choices.fromMsecs)};
}

QList<QStringList> limitedRuns(const ConversionRequest &request, qint64 bitsPerSecond,
                               const QString &passLog)
{
    const QStringList whole = build(request);
    // The output's name and "-y" close every list.
    const QStringList options = whole.mid(0, whole.size() - 2);
    const QStringList destination = whole.mid(whole.size() - 2);
    const int passes = ChoiceTable::codec(ChoiceTable::Kind::Video, request.videoLabel).limitPasses;
    if (passes < 2)
        return {options + rateControl(request.videoLabel, bitsPerSecond, 0, passLog) + destination};
    // The first pass needs the picture alone; its null output takes no file name.
    const QStringList measure =
        options + rateControl(request.videoLabel, bitsPerSecond, 1, passLog) +
        QStringList{QStringLiteral("-an"), QStringLiteral("-sn"),  QStringLiteral("-dn"),
                    QStringLiteral("-f"),  QStringLiteral("null"), QStringLiteral("-")};
    return {measure,
            options + rateControl(request.videoLabel, bitsPerSecond, 2, passLog) + destination};
}

namespace {

// x265's options are read as "key=value:key=value", with a backslash before
// a character that would otherwise end a key or a value: a path's drive
// letter, or a temporary folder with a colon in its name.
QString optionValue(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u':' || c == u'=' || c == u'\'')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

QStringList rateControl(const QString &videoLabel, qint64 bitsPerSecond, int pass,
                        const QString &passLog)
{
    const ChoiceTable::Choice &video = ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel);
    const QString rate = QString::number(bitsPerSecond);
    QStringList args{QStringLiteral("-b:v"), rate};
    if (pass == 0) {
        // SVT-AV1 takes a ceiling equal to the rate for constant rate, which
        // it allows only for low delay; an average is what a size needs.
        if (video.options.value(1) != u"libsvtav1")
            args << QStringLiteral("-maxrate") << QString::number(bitsPerSecond * 3 / 2)
                 << QStringLiteral("-bufsize") << QString::number(bitsPerSecond * 2);
        return args;
    }
    // x265 keeps its own statistics: ffmpeg's -pass does not reach it in 5.1.
    if (video.options.value(1) == u"libx265")
        return args << QStringLiteral("-x265-params")
                    << QStringLiteral("pass=%1:stats=%2").arg(pass).arg(optionValue(passLog));
    return args << QStringLiteral("-pass") << QString::number(pass)
                << QStringLiteral("-passlogfile") << passLog;
}

QString container(const QString &destination)
{
    const QString suffix = QFileInfo(destination).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix.toLower();
}

// The tool's first arguments are always the run code and the source, and an
// input option goes before its input. So a part, or timestamps made as the
// source is read, come from a second opening of the source with its options:
// a part seeks as it opens, fast, and exact with an encode (with a copy ffmpeg
// starts at the keyframe it seeks to, which the caller gives). The first
// opening is only looked at.
QStringList input(const QString &source, const OutputChoices &choices, bool makeTimestamps)
{
    QStringList args{QString::fromLatin1(ToolContract::runCode), source};
    if (readInput(choices, makeTimestamps) == 0)
        return args;
    if (makeTimestamps)
        args << QStringLiteral("-fflags") << QStringLiteral("+genpts");
    if (choices.fromMsecs > 0)
        args << QStringLiteral("-ss") << PartTimes::forTool(choices.fromMsecs);
    if (choices.toMsecs >= 0)
        args << QStringLiteral("-t") << PartTimes::forTool(choices.partMsecs(-1));
    args << QStringLiteral("-i") << source;
    return args;
}

int readInput(const OutputChoices &choices, bool makeTimestamps)
{
    return choices.hasPart() || makeTimestamps ? 1 : 0;
}

QStringList maps(const StreamPlan &plan, int fromInput)
{
    if (fromInput == 0)
        return plan.maps;
    // Without a plan the tool would pick from the first opening: one stream of each kind.
    if (plan.maps.isEmpty())
        return {QStringLiteral("-map"), QStringLiteral("%1:v:0?").arg(fromInput),
                QStringLiteral("-map"), QStringLiteral("%1:a:0?").arg(fromInput)};
    QStringList args = plan.maps;
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == u"-map" || args.at(i) == u"-map_metadata" ||
            args.at(i) == u"-map_chapters")
            args[i + 1] = QString::number(fromInput) + args.at(i + 1).mid(1);
    }
    return args;
}

QStringList codecs(const QString &videoLabel, const QString &audioLabel)
{
    return ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel).options +
           ChoiceTable::codec(ChoiceTable::Kind::Audio, audioLabel).options;
}

QStringList quality(const QString &videoLabel, const QString &audioLabel,
                    ChoiceTable::Quality level)
{
    return ChoiceTable::qualityOptions(ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel),
                                       level) +
           ChoiceTable::qualityOptions(ChoiceTable::codec(ChoiceTable::Kind::Audio, audioLabel),
                                       level);
}

QString fitFilter(int pictureHeight)
{
    const QString wide = QString::number(PictureSizes::frameWidth(pictureHeight));
    const QString narrow = QString::number(pictureHeight);
    // Quoted so that the commas stay inside the expressions.
    return QStringLiteral("scale=w='if(gte(iw,ih),min(iw,%1),min(iw,%2))'"
                          ":h='if(gte(iw,ih),min(ih,%2),min(ih,%1))'"
                          ":force_original_aspect_ratio=decrease:force_divisible_by=2")
        .arg(wide, narrow);
}

QString evenFilter()
{
    return QStringLiteral("crop=trunc(iw/2)*2:trunc(ih/2)*2");
}

// Only an encode can change the picture; a copy keeps it as it is.
QStringList picture(const QString &videoLabel, int pictureHeight, const StreamPlan &plan)
{
    const ChoiceTable::Choice &video = ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel);
    if (!video.encodes)
        return {};
    const bool gif = video.options.value(1) == u"gif";
    QStringList filters;
    if (gif)
        filters << QStringLiteral("fps=15");
    // The fit filter keeps the sides even by itself.
    if (pictureHeight > 0)
        filters << fitFilter(pictureHeight);
    else if (video.evenSides && plan.oddPicture)
        filters << evenFilter();
    // A palette made for the film, then used on it: GIF holds 256 colours.
    if (gif)
        filters << QStringLiteral("split[a][b];[a]palettegen[p];[b][p]paletteuse");
    if (filters.isEmpty())
        return {};
    if (plan.copiedPictures.isEmpty())
        return {QStringLiteral("-vf"), filters.join(u',')};
    // ffmpeg refuses a filter on a stream it copies: the cover goes untouched.
    QStringList args;
    for (int out = 0; out < plan.videoOutputs; ++out) {
        if (!plan.copiedPictures.contains(out))
            args << QStringLiteral("-filter:v:%1").arg(out) << filters.join(u',');
    }
    return args;
}

// A cover picture kept as it is while the video is encoded must win over the codec options.
QStringList overrides(const StreamPlan &plan)
{
    return plan.overrides;
}

QStringList output(const QString &destination)
{
    // ffmpeg would read a name such as "-out.mp4" as an option.
    QString name = destination;
    if (name.startsWith(u'-') && QFileInfo(name).isRelative())
        name.prepend(u"./");
    return {name, QStringLiteral("-y")};
}

} // namespace ToolArguments
