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
};

void tst_Translations::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    QTest::addRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::addRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::addRow("English") << QStringList{"en-US", "en"} << "";
    QTest::addRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::addRow("no language") << QStringList{"C"} << "";
    QTest::addRow("nothing") << QStringList{} << "";
    QTest::addRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
    QTest::addRow("Japanese only") << QStringList{"ja-JP"} << "";
    QTest::addRow("Spanish of Mexico") << QStringList{"es-MX"} << "es";
    QTest::addRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
    QTest::addRow("Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::addRow("Russian") << QStringList{"ru-RU"} << "ru";
    QTest::addRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::addRow("Simplified script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::addRow("Traditional script") << QStringList{"zh-Hant-TW", "zh-TW"} << "";
    QTest::addRow("Taiwan, then Italian") << QStringList{"zh-TW", "it-IT"} << "it";
}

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

    QTest::addRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "de";
    QTest::addRow("LANG=de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::addRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::addRow("LANG=pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::addRow("LANG=zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
    QTest::addRow("LANG=zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << "";
    QTest::addRow("LANG=C") << QStringList{"LANG=C"} << "";
    QTest::addRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::addRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"} << "ru";
    QTest::addRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=en_US.UTF-8"} << "it";
    QTest::addRow("LANGUAGE list, English first")
        << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "";
    QTest::addRow("LANGUAGE list, Spanish second")
        << QStringList{"LANGUAGE=nl:es", "LANG=en_US.UTF-8"} << "es";
}

void tst_Translations::fromDesktopEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (const QString &variable : std::as_const(variables))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--chosen")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
}

void tst_Translations::catalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(OSTREVAN_I18N_DIR));
    const QStringList names = folder.entryList({QStringLiteral("ostrevan_*.ts")}, QDir::Files);
    QCOMPARE(names.size(), Translations::available().size());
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
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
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
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QVERIFY2(type.isEmpty(), qPrintable(where + u' ' + type));
            // A text with a count has one form for each plural of the language.
            QString plain;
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
            if (forms.isEmpty())
                forms << plain;
            for (const QString &translation : std::as_const(forms)) {
                QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
                if (source.contains(QLatin1String("%n")))
                    QVERIFY2(translation.contains(QLatin1String("%n")), qPrintable(where));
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
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 30);
}

void tst_Translations::use()
{
    for (const QString &code : Translations::available()) {
        QVERIFY2(Translations::use(code), qPrintable(code));
        QVERIFY2(QCoreApplication::translate("Main", "Start") != QLatin1String("Start"),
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

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The child of fromDesktopEnvironment: says what the desktop's languages choose.
    if (argc > 1 && qstrcmp(argv[1], "--chosen") == 0) {
        QTextStream(stdout) << Translations::choose(QLocale::system().uiLanguages(),
                                                    Translations::available())
                            << Qt::endl;
        return 0;
    }
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
