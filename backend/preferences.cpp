/*
 * Loads the window's remembered choices into d once, at construction, and answers reads from that
 * copy afterwards. A value from the file is checked for type or range, and one that fails leaves
 * the default. Each setter ignores an unchanged value, then updates d, writes that one key through
 * store() and signals last, so a handler already reads the new value.
 */
#include "preferences.h"

#include "settingsfile.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

QSettings openSettings()
{
    return SettingsFile::open();
}

// Only a folder that still exists is worth opening a dialog in.
QUrl existingFolder(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return {};
    const QUrl url(value.toString());
    // An empty URL is not local; without that test its empty path would make QDir look at the
    // current directory, which exists.
    if (!url.isLocalFile() || !QDir(url.toLocalFile()).exists())
        return {};
    return url;
}

// A damaged file can hold anything under a key; only plain text is taken.
QString text(const QVariant &value)
{
    // QSettings takes an unquoted comma in an INI value as a list separator, so quality=a,b
    // arrives as a QStringList and gives an empty string.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

Preferences::Preferences(QObject *parent) : QObject(parent)
{
    const QSettings settings = openSettings();
    // After an access or format error nothing is read and d keeps its initial values.
    if (settings.status() != QSettings::NoError)
        return;
    d.openFolder = existingFolder(settings.value("dialogs/openFolder"));
    d.saveFolder = existingFolder(settings.value("dialogs/saveFolder"));
    d.container = text(settings.value("choices/container"));
    d.videoCodec = text(settings.value("choices/videoCodec"));
    d.audioCodec = text(settings.value("choices/audioCodec"));
    d.quality = text(settings.value("choices/quality"));
    d.picture = text(settings.value("choices/picture"));
    d.sizeLimit = text(settings.value("choices/sizeLimit"));
    d.runsAtOnce = SettingsFile::runsAtOnce(settings);
    // A missing value gives QSize(), which is -1 by -1 and fails the test below, so listSize stays
    // empty.
    const QSize size = settings.value("window/listSize").toSize();
    // A size no screen has is a damaged file's.
    if (size.width() > 0 && size.height() > 0 && size.width() <= 16384 && size.height() <= 16384)
        d.listSize = size;
}

QString Preferences::location()
{
    return openSettings().fileName();
}

QString Preferences::fileName() const
{
    return location();
}

void Preferences::store(const char *key, const QVariant &value)
{
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

void Preferences::setOpenFolder(const QUrl &value)
{
    if (d.openFolder == value)
        return;
    d.openFolder = value;
    // Stored as text, since existingFolder() accepts only a string when reading it back.
    store("dialogs/openFolder", value.toString());
    emit openFolderChanged();
}

void Preferences::setSaveFolder(const QUrl &value)
{
    if (d.saveFolder == value)
        return;
    d.saveFolder = value;
    store("dialogs/saveFolder", value.toString());
    emit saveFolderChanged();
}

void Preferences::setContainer(const QString &value)
{
    if (d.container == value)
        return;
    d.container = value;
    store("choices/container", value);
    emit containerChanged();
}

void Preferences::setVideoCodec(const QString &value)
{
    if (d.videoCodec == value)
        return;
    d.videoCodec = value;
    store("choices/videoCodec", value);
    emit videoCodecChanged();
}

void Preferences::setAudioCodec(const QString &value)
{
    if (d.audioCodec == value)
        return;
    d.audioCodec = value;
    store("choices/audioCodec", value);
    emit audioCodecChanged();
}

void Preferences::setQuality(const QString &value)
{
    if (d.quality == value)
        return;
    d.quality = value;
    store("choices/quality", value);
    emit qualityChanged();
}

void Preferences::setPicture(const QString &value)
{
    if (d.picture == value)
        return;
    d.picture = value;
    store("choices/picture", value);
    emit pictureChanged();
}

void Preferences::setSizeLimit(const QString &value)
{
    if (d.sizeLimit == value)
        return;
    d.sizeLimit = value;
    store("choices/sizeLimit", value);
    emit sizeLimitChanged();
}

void Preferences::setRunsAtOnce(int value)
{
    // Clamped before the comparison: 100 becomes 64 and, if 64 is already held, causes neither a
    // write nor a signal.
    value = std::clamp(value, 0, 64);
    if (d.runsAtOnce == value)
        return;
    d.runsAtOnce = value;
    store(SettingsFile::runsAtOnceKey, value);
    emit runsAtOnceChanged();
}

void Preferences::setListSize(const QSize &value)
{
    // A width or height of 0 or less is refused, so the last usable size stays.
    if (d.listSize == value || value.isEmpty())
        return;
    d.listSize = value;
    store("window/listSize", value);
    emit listSizeChanged();
}
