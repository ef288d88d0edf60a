#pragma once

#include <QString>
#include <QStringList>

namespace CommandLine {

// Every file or folder named in the program's arguments (the program's name
// first, as QCoreApplication::arguments() gives them), in order, as absolute
// paths; a file address becomes its path.
QStringList files(const QStringList &arguments);

} // namespace CommandLine
