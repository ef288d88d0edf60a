#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    return QFileInfo(file).absoluteFilePath();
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

QString sourceFile(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(
        QStringLiteral("file"), QCoreApplication::translate("CommandLine", "The file to convert."));
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || files.constFirst().isEmpty())
        return {};
    return absoluteFile(files.constFirst());
}

} // namespace CommandLine
