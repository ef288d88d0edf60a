#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString resourceFolder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("ostrevan_");
// English holds only the plural forms of the texts with a count.
const QString english = QStringLiteral("en");

// Installed translators, removed again by the next use().
QList<QPointer<QTranslator>> installed;

bool install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed << translator;
    return true;
}

} // namespace

namespace Translations {

QStringList available()
{
    // Matched by hand: a name filter would compile a regular expression at start-up.
    QStringList codes;
    const QLatin1String suffix(".qm");
    for (const QString &file : QDir(resourceFolder).entryList(QDir::Files)) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix))
            continue;
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (code != english)
            codes << code;
    }
    return codes;
}

QString choose(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        // "C" and names Qt does not know say nothing about a language.
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        QString sameLanguage;
        for (const QString &code : available) {
            const QLocale have(code);
            // Simplified Chinese is no translation for a reader of Traditional.
            if (have.language() != wanted.language() || have.script() != wanted.script())
                continue;
            if (have.territory() == wanted.territory())
                return code;
            if (sameLanguage.isEmpty())
                sameLanguage = code;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return {};
}

bool use(const QString &code)
{
    for (const QPointer<QTranslator> &translator : std::as_const(installed)) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed.clear();
    if (code.isEmpty()) {
        // The sources' texts, with "1 file" and "6 files" told apart.
        install(prefix + english, resourceFolder);
        return true;
    }
    if (!install(prefix + code, resourceFolder))
        return false;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalog : {"qtbase_", "qtdeclarative_"})
        install(QLatin1String(catalog) + code, qtFolder);
    return true;
}

QString useDesktopLanguages()
{
    const QString code = choose(QLocale::system().uiLanguages(), available());
    use(code);
    return code;
}

} // namespace Translations
