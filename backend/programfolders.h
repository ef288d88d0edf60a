#pragma once

#include <QString>

// The program's own folders in the user's home (its settings, the kept list)
// carry one name, "Ostrevan", whichever program or file name started it.
namespace ProgramFolders {

QString name();

// Names the application "Ostrevan" for QStandardPaths and QSettings. Right
// after the application object is made, before anything reads or writes a
// folder of the program's own.
void useProgramName();

// The settings file: "Ostrevan/Ostrevan.ini" in the user's configuration folder.
QString settingsFile();

// Earlier versions kept their data in a folder named after the executable
// ("appOstrevan", or "ostrevan" through the launcher). What is there moves to
// the program's own data folder; a file of the same name already there is
// kept, and the old one stays where it was. False when something stayed behind.
bool moveOldData();

} // namespace ProgramFolders
