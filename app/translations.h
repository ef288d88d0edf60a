#pragma once

#include <QString>
#include <QStringList>

namespace Translations {

// The program's translations compiled into it, by code: "de", "pt_BR", …
// English, the sources' language, is none of them.
QStringList available();

// The translation among those available for the first of the user's languages
// (most preferred first, as QLocale::uiLanguages() gives them) that is English
// or has one; empty for English, or when none of them has one.
QString choose(const QStringList &uiLanguages, const QStringList &available);

// Puts the program's translation with that code in place, with Qt's own for
// the dialogs' standard buttons and the file dialogs where they are installed;
// an empty code leaves everything in English, with English plural forms.
// Returns whether the program's own translation was found.
bool use(const QString &code);

// Uses what the desktop's languages ask for. Before the window is made.
QString useDesktopLanguages();

} // namespace Translations
