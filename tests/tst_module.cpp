#include "backend.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// What a document sees of the module OstrevanQml.
class tst_Module : public QObject
{
    Q_OBJECT

private slots:
    void createsTypes_data();
    void createsTypes();
};

void tst_Module::createsTypes_data()
{
    QTest::addColumn<QByteArray>("import");
    QTest::addColumn<QByteArray>("type");

    for (const QByteArray &import :
         {QByteArray("import OstrevanQml"), QByteArray("import OstrevanQml 1.0")}) {
        for (const char *type : {"BackEnd", "AlertDlg", "PromptDlg", "Main"})
            QTest::addRow("%s / %s", import.constData(), type) << import << QByteArray(type);
    }
}

void tst_Module::createsTypes()
{
    QFETCH(QByteArray, import);
    QFETCH(QByteArray, type);

    QQmlEngine engine;
    // The element comes from the registration; the documents are found through
    // the module's qmldir, which sits at the resource root's "OstrevanQml" folder.
    // Qt 6.4 does not search the resource root by default (6.5 does).
    if (type != "BackEnd")
        engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n" + import + "\n" + type + " {}\n",
                      QUrl("qrc:/snippet.qml"));
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->metaObject()->className() == QByteArray("BackEnd"), type == "BackEnd");
    if (type == "BackEnd")
        QCOMPARE(backEndInstance, qobject_cast<BackEnd *>(object.data()));
    backEndInstance = nullptr;
}

QTEST_MAIN(tst_Module)
#include "tst_module.moc"
