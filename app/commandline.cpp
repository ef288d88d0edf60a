#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace CommandLine {

namespace {

QString absoluteFile(QString file)
{
    // A desktop that hands over an address instead of a path.
    if (file.startsWith(QLatin1String("file:"))) {
        const QUrl url(file);
        if (url.isLocalFile())
            file = url.toLocalFile();
    }
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

QStringList files(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(
        QStringLiteral("file"), QCoreApplication::translate("CommandLine", "The file to convert."));
    // Unknown options are no reason to refuse the files beside them.
    parser.parse(arguments);
    QStringList result;
    for (const QString &file : parser.positionalArguments()) {
        if (!file.isEmpty())
            result << absoluteFile(file);
    }
    return result;
}

} // namespace CommandLine
