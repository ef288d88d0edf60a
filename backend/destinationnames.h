#pragma once

#include <QSet>
#include <QString>

// Names for converted files that replace nothing: the source's base name
// with the container's extension, numbered " (1)", " (2)", ... while that
// name is a file on disk, the source itself or already given to another file.
namespace DestinationNames {

// A name with a printf frame number ("frame%03d.png") names a sequence of
// files, not one: it is never numbered.
bool isSequence(const QString &name);

// What a name is known by in a set of taken names (see key()).
using Taken = QSet<QString>;

// folder empty: beside the source. ext with its dot.
QString freeName(const QString &source, const QString &ext, const QString &folder = QString(),
                 const Taken &taken = Taken(), bool replaceFiles = false);

// Whether a name cannot be given: a file (or a link) of that name exists
// (unless files are to be replaced), it is the source itself, or it is one
// of the taken names.
bool isTaken(const QString &name, const QString &source, const Taken &taken,
             bool replaceFiles = false);

// The name itself while it can be given, else numbered as freeName() numbers.
QString numbered(const QString &name, const QString &source, const Taken &taken = Taken(),
                 bool replaceFiles = false);

// A name as this file system compares names: absolute, and without letter
// case where the file system ignores it.
QString key(const QString &name);

// Whether two names are one in this file system's spelling of names.
bool sameName(const QString &a, const QString &b);

} // namespace DestinationNames
