/*
 * Turns a list into JSON and back, with one file on disk between one run of the program and the
 * next. Saving builds the whole document in memory and puts it in place in a single step; loading
 * checks size, then syntax, then the header, then each row, and the first check that fails refuses
 * the whole file. A refused file is renamed, which frees its path for the next save. Writer and
 * reader share no state but the path, so the keys and state words used by one must match those of
 * the other.
 */
#include "batchstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace BatchStore {

namespace {

// Written by save and compared by parse: changing it makes lists saved earlier count as another
// program's.
const QLatin1String formatName("ostrevan-list");
// The whole list is read into memory; a file far larger is no list of ours.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Every state but Failed becomes "waiting", so a row that was converting or stopped starts over.
// parse accepts just these two words; a third one here would make it refuse the whole file.
QString stateName(BatchModel::State state)
{
    return state == BatchModel::Failed ? QStringLiteral("failed") : QStringLiteral("waiting");
}

// The reason a file cannot be taken, or empty when it was read into list.
QString parse(const QByteArray &bytes, List *list)
{
    // Empty bytes are a syntax error too, so a file of length zero ends here as damaged.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("damaged");
    const QJsonObject top = doc.object();
    if (top.value(QLatin1String("format")).toString() != formatName)
        return QStringLiteral("not a list of Ostrevan's");
    // toInt gives 0 for a fraction, so 1.5 is damaged just as 0 or "1" is; with formatVersion 1, a
    // 2 is well formed but newer.
    const QJsonValue version = top.value(QLatin1String("version"));
    if (!version.isDouble() || version.toInt() < 1)
        return QStringLiteral("damaged");
    if (version.toInt() > formatVersion)
        return QStringLiteral("written by a newer version");

    // An absent key leaves the field empty and passes; a present one of another type, null
    // included, fails. The field is assigned before the type is known, so a refused file can leave
    // the list partly filled.
    const auto text = [&](const char *key, QString *into) {
        const QJsonValue value = top.value(QLatin1String(key));
        if (value.isUndefined())
            return true;
        *into = value.toString();
        return value.isString();
    };
    if (!text("container", &list->container) || !text("folder", &list->folder) ||
        !text("videoCodec", &list->videoCodec) || !text("audioCodec", &list->audioCodec))
        return QStringLiteral("damaged");
    const QJsonValue rows = top.value(QLatin1String("rows"));
    if (!rows.isArray())
        return QStringLiteral("damaged");
    // One bad row refuses the file. An entry that is no object becomes an empty one and fails on
    // its missing source.
    for (const QJsonValue &value : rows.toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue source = entry.value(QLatin1String("source"));
        const QString state = entry.value(QLatin1String("state")).toString();
        if (!source.isString() || source.toString().isEmpty() ||
            (state != QLatin1String("waiting") && state != QLatin1String("failed")))
            return QStringLiteral("damaged");
        BatchModel::Row row;
        row.source = source.toString();
        row.state = state == QLatin1String("failed") ? BatchModel::Failed : BatchModel::Waiting;
        // Missing texts read as empty and refuse nothing. Fields not set here keep Row's defaults.
        row.cause = entry.value(QLatin1String("cause")).toString();
        row.words = entry.value(QLatin1String("words")).toString();
        list->rows.append(row);
    }
    return {};
}

// Renames the file out of the way; the note for the user.
QString setAside(const QString &path, const QString &reason)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = info.dir().filePath(QStringLiteral("list-%1.json").arg(stamp));
    // The stamp counts whole seconds, so a second file within one gets " (1)". exists() follows
    // links and is false for a dangling one, hence the separate test.
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = info.dir().filePath(QStringLiteral("list-%1 (%2).json").arg(stamp).arg(n));
    if (!QFile::rename(path, aside))
        return QCoreApplication::translate(
                   "BatchStore",
                   "The saved list (%1) could not be read: %2. It was left where it is.")
            .arg(QDir::toNativeSeparators(path), reason);
    return QCoreApplication::translate("BatchStore",
                                       "The saved list could not be read (%1). It was kept as %2.")
        .arg(reason, QDir::toNativeSeparators(aside));
}

} // namespace

// The folder follows from the application's names, which must be set before the first save or
// load.
QString location()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/list.json");
}

bool save(const List &list, QString *error)
{
    const QString path = location();
    // With nothing left to do, an old file would bring finished rows back at the next start. No
    // file at all counts as success.
    if (list.rows.isEmpty()) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }

    QJsonArray rows;
    for (const BatchModel::Row &row : list.rows) {
        QJsonObject entry{{QLatin1String("source"), row.source},
                          {QLatin1String("state"), stateName(row.state)}};
        if (row.state == BatchModel::Failed) {
            entry.insert(QLatin1String("cause"), row.cause);
            if (!row.words.isEmpty())
                entry.insert(QLatin1String("words"), row.words);
        }
        rows.append(entry);
    }
    const QJsonObject top{{QLatin1String("format"), formatName},
                          {QLatin1String("version"), formatVersion},
                          {QLatin1String("container"), list.container},
                          {QLatin1String("folder"), list.folder},
                          {QLatin1String("videoCodec"), list.videoCodec},
                          {QLatin1String("audioCodec"), list.audioCodec},
                          {QLatin1String("rows"), rows}};

    // A folder that cannot be made fails the open below, which says why.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(top).toJson();
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A write the disk cuts short is no error to QSaveFile, which would then
    // put the cut list in place of the whole one.
    if (file.write(bytes) != bytes.size()) {
        // Taken at once, since later calls may overwrite errno.
        const int cause = errno;
        if (error)
            *error =
                file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(cause);
        file.cancelWriting();
        return false;
    }
    // Until this succeeds the earlier list stays in place, so success is reported only after it.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

Loaded load()
{
    Loaded loaded;
    const QString path = location();
    QFile file(path);
    if (!file.exists())
        return loaded;
    // A file that cannot be opened is not renamed, as its content was never judged.
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.note = QCoreApplication::translate("BatchStore",
                                                  "The saved list (%1) could not be opened: %2.")
                          .arg(QDir::toNativeSeparators(path), file.errorString());
        return loaded;
    }
    if (file.size() > largestFile) {
        // Closed before the renaming, which Windows refuses for an open file.
        file.close();
        loaded.note = setAside(path, QStringLiteral("too large"));
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QString reason = parse(bytes, &loaded.list);
    if (!reason.isEmpty()) {
        // Drops the rows and choices parse had stored before it met the fault.
        loaded.list = List();
        loaded.note = setAside(path, reason);
    }
    return loaded;
}

} // namespace BatchStore
