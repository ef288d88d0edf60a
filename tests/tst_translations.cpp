/*
 * Checks the choice of a language, the catalogue files and the installed translations. The program
 * has two roles: started plainly it runs the tests, and with "--chosen" it prints the language
 * chosen for its environment and ends, which fromDesktopEnvironment uses by starting the program
 * again as a child. catalogue reads the .ts sources from a folder fixed when the test is built,
 * while use and plurals look texts up through Qt. Those two change the translation of the whole
 * process, so each sets the language it needs and goes back to English with an empty code.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Which translation the desktop's languages choose, that each one is complete
// and keeps what must not change, and that using one reaches Qt's own texts.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void fromDesktopEnvironment_data();
    void fromDesktopEnvironment();
    void catalogue_data();
    void catalogue();
    void use();
    void plurals_data();
    void plurals();
};

// An empty result means that the texts stay English. The list is read from the front, and the
// first language that can be served decides.
void tst_Translations::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    QTest::addRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::addRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::addRow("English") << QStringList{"en-US", "en"} << "";
    // English counts as served although it has no translation of its own, so the search ends there
    // and German is not reached.
    QTest::addRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::addRow("no language") << QStringList{"C"} << "";
    QTest::addRow("nothing") << QStringList{} << "";
    // Dutch has no translation and is passed over, so the next wish counts.
    QTest::addRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
    QTest::addRow("Japanese only") << QStringList{"ja-JP"} << "";
    QTest::addRow("Spanish of Mexico") << QStringList{"es-MX"} << "es";
    QTest::addRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
    // Portuguese of any country shown here takes the Brazilian text, but Chinese is not treated
    // so: the rows for Taiwan and the Traditional script must not get zh_CN.
    QTest::addRow("Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::addRow("Russian") << QStringList{"ru-RU"} << "ru";
    QTest::addRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::addRow("Simplified script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::addRow("Traditional script") << QStringList{"zh-Hant-TW", "zh-TW"} << "";
    // A Chinese that cannot be served is passed over like Dutch above, and does not end the
    // search.
    QTest::addRow("Taiwan, then Italian") << QStringList{"zh-TW", "it-IT"} << "it";
}

// The choice is made from the real list of translations, so adding one for Dutch or Japanese
// changes what the rows with those languages must expect.
void tst_Translations::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(Translations::choose(uiLanguages, Translations::available()), expected);
}

// The variables a desktop session sets, read by a fresh process, since the
// system locale is read once per process.
void tst_Translations::fromDesktopEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("expected");

    // LANGUAGE decides even where LANG names no language.
    QTest::addRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "de";
    QTest::addRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::addRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::addRow("LANG=pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::addRow("LANG=zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
    QTest::addRow("LANG=zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << "";
    QTest::addRow("LANG=C") << QStringList{"LANG=C"} << "";
    QTest::addRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << "";
    // LC_ALL and, in the next row, LC_MESSAGES go before LANG, which says English in both.
    QTest::addRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"} << "ru";
    QTest::addRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=en_US.UTF-8"} << "it";
    // LANGUAGE may hold several languages parted by colons. English comes first and ends the
    // search, although both German entries are there.
    QTest::addRow("LANGUAGE list, English first")
        << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "";
    QTest::addRow("LANGUAGE list, Spanish second")
        << QStringList{"LANGUAGE=nl:es", "LANG=en_US.UTF-8"} << "es";
}

void tst_Translations::fromDesktopEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);

    // The child keeps the rest of the environment, which it may need to start and find its
    // libraries. The four language variables are removed first, so that the settings of the
    // machine running the test cannot decide a row that leaves one of them out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    // Split at the first equals sign only: the name is before it, and everything after it is the
    // value.
    for (const QString &variable : std::as_const(variables))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Runs this same program in its other role; main answers "--chosen" before any test starts.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--chosen")});
    // Minutes, not seconds: a busy machine or a sanitizer build starts it slowly.
    QVERIFY(child.waitForFinished(300000));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
}

// One row for each catalogue file, so a failure names the language. The count is compared with the
// available translations, which catches a file added without being made available, and the
// reverse.
void tst_Translations::catalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(OSTREVAN_I18N_DIR));
    const QStringList names = folder.entryList({QStringLiteral("ostrevan_*.ts")}, QDir::Files);
    // English holds only plural forms, and is no translation.
    QCOMPARE(names.size(), Translations::available().size() + 1);
    QVERIFY(names.contains(QStringLiteral("ostrevan_en.ts")));
    for (const QString &name : names)
        QTest::addRow("%s", qPrintable(name)) << folder.filePath(name);
}

// Every text translated; placeholders, our names and the file dialogs'
// patterns as they are in English.
void tst_Translations::catalogue()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Finds numbered places such as %1. The count, %n, is no digit and is checked apart.
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // Takes the last parentheses only where they end the text: "Videos (*.mkv *.mp4)" gives
    // "(*.mkv *.mp4)".
    const QRegularExpression pattern(QStringLiteral("\\([^()]*\\)$"));
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString where = context + u' ' + source;
            // Qt's tools mark a translation as unfinished, vanished or obsolete in this attribute;
            // a finished one has none, so any value fails.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QVERIFY2(type.isEmpty(), qPrintable(where + u' ' + type));
            // A text with a count has one form for each plural of the language.
            QString plain;
            // Read token by token, because readElementText would report an error at the
            // numerusform elements inside. With such forms, plain holds just the space between
            // them and is not used.
            QStringList forms;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    plain += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
                    break;
            }
            // A text without a count is treated as a single form, so the checks below serve both
            // kinds.
            if (forms.isEmpty())
                forms << plain;
            for (const QString &translation : std::as_const(forms)) {
                QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
                // Asked of every form, so the number may not be left out even where a form stands
                // for one.
                if (source.contains(QLatin1String("%n")))
                    QVERIFY2(translation.contains(QLatin1String("%n")), qPrintable(where));
                // Sorted, because a language may put the places in another order, yet repeats
                // still count: "%2 of %1" matches "%1, %2", but "%1, %1" does not.
                auto sorted = [&](const QString &text) {
                    QStringList found;
                    for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
                        found << m.captured();
                    found.sort();
                    return found;
                };
                QCOMPARE(sorted(translation), sorted(source));
                for (const QLatin1String name :
                     {QLatin1String("Ostrevan"), QLatin1String("Quillrun")}) {
                    if (source.contains(name))
                        QVERIFY2(translation.contains(name), qPrintable(where));
                }
                // A file dialog reads its patterns from the parentheses at the end.
                const QRegularExpressionMatch patterns = pattern.match(source);
                if (patterns.hasMatch())
                    QVERIFY2(translation.endsWith(patterns.captured()), qPrintable(where));
            }
            ++messages;
        }
    }
    // A broken file also ends the loop, so only this tells a full reading from one that stopped
    // early.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file with few or no messages would pass all the checks above without testing much. The
    // English file holds fewer texts, so its bound is lower.
    QVERIFY(messages > (path.endsWith(QLatin1String("_en.ts")) ? 5 : 30));
}

// Each language is put in place over the one before, and must change texts of the program as well
// as one of Qt's own. At the end an empty code has to bring English back for both, and a code
// without a translation has to be refused.
void tst_Translations::use()
{
    for (const QString &code : Translations::available()) {
        QVERIFY2(Translations::use(code), qPrintable(code));
        QVERIFY2(QCoreApplication::translate("RunButtons", "Start") != QLatin1String("Start"),
                 qPrintable(code));
        QVERIFY2(QCoreApplication::translate("RunStatus", "%1 · %2 left") !=
                     QLatin1String("%1 · %2 left"),
                 qPrintable(code));
        // Qt's own catalogue, where Debian's qt6-translations-l10n put it:
        // the dialogs' standard buttons.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"),
                 qPrintable(code));
    }
    QVERIFY(Translations::use(QString()));
    QCOMPARE(QCoreApplication::translate("Main", "Start"), QStringLiteral("Start"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    QVERIFY(!Translations::use(QStringLiteral("xx")));
}

// Both sentences are given for each count, because more than the noun can change with it: in
// Russian the verb differs too between 1 and 3.
void tst_Translations::plurals_data()
{
    QTest::addColumn<QString>("code"); // "" is English
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("kept");

    // English needs its own catalogue for this: the text in the code says "file(s)", and only the
    // plural forms turn it into "file" or "files". Zero takes the plural.
    QTest::addRow("English, 0") << "" << 0 << "The last session left 0 files not converted."
                                << "0 files not converted yet will be offered at the next start.";
    QTest::addRow("English, 1") << "" << 1 << "The last session left 1 file not converted."
                                << "1 file not converted yet will be offered at the next start.";
    QTest::addRow("English, 6") << "" << 6 << "The last session left 6 files not converted."
                                << "6 files not converted yet will be offered at the next start.";
    // Russian's three forms: 1 and 21, 2 to 4, and the rest.
    QTest::addRow("Russian, 0")
        << "ru" << 0 << "После прошлого сеанса осталось 0 непреобразованных файлов."
        << "0 ещё не преобразованных файлов будут предложены при следующем запуске.";
    QTest::addRow("Russian, 1")
        << "ru" << 1 << "После прошлого сеанса остался 1 непреобразованный файл."
        << "1 ещё не преобразованный файл будет предложен при следующем запуске.";
    QTest::addRow("Russian, 3")
        << "ru" << 3 << "После прошлого сеанса осталось 3 непреобразованных файла."
        << "3 ещё не преобразованных файла будут предложены при следующем запуске.";
    QTest::addRow("Russian, 6")
        << "ru" << 6 << "После прошлого сеанса осталось 6 непреобразованных файлов."
        << "6 ещё не преобразованных файлов будут предложены при следующем запуске.";
    // 21 takes the form of 1, so choosing by "one or more" would be wrong here.
    QTest::addRow("Russian, 21")
        << "ru" << 21 << "После прошлого сеанса остался 21 непреобразованный файл."
        << "21 ещё не преобразованный файл будет предложен при следующем запуске.";
    // French counts 0 as one; Chinese has one form.
    QTest::addRow("French, 0")
        << "fr" << 0 << "La dernière session a laissé 0 fichier non converti."
        << "0 fichier pas encore converti sera proposé au prochain démarrage.";
    QTest::addRow("Chinese, 6") << "zh_CN" << 6 << "上次会话留下 6 个尚未转换的文件。"
                                << "6 个尚未转换的文件将在下次启动时询问是否继续。";
}

// Texts with a count take the form the language gives the number.
void tst_Translations::plurals()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, offered);
    QFETCH(QString, kept);

    QVERIFY(Translations::use(code));
    // The context and the text are the key of the lookup, so they must match the catalogue letter
    // by letter; otherwise the English text comes back with only its number filled in. The count
    // both selects the form and replaces %n.
    QCOMPARE(QCoreApplication::translate(
                 "WindowDialogs", "The last session left %n file(s) not converted.", "", count),
             offered);
    QCOMPARE(QCoreApplication::translate(
                 "WindowDialogs", "%n file(s) not converted yet will be offered at the next start.",
                 "", count),
             kept);
    QVERIFY(Translations::use(QString()));
}

// Written out in place of Qt's macro, because "--chosen" has to be handled before qExec reads the
// arguments; it does not know that one.
int main(int argc, char *argv[])
{
    // Needed by both roles and made first: applicationFilePath and the installing of translations
    // rely on it.
    QCoreApplication app(argc, argv);
    // The child of fromDesktopEnvironment: says what the desktop's languages choose.
    if (argc > 1 && qstrcmp(argv[1], "--chosen") == 0) {
        // The parent compares all that is printed here, so nothing else may go to standard output
        // in this role.
        QTextStream(stdout) << Translations::choose(QLocale::system().uiLanguages(),
                                                    Translations::available())
                            << Qt::endl;
        return 0;
    }
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
