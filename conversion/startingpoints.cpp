#include "startingpoints.h"

#include "choicetable.h"

#include <QCoreApplication>

namespace StartingPoints {

namespace {

StartingPoint point(const char *name, const char *container, const char *video, const char *audio,
                    const char *quality, const char *picture)
{
    return {QString::fromUtf8(name),
            {QString::fromLatin1(container), QString::fromLatin1(video), QString::fromLatin1(audio),
             QString::fromLatin1(quality), QString::fromLatin1(picture)}};
}

// Two forms that ask the same of the tool: the quality counts only where an
// encoder has levels, the picture only where the video is encoded.
bool sameEffect(const FormChoices &a, const FormChoices &b)
{
    if (a.container != b.container || a.video != b.video || a.audio != b.audio)
        return false;
    const ChoiceTable::Choice &video = ChoiceTable::codec(ChoiceTable::Kind::Video, a.video);
    const ChoiceTable::Choice &audio = ChoiceTable::codec(ChoiceTable::Kind::Audio, a.audio);
    if ((!video.levels.isEmpty() || !audio.levels.isEmpty()) && a.quality != b.quality)
        return false;
    return !video.encodes || a.picture == b.picture;
}

} // namespace

const QList<StartingPoint> &all()
{
    static const QList<StartingPoint> points{
        point(QT_TRANSLATE_NOOP("StartingPoints", "Web and phones"), ".mp4", "H.264", "AAC",
              "Standard", "1080p"),
        point(QT_TRANSLATE_NOOP("StartingPoints", "Smaller"), ".mp4", "H.265", "AAC", "Small",
              "Same as source"),
        point(QT_TRANSLATE_NOOP("StartingPoints", "Keep everything"), ".mkv", "Same as source",
              "Same as source", "Standard", "Same as source"),
        point(QT_TRANSLATE_NOOP("StartingPoints", "Music"), ".mp3", "None", "MP3", "High",
              "Same as source"),
        point(QT_TRANSLATE_NOOP("StartingPoints", "Voice"), ".opus", "None", "Opus", "Small",
              "Same as source"),
        point(QT_TRANSLATE_NOOP("StartingPoints", "Animated picture"), ".gif", "GIF", "None",
              "Standard", "480p"),
    };
    return points;
}

QString custom()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("StartingPoints", "Custom"));
}

QStringList names()
{
    QStringList result;
    for (const StartingPoint &p : all())
        result << p.name;
    return result;
}

const StartingPoint *find(const QString &name)
{
    for (const StartingPoint &p : all()) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

FormChoices apply(const QString &name, const FormChoices &form)
{
    const StartingPoint *p = find(name);
    return p ? p->choices : form;
}

QString matching(const FormChoices &form)
{
    for (const StartingPoint &p : all()) {
        if (sameEffect(p.choices, form))
            return p.name;
    }
    return custom();
}

} // namespace StartingPoints
