#include "sourcesummary.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

struct CodecName
{
    const char *codec;
    const char *name;
};

// The window's labels first, then the names people know the others by.
const CodecName codecNames[] = {
    {"h264", "H.264"},
    {"hevc", "H.265"},
    {"mpeg2video", "MPEG-2"},
    {"mjpeg", "MJPEG"},
    {"prores", "ProRes"},
    {"aac", "AAC"},
    {"ac3", "AC-3"},
    {"flac", "FLAC"},
    {"pcm_mulaw", "G.711"},
    {"pcm_alaw", "G.711 A-law"},
    {"mpeg1video", "MPEG-1"},
    {"mpeg4", "MPEG-4"},
    {"msmpeg4v2", "MS MPEG-4"},
    {"msmpeg4v3", "MS MPEG-4"},
    {"vp8", "VP8"},
    {"vp9", "VP9"},
    {"av1", "AV1"},
    {"theora", "Theora"},
    {"vc1", "VC-1"},
    {"wmv1", "WMV"},
    {"wmv2", "WMV"},
    {"wmv3", "WMV"},
    {"ffv1", "FFV1"},
    {"png", "PNG"},
    {"rawvideo", "raw video"},
    {"mp3", "MP3"},
    {"mp2", "MP2"},
    {"eac3", "E-AC-3"},
    {"dts", "DTS"},
    {"truehd", "TrueHD"},
    {"opus", "Opus"},
    {"vorbis", "Vorbis"},
    {"alac", "ALAC"},
    {"wmav1", "WMA"},
    {"wmav2", "WMA"},
    {"wmapro", "WMA Pro"},
    {"amr_nb", "AMR"},
    {"amr_wb", "AMR-WB"},
    {"cook", "RealAudio"},
    {"subrip", "SRT"},
    {"ass", "ASS"},
    {"ssa", "SSA"},
    {"mov_text", "MP4 text"},
    {"webvtt", "WebVTT"},
    {"dvd_subtitle", "DVD picture"},
    {"dvb_subtitle", "DVB picture"},
    {"hdmv_pgs_subtitle", "Blu-ray picture"},
    {"dvb_teletext", "Teletext"},
    {"eia_608", "closed captions"},
};

// The languages films are most often dubbed or subtitled in, for translators:
// a translation names them in its own language (Qt's English names).
[[maybe_unused]] const char *const languageNames[] = {
    QT_TRANSLATE_NOOP("LanguageNames", "English"),
    QT_TRANSLATE_NOOP("LanguageNames", "French"),
    QT_TRANSLATE_NOOP("LanguageNames", "German"),
    QT_TRANSLATE_NOOP("LanguageNames", "Spanish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Italian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Portuguese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Russian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Chinese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Japanese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Korean"),
    QT_TRANSLATE_NOOP("LanguageNames", "Arabic"),
    QT_TRANSLATE_NOOP("LanguageNames", "Hindi"),
    QT_TRANSLATE_NOOP("LanguageNames", "Dutch"),
    QT_TRANSLATE_NOOP("LanguageNames", "Swedish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Danish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Finnish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Polish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Czech"),
    QT_TRANSLATE_NOOP("LanguageNames", "Hungarian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Greek"),
    QT_TRANSLATE_NOOP("LanguageNames", "Turkish"),
    QT_TRANSLATE_NOOP("LanguageNames", "Hebrew"),
    QT_TRANSLATE_NOOP("LanguageNames", "Ukrainian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Romanian"),
    QT_TRANSLATE_NOOP("LanguageNames", "Catalan"),
    QT_TRANSLATE_NOOP("LanguageNames", "Thai"),
    QT_TRANSLATE_NOOP("LanguageNames", "Vietnamese"),
    QT_TRANSLATE_NOOP("LanguageNames", "Indonesian"),
};

QString rate(double fps)
{
    if (std::abs(fps - std::round(fps)) < 0.005)
        return QString::number(qint64(std::round(fps)));
    return QString::number(fps, 'f', 2);
}

