#pragma once

#include "batchmodel.h"

#include <QList>
#include <QString>

// The rows a list had not finished when the program ended, kept in the
// application's data folder so that the next start can go on with them.
namespace BatchStore {

struct List
{
    QString container;
    QString folder;
    QString videoCodec;
    QString audioCodec;
    QList<BatchModel::Row> rows; // source, state (waiting or failed) and cause
};

struct Loaded
{
    List list;
    // Set when a file could not be read and was put aside: what the user is told.
    QString note;
};

// "list.json" in QStandardPaths::AppDataLocation.
QString location();

// Written whole or not at all: a save that fails part-way (a full disk)
// leaves the list saved before as it was. A list without rows removes the
// file. On failure *error says why, as the system does.
bool save(const List &list, QString *error = nullptr);

// An absent file gives no rows and no note. A file that is damaged, from
// another program or from a newer version is renamed beside itself, never
// read in part, and the note says so.
Loaded load();

inline constexpr int formatVersion = 1;

} // namespace BatchStore
