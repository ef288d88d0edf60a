/*
 * Checks BatchStore against a real file on disk: a list saved and read back, an empty list, a save
 * that runs out of room, and files that load() refuses and moves aside. Each test begins and ends
 * with the store's folder removed, so the names left in it can be compared exactly. initTestCase()
 * has to redirect the standard paths first, because init() and cleanup() delete that folder with
 * all it holds.
 */
#include "batchstore.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

class tst_BatchStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip();
    void emptyListRemovesTheFile();
    void failedSaveKeepsTheListBefore();
    void absentFile();
    void setAside_data();
    void setAside();
    void setAsideTwice();

private:
    QString folder() const { return QFileInfo(BatchStore::location()).path(); }
    // Plain files sorted by name, without subfolders or hidden ones. Comparing the whole listing
    // catches a leftover that a look at list.json alone would miss.
    QStringList filesThere() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

void tst_BatchStore::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrevan"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_batchstore"));
    // Moves the writable standard paths into a tree of their own. Without it, init() would delete
    // the folder of the user's real list.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_BatchStore::init()
{
    // Runs before each test function and each data row, and so also clears what an interrupted run
    // left behind.
    QDir(folder()).removeRecursively();
}

void tst_BatchStore::cleanup()
{
    QDir(folder()).removeRecursively();
}

void tst_BatchStore::roundTrip()
{
    QVERIFY(BatchStore::location().contains(QStringLiteral("qttest")));
    BatchStore::List list;
    list.container = QStringLiteral(".flac");
    list.folder = QStringLiteral("/music/out");
    list.videoCodec = QStringLiteral("None");
    list.audioCodec = QStringLiteral("FLAC");
    // The accented letter needs the right encoding, the double quotes need escaping in the JSON.
    for (const char *name : {"/music/été 01.wav", "/music/\"quoted\".wav", "/music/bad.wav"}) {
        BatchModel::Row row;
        row.source = QString::fromUtf8(name);
        list.rows.append(row);
    }
    // The other two rows keep the state a new Row has, which is counted as Waiting further down.
    list.rows[2].state = BatchModel::Failed;
    list.rows[2].cause = QStringLiteral("Invalid data found when processing input");
    list.rows[2].words = QStringLiteral("Plain words.\nInvalid data found when processing input");

    QString error;
    QVERIFY2(BatchStore::save(list, &error), qPrintable(error));
    QCOMPARE(filesThere(), QStringList{"list.json"});

    const BatchStore::Loaded loaded = BatchStore::load();
    QCOMPARE(loaded.note, QString());
    QCOMPARE(loaded.list.container, list.container);
    QCOMPARE(loaded.list.folder, list.folder);
    QCOMPARE(loaded.list.videoCodec, list.videoCodec);
    QCOMPARE(loaded.list.audioCodec, list.audioCodec);
    // Checked before the loop: a failed QCOMPARE returns from the function, so at(i) cannot go
    // past the end.
    QCOMPARE(loaded.list.rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(loaded.list.rows.at(i).source, list.rows.at(i).source);
        QCOMPARE(loaded.list.rows.at(i).state, list.rows.at(i).state);
        QCOMPARE(loaded.list.rows.at(i).cause, list.rows.at(i).cause);
        QCOMPARE(loaded.list.rows.at(i).words, list.rows.at(i).words);
    }

    // Through the model: what was unfinished comes back as it was.
    BatchModel model;
    model.restore(loaded.list.rows);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.countOf(BatchModel::Waiting), 2);
    QCOMPARE(model.countOf(BatchModel::Failed), 1);
    // The failed row says why in the words it had.
    QCOMPARE(model.data(model.index(2), BatchModel::DetailRole).toString(), list.rows[2].words);
}

// A list with no rows is stored as no file at all: save() deletes the one there and reports
// success.
void tst_BatchStore::emptyListRemovesTheFile()
{
    BatchStore::List list;
    BatchModel::Row row;
    row.source = QStringLiteral("/a.mkv");
    list.rows.append(row);
    QVERIFY(BatchStore::save(list));
    QVERIFY(QFile::exists(BatchStore::location()));
    QVERIFY(BatchStore::save(BatchStore::List()));
    QVERIFY(!QFile::exists(BatchStore::location()));
    QVERIFY(BatchStore::save(BatchStore::List())); // nothing to remove
}

