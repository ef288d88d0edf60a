#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

// What the program finds in its compiled-in resources: the icon and the QML module's files.
class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void iconDirectory();
    void iconImages_data();
    void iconImages();
    void moduleDescription();
    void documents_data();
    void documents();
};

static const char iconPath[] = ":/images/favicon.ico";

// Qt hands out ARGB32 even for a 24-bit entry with a 1-bit mask, so the bit depth stored for
// each entry is read from the file's own directory.
void tst_Resources::iconDirectory()
{
    QFile file(QString::fromLatin1(iconPath));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);

    quint16 reserved = 0, type = 0, count = 0;
    in >> reserved >> type >> count;
    QCOMPARE(reserved, quint16(0));
    QCOMPARE(type, quint16(1));
    QCOMPARE(count, quint16(3));

    const int sizes[] = {16, 32, 48};
    for (int size : sizes) {
        quint8 width = 0, height = 0, colours = 0, pad = 0;
        quint16 planes = 0, bitCount = 0;
        quint32 bytes = 0, offset = 0;
        in >> width >> height >> colours >> pad >> planes >> bitCount >> bytes >> offset;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(int(width), size);
        QCOMPARE(int(height), size);
        QCOMPARE(int(colours), 0);
        QCOMPARE(int(planes), 1);
        QCOMPARE(int(bitCount), 32);
        QVERIFY(offset + bytes <= quint64(file.size()));
    }
}

void tst_Resources::iconImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");

    QTest::addRow("16 px") << 0 << 16;
    QTest::addRow("32 px") << 1 << 32;
    QTest::addRow("48 px") << 2 << 48;
}

void tst_Resources::iconImages()
{
    QFETCH(int, index);
    QFETCH(int, size);

    QImageReader reader(QString::fromLatin1(iconPath));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 3);
    QVERIFY(reader.jumpToImage(index));

    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.depth(), 32);
    QVERIFY(image.hasAlphaChannel());

    // Smoothed edges need partial transparency, which a 1-bit mask cannot give.
    bool partlyTransparent = false;
    for (int y = 0; y < image.height() && !partlyTransparent; ++y) {
        for (int x = 0; x < image.width() && !partlyTransparent; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            partlyTransparent = alpha > 0 && alpha < 255;
        }
    }
    QVERIFY(partlyTransparent);
}

void tst_Resources::moduleDescription()
{
    QFile file(QStringLiteral(":/OstrevanQml/qmldir"));
    // Binary read on purpose: the CR LF line ends are part of what is checked.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QCOMPARE(file.readAll(), QByteArray("module OstrevanQml\r\n"
                                        "typeinfo appOstrevan.qmltypes\r\n"
                                        "prefer :/OstrevanQml/\r\n"
                                        "Main 1.0 Main.qml\r\n"
                                        "AlertDlg 1.0 AlertDlg.qml\r\n"
                                        "PromptDlg 1.0 PromptDlg.qml\r\n"
                                        "\r\n"));
}

void tst_Resources::documents_data()
{
    QTest::addColumn<QString>("name");

    QTest::addRow("Main") << QStringLiteral("Main.qml");
    QTest::addRow("AlertDlg") << QStringLiteral("AlertDlg.qml");
    QTest::addRow("PromptDlg") << QStringLiteral("PromptDlg.qml");
    QTest::addRow("OutputDlg") << QStringLiteral("OutputDlg.qml");
    QTest::addRow("OpenFileDlg") << QStringLiteral("OpenFileDlg.qml");
    QTest::addRow("SaveFileDlg") << QStringLiteral("SaveFileDlg.qml");
    QTest::addRow("FolderDlg") << QStringLiteral("FolderDlg.qml");
    QTest::addRow("ChoiceDlg") << QStringLiteral("ChoiceDlg.qml");
    QTest::addRow("FormRow") << QStringLiteral("parts/FormRow.qml");
    QTest::addRow("CodecNote") << QStringLiteral("parts/CodecNote.qml");
    QTest::addRow("ProgressStrip") << QStringLiteral("parts/ProgressStrip.qml");
    QTest::addRow("FileList") << QStringLiteral("parts/FileList.qml");
    QTest::addRow("AppFooter") << QStringLiteral("parts/AppFooter.qml");
    QTest::addRow("WindowDialogs") << QStringLiteral("parts/WindowDialogs.qml");
}

void tst_Resources::documents()
{
    QFETCH(QString, name);

    // The source text itself is carried, not only the ahead-of-time compiled form.
    QFile compiledIn(QStringLiteral(":/OstrevanQml/") + name);
    QVERIFY2(compiledIn.open(QIODevice::ReadOnly), qPrintable(compiledIn.errorString()));
    QFile source(QStringLiteral(OSTREVAN_QML_SOURCE_DIR "/") + name);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.errorString()));
    QCOMPARE(compiledIn.readAll(), source.readAll());
}

QTEST_GUILESS_MAIN(tst_Resources)
#include "tst_resources.moc"
