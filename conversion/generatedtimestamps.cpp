#include "generatedtimestamps.h"

namespace GeneratedTimestamps {

bool needed(const MediaDescription &source)
{
    if (!source.readable)
        return false;
    // The demuxer's first name: AVI and MPEG program streams (DVD, .mpg) leave
    // B-frames without one; raw streams are read by their codec's parser.
    static const QStringList untimed = {
        QStringLiteral("avi"),       QStringLiteral("mpeg"), QStringLiteral("h264"),
        QStringLiteral("hevc"),      QStringLiteral("m4v"),  QStringLiteral("mpegvideo"),
        QStringLiteral("cavsvideo"), QStringLiteral("vc1"),  QStringLiteral("obu"),
        QStringLiteral("h261"),      QStringLiteral("h263"), QStringLiteral("mjpeg"),
    };
    return untimed.contains(source.format.section(u',', 0, 0));
}

QStringList apply(const QStringList &args)
{
    if (args.size() < 2 || !args.contains(QStringLiteral("-map")))
        return args;
    QStringList result = args.mid(0, 2);
    result << QStringLiteral("-fflags") << QStringLiteral("+genpts") << QStringLiteral("-i")
           << args.at(1);
    for (qsizetype i = 2; i < args.size(); ++i) {
        QString arg = args.at(i);
        const QString &option = args.at(i - 1);
        if (option == u"-map" && arg.startsWith(u"0:"))
            arg.replace(0, 1, u'1');
        else if ((option == u"-map_metadata" || option == u"-map_chapters") && arg == u"0")
            arg = QStringLiteral("1");
        result << arg;
    }
    return result;
}

} // namespace GeneratedTimestamps