QString named(const MediaStream &s)
{
    const QString codec = SourceSummary::codecName(s.codec);
    const QString language = SourceSummary::languageName(s.language);
    if (language.isEmpty())
        return codec;
    return SourceSummary::tr("%1 %2", "language, then codec").arg(language, codec);
}

} // namespace

QString SourceSummary::codecName(const QString &codec)
{
    if (codec.startsWith(u"pcm_") && codec != u"pcm_mulaw" && codec != u"pcm_alaw")
        return QStringLiteral("PCM");
    for (const CodecName &c : codecNames) {
        if (codec == QLatin1String(c.codec))
            return QString::fromLatin1(c.name);
    }
    if (codec.isEmpty() || codec == u"none")
        return tr("unknown");
    return codec.size() <= 5 ? codec.toUpper() : codec;
}

QString SourceSummary::languageName(const QString &code)
{
    const QString lower = code.trimmed().toLower();
    if (lower.isEmpty() || lower == u"und")
        return QString();
    // ISO 639-2 has both bibliographic ("fre", "ger") and terminology
    // ("fra", "deu") codes; some files carry two-letter ones ("fr").
    const QLocale::Language language =
        QLocale::codeToLanguage(lower, QLocale::ISO639Part1 | QLocale::ISO639Part2);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return code;
    // Qt names languages in English only; a translation of the window may
    // name the common ones in its own language.
    const QString english = QLocale::languageToString(language);
    return QCoreApplication::translate("LanguageNames", english.toUtf8().constData());
}

QString SourceSummary::duration(qint64 msecs)
{
    const qint64 seconds = (msecs + 500) / 1000;
    const QChar zero(u'0');
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
}

QString SourceSummary::text(const MediaDescription &d)
{
    if (!d.readable) {
        switch (d.problem) {
        case MediaDescription::Problem::Missing:
            return tr("This file does not exist.");
        case MediaDescription::Problem::NotMedia:
            return tr("Quillrun cannot read this file: it is not a video or audio file it knows.");
        case MediaDescription::Problem::NoAccess:
            return tr("This file may not be read (permission denied).");
        case MediaDescription::Problem::NoTool:
            return tr("Quillrun not found.");
        case MediaDescription::Problem::TimedOut:
            return tr("Quillrun took too long to read this file.");
        case MediaDescription::Problem::None:
        case MediaDescription::Problem::Unreadable:
            break;
        }
        return tr("Quillrun cannot read this file.");
    }

    QStringList parts;
    if (d.durationMsecs >= 0)
        parts << duration(d.durationMsecs);

    for (const MediaStream &v : d.videoStreams()) {
        QString text = codecName(v.codec);
        if (v.width > 0 && v.height > 0)
            text += tr(" %1×%2", "picture size").arg(v.width).arg(v.height);
        if (v.frameRate > 0)
            text += tr(" %1 fps").arg(rate(v.frameRate));
        parts << text;
    }

    const QList<MediaStream> audio = d.streamsOf(MediaStream::Kind::Audio);
    if (!audio.isEmpty()) {
        QStringList names;
        for (const MediaStream &a : audio)
            names << named(a);
        parts << tr("%n audio: %1", "number of audio tracks, then their list", int(audio.size()))
                     .arg(names.join(tr(", ")));
    }

    const QList<MediaStream> subtitles = d.streamsOf(MediaStream::Kind::Subtitle);
    if (!subtitles.isEmpty()) {
        QStringList names;
        for (const MediaStream &s : subtitles)
            names << named(s);
        parts << (subtitles.size() == 1 ? tr("1 subtitle: %1")
                                        : tr("%n subtitles: %1", nullptr, int(subtitles.size())))
                     .arg(names.join(tr(", ")));
    }

    if (!d.coverPictures().isEmpty())
        parts << tr("cover picture");
    if (d.chapters.size() == 1)
        parts << tr("1 chapter");
    else if (d.chapters.size() > 1)
        parts << tr("%n chapters", nullptr, int(d.chapters.size()));

    if (d.videoStreams().isEmpty() && audio.isEmpty())
        parts << tr("no video or audio");
    return parts.join(tr(" · ", "between the parts of a source's summary"));
}
