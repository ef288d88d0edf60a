#include "mediafixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace MediaFixtures {

bool runFfmpeg(const QStringList &args, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                  QStringLiteral("error"), QStringLiteral("-y")} +
                                          args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

QStringList lavfi(const QString &graph)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph};
}

Probe probe(const QString &path)
{
    Probe result;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,codec_name:format=duration"), QStringLiteral("-of"),
             QStringLiteral("json"), path});
    if (!p.waitForFinished(300000)) {
        result.error = QStringLiteral("ffprobe did not finish");
        return result;
    }
    result.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
    result.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QJsonObject info = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue &stream : info.value(QLatin1String("streams")).toArray()) {
        result.streams.append({stream[QLatin1String("codec_type")].toString(),
                               stream[QLatin1String("codec_name")].toString()});
    }
    // A duration ffprobe cannot tell is absent or "N/A": both read as 0.
    result.duration =
        info.value(QLatin1String("format"))[QLatin1String("duration")].toString().toDouble();
    return result;
}

QStringList Probe::kinds() const
{
    QStringList list;
    for (const auto &stream : streams)
        list.append(stream.first);
    return list;
}

QStringList Probe::codecs() const
{
    QStringList list;
    for (const auto &stream : streams)
        list.append(stream.second);
    return list;
}

QMap<QString, QString> Probe::codecsByKind() const
{
    QMap<QString, QString> map;
    for (const auto &stream : streams)
        map.insert(stream.first, stream.second);
    return map;
}

} // namespace MediaFixtures
