/*
 * Opens the program's INI file and reads the run count from it defensively.
 */
#include "settingsfile.h"

#include "parallelism.h"
#include "programfolders.h"

#include <algorithm>

namespace SettingsFile {

QSettings open()
{
    return QSettings(ProgramFolders::settingsFile(), QSettings::IniFormat);
}

int runsAtOnce(const QSettings &settings)
{
    bool ok = false;
    const int n = settings.value(QLatin1String(runsAtOnceKey)).toString().toInt(&ok);
    // A missing key, "abc" or "-2" gives 0; a count above the maximum is cut to it.
    return ok && n > 0 ? std::min(n, Parallelism::maxRunsAtOnce) : 0;
}

int runsAtOnce()
{
    const QSettings settings = open();
    return settings.status() == QSettings::NoError ? runsAtOnce(settings) : 0;
}

} // namespace SettingsFile
