#pragma once

// The shell loop that the list benchmarks race against: one ffmpeg after
// another with the arguments the job gives the tool (whose stand-in hands
// them to ffmpeg unchanged), and the sources it converts.

#include "mediadescription.h"
#include "videofileconverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Bench {

inline QString shellQuoted(const QString &arg)
{
    QString text = arg;
    text.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + text + u'\'';
}

// What the tool says of a source, read as the list reads it.
inline MediaDescription describeSource(const QString &tool, const QString &src)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, {QStringLiteral("-i"), src});
    if (!process.waitForFinished(60000))
        qFatal("the tool did not describe %s", qPrintable(src));
    DescriptionReader reader(QFileInfo(src).absoluteFilePath());
    reader.feed(QString::fromUtf8(process.readAll()));
    reader.finish();
    return reader.description();
}

// Writes the loop to scriptPath: each source into outFolder, named after it.
inline void writeLoopScript(const QString &tool, const QStringList &sources,
                            const QString &outFolder, const QString &container,
                            const QString &video, const QString &audio, const QString &scriptPath)
{
    QString script = QStringLiteral("set -e\n");
    for (const QString &src : sources) {
        const QString dst = outFolder + u'/' + QFileInfo(src).completeBaseName() + container;
        const QStringList args =
            VideoFileConverter::buildArguments(src, dst, video, audio, describeSource(tool, src));
        QStringList words{QStringLiteral("ffmpeg")};
        for (const QString &a : args)
            words << shellQuoted(a);
        script += words.join(u' ') + QStringLiteral(" </dev/null >/dev/null 2>&1\n");
    }
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(scriptPath));
}

// count sources made by ffmpeg from ffmpegArgs ("%F" becomes a frequency of
// its own for each), kept for later runs.
inline QStringList makeSources(const QString &folder, const QString &prefix, int count,
                               const QStringList &ffmpegArgs, const QString &ext)
{
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 1; i <= count; ++i) {
        const QString path = QStringLiteral("%1/%2%3%4")
                                 .arg(folder, prefix)
                                 .arg(i, 2, 10, QLatin1Char('0'))
                                 .arg(ext);
        files << path;
        if (QFileInfo::exists(path))
            continue;
        QStringList args{"-v", "error", "-y"};
        for (QString a : ffmpegArgs)
            args << a.replace(QStringLiteral("%F"), QString::number(220 + 20 * i));
        args << path;
        if (QProcess::execute(QStringLiteral("ffmpeg"), args) != 0)
            qFatal("could not make %s", qPrintable(path));
    }
    return files;
}

} // namespace Bench
