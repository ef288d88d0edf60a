#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The form's choices that a starting point sets, as the window's lists name
// them (untranslated): container ".mp4", codecs "H.264", quality "Standard",
// picture "1080p".
struct FormChoices
{
    QString container;
    QString video;
    QString audio;
    QString quality;
    QString picture;

    bool operator==(const FormChoices &other) const
    {
        return container == other.container && video == other.video && audio == other.audio &&
               quality == other.quality && picture == other.picture;
    }
};

// Starting points: named sets of the form's choices, kept as data and applied
// by one function. A form that matches none is "Custom".
namespace StartingPoints {

struct StartingPoint
{
    QString name; // as the window shows it, untranslated
    FormChoices choices;
};

const QList<StartingPoint> &all();
// The names, in the order the window lists them ("Custom" is none of them).
QStringList names();
QString custom();

// The starting point by its name (in any letter case), or null.
const StartingPoint *find(const QString &name);
// The form after choosing a starting point; an unknown name leaves it as it is.
FormChoices apply(const QString &name, const FormChoices &form);
// The starting point the form is at, or "Custom".
QString matching(const FormChoices &form);

} // namespace StartingPoints
