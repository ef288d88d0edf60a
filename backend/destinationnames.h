#pragma once

#include <QString>
#include <QStringList>

// Names for converted files that replace nothing: the source's base name
// with the container's extension, numbered " (1)", " (2)", ... while that
// name is a file on disk, the source itself or already given to another file.
namespace DestinationNames {

// A name with a printf frame number ("frame%03d.png") names a sequence of
// files, not one: it is never numbered.
bool isSequence(const QString &name);

// folder empty: beside the source. ext with its dot.
QString freeName(const QString &source, const QString &ext, const QString &folder = QString(),
                 const QStringList &taken = QStringList());

// Whether a name cannot be given: a file (or a link) of that name exists, it
// is the source itself, or it is one of the taken names.
bool isTaken(const QString &name, const QString &source, const QStringList &taken);

// Whether two names are one in this file system's spelling of names.
bool sameName(const QString &a, const QString &b);

} // namespace DestinationNames
