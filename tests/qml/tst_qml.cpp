#include <QDir>
#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// Gives the Qt Quick tests a folder holding a source and an existing
// destination, so that Start's existence checks see real files.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!fixtures.isValid())
            qFatal("cannot create the fixture folder");
        for (const QString &name : {QStringLiteral("source.mkv"), QStringLiteral("existing.mp4")}) {
            QFile file(fixtures.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot create %s", qPrintable(file.fileName()));
            file.write("not really a video\n");
        }
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureDir"),
                                                  QDir::fromNativeSeparators(fixtures.path()));
    }

private:
    QTemporaryDir fixtures;
};

QUICK_TEST_MAIN_WITH_SETUP(ostrevan_qml, Setup)

#include "tst_qml.moc"
