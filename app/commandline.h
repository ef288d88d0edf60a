#pragma once

#include <QString>
#include <QStringList>

namespace CommandLine {

// The file to open as the source, from the program's arguments (the program's
// name first, as QCoreApplication::arguments() gives them): the first one that
// is not an option, as an absolute path; a file address becomes its path.
// Empty when there is none.
QString sourceFile(const QStringList &arguments);

// Every file named, in order, each as sourceFile() gives the first.
QStringList files(const QStringList &arguments);

} // namespace CommandLine
