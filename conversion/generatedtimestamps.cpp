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

} // namespace GeneratedTimestamps
