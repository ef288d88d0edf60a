#include "programfolders.h"

#include "outputfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// What earlier versions were called by: the executable, and its launcher.
const char *const oldNames[] = {"appOstrevan", "ostrevan"};

// Moves what old holds into folder, entry by entry, replacing nothing.
bool moveEntries(const QString &old, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    bool all = true;
    const QFileInfoList entries = QDir(old).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString there = QDir(folder).filePath(entry.fileName());
        const QFileInfo target(there);
        if (target.exists() || target.isSymLink()) {
            all = false;
            continue;
        }
        // A file's rename never replaces; a folder's is checked just above.
        const bool moved = entry.isDir() && !entry.isSymLink()
                               ? QDir().rename(entry.filePath(), there)
                               : QFile::rename(entry.filePath(), there);
        if (!moved) {
            qWarning().noquote() << "Could not move" << entry.filePath() << "to" << there;
            all = false;
        }
    }
    // Only an emptied folder goes.
    QDir().rmdir(old);
    return all;
}

} // namespace

namespace ProgramFolders {

QString name()
{
    return QStringLiteral("Ostrevan");
}

void useProgramName()
{
    // No organisation: it would nest every folder one level deeper
    // ("Ostrevan/Ostrevan").
    QCoreApplication::setApplicationName(name());
}

QString settingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name(), name()).fileName();
}

bool moveOldData()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return true;
    const QDir parent = QFileInfo(folder).dir();
    bool all = true;
    for (const char *oldName : oldNames) {
        const QString old = parent.filePath(QLatin1String(oldName));
        const QFileInfo info(old);
        // Where names differ only in case, the old folder may be the new one.
        if (!info.isDir() || info.isSymLink() || OutputFile::sameFile(old, folder))
            continue;
        const QFileInfo target(folder);
        if (!target.exists() && !target.isSymLink() && QDir().rename(old, folder))
            continue;
        if (!moveEntries(old, folder))
            all = false;
    }
    return all;
}

} // namespace ProgramFolders
