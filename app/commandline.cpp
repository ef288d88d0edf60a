#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace CommandLine {

QString sourceFile(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(
        QStringLiteral("file"), QCoreApplication::translate("CommandLine", "The file to convert."));
    // Unknown options are no reason to refuse the file beside them.
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || files.constFirst().isEmpty())
        return {};
    QString file = files.constFirst();
    // A desktop that hands over an address instead of a path.
    if (file.startsWith(QLatin1String("file:"))) {
        const QUrl url(file);
        if (url.isLocalFile())
            file = url.toLocalFile();
    }
    return QFileInfo(file).absoluteFilePath();
}

} // namespace CommandLine