// A save that fails part-way, as on a full disk, says why and leaves the list
// saved before whole, with nothing beside it.
void tst_BatchStore::failedSaveKeepsTheListBefore()
{
    BatchStore::List before;
    BatchModel::Row row;
    row.source = QStringLiteral("/films/a.mkv");
    before.rows.append(row);
    QVERIFY(BatchStore::save(before));
    QFile file(BatchStore::location());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    BatchStore::List longer = before;
    // Each path has at least 44 characters, so 200 rows add more than 8800 bytes, far beyond the
    // 64 spare bytes granted below.
    for (int i = 0; i < 200; ++i) {
        row.source = QStringLiteral("/films/a clip with a long name, number %1.mkv").arg(i);
        longer.rows.append(row);
    }
    QString error;
    {
        // Room for the list before, not for the new one.
        FileSizeLimit full(saved.size() + 64);
        // With no limit in force the save would succeed and the next check would blame the store.
        // The limit object lives in this block only, so it is gone before the file is read back.
        QVERIFY(full.isSet());
        QVERIFY(!BatchStore::save(longer, &error));
    }
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    file.close();
    QCOMPARE(filesThere(), QStringList{"list.json"});
    QCOMPARE(BatchStore::load().list.rows.size(), 1);
}

// init() has removed even the folder. A missing file gives an empty list and no note, unlike a
// refused one.
void tst_BatchStore::absentFile()
{
    const BatchStore::Loaded loaded = BatchStore::load();
    QVERIFY(loaded.list.rows.isEmpty());
    QCOMPARE(loaded.note, QString());
}

// Each row pairs a file's content with a phrase the note must contain. Three cases are told apart:
// damage, another format, and a version number that is too high.
void tst_BatchStore::setAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray good = R"({"format": "ostrevan-list", "version": 1, "rows": [)"
                            R"({"source": "/a.mkv", "state": "waiting"}]})";
    // The good text has 93 bytes, so 46 are kept and it breaks off inside the key "rows".
    QTest::addRow("cut short") << good.left(good.size() / 2) << "damaged";
    QTest::addRow("empty") << QByteArray() << "damaged";
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    QTest::addRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << "damaged";
    QTest::addRow("an array") << QByteArray("[1, 2]") << "damaged";
    QTest::addRow("another program's")
        << QByteArray(R"({"format": "something-else", "version": 1, "rows": []})")
        << "not a list of Ostrevan's";
    QTest::addRow("no format") << QByteArray(R"({"rows": []})") << "not a list of Ostrevan's";
    QTest::addRow("newer version")
        << QByteArray(R"({"format": "ostrevan-list", "version": 99, "rows": []})")
        << "written by a newer version";
    QTest::addRow("version as text")
        << QByteArray(R"({"format": "ostrevan-list", "version": "1", "rows": []})") << "damaged";
    QTest::addRow("rows not a list")
        << QByteArray(R"({"format": "ostrevan-list", "version": 1, "rows": {}})") << "damaged";
    QTest::addRow("row without source")
        << QByteArray(
               R"({"format": "ostrevan-list", "version": 1, "rows": [{"state": "waiting"}]})")
        << "damaged";
    // One row that cannot be read refuses the whole file; it is not skipped or taken as waiting.
    QTest::addRow("unknown state")
        << QByteArray(R"({"format": "ostrevan-list", "version": 1, "rows": [)"
                      R"({"source": "/a.mkv", "state": "done"}]})")
        << "damaged";
    QTest::addRow("container not text")
        << QByteArray(R"({"format": "ostrevan-list", "version": 1, "container": 4, "rows": []})")
        << "damaged";
}

void tst_BatchStore::setAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    // init() removed the folder, and QFile does not create missing folders when it opens a file.
    QDir().mkpath(folder());
    QFile file(BatchStore::location());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const BatchStore::Loaded loaded = BatchStore::load();
    QVERIFY(loaded.list.rows.isEmpty());
    QVERIFY2(loaded.note.contains(reason), qPrintable(loaded.note));
    // Kept beside, byte for byte, under a name the note gives; the list's own name is free.
    QVERIFY(!QFile::exists(BatchStore::location()));
    const QStringList files = filesThere();
    QCOMPARE(files.size(), 1);
    QVERIFY2(loaded.note.contains(files.first()), qPrintable(loaded.note));
    QFile aside(QDir(folder()).filePath(files.first()));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);

    // The next list is saved and read as usual.
    BatchStore::List list;
    BatchModel::Row row;
    row.source = QStringLiteral("/b.mkv");
    list.rows.append(row);
    QVERIFY(BatchStore::save(list));
    QCOMPARE(BatchStore::load().list.rows.size(), 1);
}

void tst_BatchStore::setAsideTwice()
{
    QDir().mkpath(folder());
    // load() moves the file away on each pass, so the second pass writes a new one under the same
    // name. If both got the same name when set aside, one file would be left instead of two.
    for (int i = 0; i < 2; ++i) {
        QFile file(BatchStore::location());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(i) + " is no list");
        file.close();
        QVERIFY(!BatchStore::load().note.isEmpty());
    }
    // Neither set-aside file replaced the other, even within one second.
    QCOMPARE(filesThere().size(), 2);
}

QTEST_GUILESS_MAIN(tst_BatchStore)
#include "tst_batchstore.moc"
