#pragma once

#include <QSettings>

// The settings file the window keeps ("Ostrevan/Ostrevan.ini" in the user's
// configuration folder), which the command line reads too.
namespace SettingsFile {

QSettings open();

// Rows of a list converted at once; 0 lets the codecs decide. A count
// written by hand may be anything; what is not a count means 0.
int runsAtOnce(const QSettings &settings);
int runsAtOnce();

inline constexpr char runsAtOnceKey[] = "list/runsAtOnce";

} // namespace SettingsFile
