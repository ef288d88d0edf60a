#include "toolarguments.h"

#include "choicetable.h"
#include "toolcontract.h"

#include <QFileInfo>

namespace ToolArguments {

QStringList build(const ConversionRequest &request)
{
    const StreamPlan plan = StreamMapping::plan(request.description, container(request.destination),
                                                request.videoLabel, request.audioLabel);
    QStringList args;
    args += input(request);
    args += maps(plan);
    args += codecs(request.videoLabel, request.audioLabel);
    args += overrides(plan);
    args += output(request.destination);
    return args;
}

QString container(const QString &destination)
{
    const QString suffix = QFileInfo(destination).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

QStringList input(const ConversionRequest &request)
{
    return {QString::fromLatin1(ToolContract::runCode), request.source};
}

QStringList maps(const StreamPlan &plan)
{
    return plan.maps;
}

QStringList codecs(const QString &videoLabel, const QString &audioLabel)
{
    return ChoiceTable::codec(ChoiceTable::Kind::Video, videoLabel).options +
           ChoiceTable::codec(ChoiceTable::Kind::Audio, audioLabel).options;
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
