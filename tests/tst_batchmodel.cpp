/*
 * Puts a BatchModel, a list of files to convert, through the calls a runner and a user make, and
 * checks what its roles, signals and summaries say after them. Each test builds its own model over
 * real files in a temporary folder that init() renews, so no test leans on another. Rows are added
 * by path and then addressed by the id from nextWaiting() or idAt(), since row numbers shift when
 * a row is removed. No conversion runs: the tests report progress, results and media descriptions
 * themselves. The _data functions feed the test of the same name, and those texts are compared
 * word for word.
 */
#include "batchmodel.h"
#include "choicecheck.h"
#include "runstatus.h"
#include "sizeestimate.h"
#include "sourcesummary.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes the parent folders first, so a test can name a nested path such as in/sub/a.mov directly.
// Opening for writing creates an empty file, and would empty one that is already there. Returns
// false if the file can't be opened.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Reads through data() and the role, as a view would, so the tests check what is shown and not the
// stored row.
int stateAt(const BatchModel &model, int row)
{
    return model.data(model.index(row), BatchModel::StateRole).toInt();
}

QString detailAt(const BatchModel &model, int row)
{
    return model.data(model.index(row), BatchModel::DetailRole).toString();
}

} // namespace

// Lets a ChoiceInput travel through QVariant, which addColumn<ChoiceInput>() and QFETCH need to
// carry it from a data row to its test.
Q_DECLARE_METATYPE(ChoiceInput)

class tst_BatchModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void states_data();
    void states();
    void headlineAndContents();
    void sizeEstimate();
    void sizedWithTheRunsChoices_data();
    void sizedWithTheRunsChoices();
    void namesFollowTheChoices();
    void claimChecksAgain();
    void addSkipsWhatIsListed();
    void keptOutput_data();
    void keptOutput();
    void summary();
    void listSummary_data();
    void listSummary();
    void unfinishedRows();
    void runProgress_data();
    void runProgress();

private:
    // Owns the folder the current test works in. Replacing or destroying it deletes the folder
    // with everything the test put there.
    std::unique_ptr<QTemporaryDir> dir;
};

// The expected texts hold formatted numbers such as "3.4 MB". With the C locale as default they
// don't depend on the language settings of the machine.
void tst_BatchModel::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Qt Test calls this before each test and before each data row, so a name like clip.mkv is free
// again every time. If the folder can't be made, the check fails here and the test body is
// skipped.
void tst_BatchModel::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_BatchModel::states_data()
{
    // Steps on one row: what the runner or the user does, then what the row shows.
    QTest::addColumn<QStringList>("steps");
    // What the last step returned, if it was a retry or a removal. Steps that return nothing count
    // as accepted.
    QTest::addColumn<bool>("lastAccepted");
    QTest::addColumn<int>("state"); // -1: the row is gone
    QTest::addColumn<QString>("detail");
    // The same said in the list's two columns: the state, and what came of it.
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("result");

    using M = BatchModel;
    QTest::addRow("fresh") << QStringList() << true << int(M::Waiting) << "Waiting"
                           << "Waiting"
                           << "";
    QTest::addRow("converting, nothing reported yet")
        << QStringList{"convert"} << true << int(M::Converting) << "Converting"
        << "Converting"
        << "";
    // The "progress" step reports 10000 of 20000 ms with 10000 ms left, which gives 50 % and 0:10.
    QTest::addRow("converting with progress")
        << QStringList{"convert", "progress"} << true << int(M::Converting) << "50 % · 0:10 left"
        << "50 % · 0:10 left"
        << "";
    // The "done" step reports 3400000 bytes. Sizes are shown in decimal units, so that is 3.4 MB.
    QTest::addRow("done") << QStringList{"convert", "progress", "done"} << true << int(M::Done)
                          << "Done · 3.4 MB"
                          << "Done"
                          << "3.4 MB";
    QTest::addRow("failed") << QStringList{"convert", "fail"} << true << int(M::Failed)
                            << "Invalid data found when processing input"
                            << "Failed"
                            << "Invalid data found when processing input";
    // The tool's message begins with the source's path and a colon. The row already shows the
    // file's name, so the expected text is the message without that prefix.
    QTest::addRow("failed, the tool naming the file")
        << QStringList{"convert", "fail named"} << true << int(M::Failed)
        << "Invalid data found when processing input"
        << "Failed"
        << "Invalid data found when processing input";
    QTest::addRow("stopped") << QStringList{"convert", "stop"} << true << int(M::Stopped)
                             << "Stopped"
                             << "Stopped"
                             << "";
    // Stopping alone doesn't queue the row again; resumeStopped() does. It must come back under
    // the same id, which states() checks through nextWaiting().
    QTest::addRow("stopped waits again at Start")
        << QStringList{"convert", "stop", "resume"} << true << int(M::Waiting) << "Waiting"
        << "Waiting"
        << "";
    QTest::addRow("failed is tried again")
        << QStringList{"convert", "fail", "retry"} << true << int(M::Waiting) << "Waiting"
        << "Waiting"
        << "";
    // Only a failed row can be retried. On any other state tried here the call returns false and
    // the row stays as it was.
    QTest::addRow("a waiting row is not retried")
        << QStringList{"retry"} << false << int(M::Waiting) << "Waiting"
        << "Waiting"
        << "";
    QTest::addRow("a done row is not retried")
        << QStringList{"convert", "done", "retry"} << false << int(M::Done) << "Done · 3.4 MB"
        << "Done"
        << "3.4 MB";
    // With a state of -1 the texts are not looked at, because states() returns once it has seen
    // that the row is gone.
    QTest::addRow("removed while waiting") << QStringList{"remove"} << true << -1 << ""
                                           << ""
                                           << "";
    // A row being converted refuses removal, since the runner still reports to its id.
    QTest::addRow("not removed while converting")
        << QStringList{"convert", "remove"} << false << int(M::Converting) << "Converting"
        << "Converting"
        << "";
    QTest::addRow("removed after failing")
        << QStringList{"convert", "fail", "remove"} << true << -1 << ""
        << ""
        << "";
    // A paused list's row keeps its share and shows no time left while nothing moves.
    QTest::addRow("paused") << QStringList{"convert", "progress", "pause"} << true
                            << int(M::Converting) << "Paused · 50 %"
                            << "Paused · 50 %"
                            << "";
    QTest::addRow("paused before any report")
        << QStringList{"convert", "pause"} << true << int(M::Converting) << "Paused"
        << "Paused"
        << "";
    QTest::addRow("going on") << QStringList{"convert", "progress", "pause", "go on"} << true
                              << int(M::Converting) << "50 % · 0:10 left"
                              << "50 % · 0:10 left"
                              << "";
    // Pausing is a property of the whole list, but only a converting row says so; a waiting one
    // reads the same as before.
    QTest::addRow("a waiting row of a paused list")
        << QStringList{"pause"} << true << int(M::Waiting) << "Waiting"
        << "Waiting"
        << "";
    // Stopping must win over the pause without a "go on" first, or the row would go on saying
    // "Paused" after its run has ended.
    QTest::addRow("stopped while paused")
        << QStringList{"convert", "pause", "stop"} << true << int(M::Stopped) << "Stopped"
        << "Stopped"
        << "";
    // A report can arrive after the row has ended. It must not bring the row back to Converting or
    // wipe the cause.
    QTest::addRow("progress after the end changes nothing")
        << QStringList{"convert", "fail", "progress"} << true << int(M::Failed)
        << "Invalid data found when processing input"
        << "Failed"
        << "Invalid data found when processing input";
}

// Plays the named steps on a single row, then compares every way the model tells its state. A step
// name that isn't known fails the test, so a typing error in the data can't pass unseen.
void tst_BatchModel::states()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, lastAccepted);
    QFETCH(int, state);
    QFETCH(QString, detail);
    QFETCH(QString, status);
    QFETCH(QString, result);

    BatchModel model;
    // Watches the model for the whole test and fails it if rows or signals break the rules of
    // QAbstractItemModel, for example a removal that isn't announced.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString source = dir->filePath(QStringLiteral("clip.mkv"));
    QVERIFY(touch(source));
    QCOMPARE(model.add({source}), 1);
    // An id of 0 means that no row is waiting, so a real row must never have it.
    const quint64 id = model.nextWaiting();
    QVERIFY(id != 0);

    bool accepted = true;
    for (const QString &step : steps) {
        // Reset on each step so that only the last answer counts. In "convert, fail, remove" it is
        // the removal's answer that is compared.
        accepted = true;
        if (step == u"convert")
            model.setConverting(id);
        else if (step == u"progress")
            model.setProgress(id, 10000, 20000, 10000);
        else if (step == u"done")
            model.setDone(id, 3400000);
        else if (step == u"fail")
            model.setFailed(id, QStringLiteral("Invalid data found when processing input"),
                            QStringLiteral("the whole output"));
        else if (step == u"fail named")
            model.setFailed(id,
                            source + QStringLiteral(": Invalid data found when processing input"),
                            QStringLiteral("the whole output"));
        else if (step == u"stop")
            model.setStopped(id);
        else if (step == u"pause")
            model.setPaused(true);
        else if (step == u"go on")
            model.setPaused(false);
        else if (step == u"resume")
            model.resumeStopped();
        else if (step == u"retry")
            accepted = model.retry(0);
        else if (step == u"remove")
            accepted = model.remove(0);
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(accepted, lastAccepted);
    // The removed row must be out of the queue too, not just out of the view; otherwise a runner
    // would be handed an id with no row behind it.
    if (state < 0) {
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.nextWaiting(), quint64(0));
        return;
    }
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(stateAt(model, 0), state);
    QCOMPARE(detailAt(model, 0), detail);
    QCOMPARE(model.data(model.index(0), BatchModel::StatusRole).toString(), status);
    QCOMPARE(model.data(model.index(0), BatchModel::ResultRole).toString(), result);
    // Only a waiting row may be handed out for conversion, and it keeps the id it had from the
    // start.
    QCOMPARE(model.nextWaiting(), state == BatchModel::Waiting ? id : quint64(0));
    QCOMPARE(model.data(model.index(0), BatchModel::NameRole).toString(), "clip.mkv");
    // Only a failed row keeps what the tool printed.
    QCOMPARE(model.outputAt(0).isEmpty(), state != BatchModel::Failed);
}

// The list's head counts every row's size at once and each length as it is
// described; a row's contents come with its description.
void tst_BatchModel::headlineAndContents()
{
    const QString a = dir->filePath(QStringLiteral("a.wav"));
    const QString b = dir->filePath(QStringLiteral("b.wav"));
    // The two sizes add up to 4000 bytes, the "4.0 kB" expected below. Each QFile closes at the
    // end of its pass, so the bytes are written out before the model looks at the files.
    for (const auto &[path, bytes] : {std::pair{a, 1500}, std::pair{b, 2500}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(bytes, 'x')) == bytes);
    }
    BatchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy headline(&model, &BatchModel::headlineChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.add({a, b}), 2);
    // Two files added in one call change the headline once, not once per row.
    QCOMPARE(headline.count(), 1);
    QCOMPARE(model.headline(), "2 files · 4.0 kB");
    // Without a description there is nothing to say about the contents, so the summary is empty
    // instead of a guess from the file's name.
    QCOMPARE(model.data(model.index(1), BatchModel::SummaryRole).toString(), "");

    MediaDescription described;
    described.readable = true;
    described.problem = MediaDescription::Problem::None;
    // 65 seconds, which the texts show as 1:05.
    described.durationMsecs = 65'000;
    MediaStream sound;
    sound.index = 0;
    sound.kind = MediaStream::Kind::Audio;
    sound.codec = QStringLiteral("pcm_s16le");
    sound.channels = 2;
    sound.sampleRate = 44100;
    described.streams = {sound};
    // Only the second row is described, so the headline's length is that row's alone, and the
    // first row's summary must stay empty.
    model.setDescription(model.idAt(1), described);
    QCOMPARE(headline.count(), 2);
    QCOMPARE(model.headline(), "2 files · 1:05 · 4.0 kB");
    QVERIFY(!changed.isEmpty());
    // The arguments of dataChanged are the first index, the last index and the list of roles. The
    // row has to be the described one, and the roles must name SummaryRole or a view that filters
    // by role would not repaint it.
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
    QVERIFY(changed.last().at(2).value<QList<int>>().contains(BatchModel::SummaryRole));
    QCOMPARE(model.data(model.index(1), BatchModel::SummaryRole).toString(),
             SourceSummary::text(described));
    QVERIFY(model.data(model.index(1), BatchModel::SummaryRole).toString().startsWith("1:05"));
    QCOMPARE(model.data(model.index(0), BatchModel::SummaryRole).toString(), "");

    // Removing a.wav takes its 1500 bytes off the total and leaves 2.5 kB. The length stays,
    // because it came from b.wav.
    QVERIFY(model.remove(0));
    // (English says "1 file" through its plural forms, which this test does not load.)
    QVERIFY(model.headline().endsWith(" · 1:05 · 2.5 kB"));
}

// Follows the estimate for the whole list as files become known, as the choices change and as rows
// end. The expected sizes come from SizeEstimate itself, so what is checked is which rows are
// counted and with which request, not the formula.
void tst_BatchModel::sizeEstimate()
{
    const QString sound = dir->filePath(QStringLiteral("sound.wav"));
    const QString film = dir->filePath(QStringLiteral("film.mp4"));
    QVERIFY(touch(sound));
    QVERIFY(touch(film));
    BatchModel model;
    model.setContainer(QStringLiteral(".mkv"));
    model.setChoices(QStringLiteral("H.264"), QStringLiteral("Same as source"),
                     QStringLiteral("Standard"), QStringLiteral("Same as source"), {}, {});
    // Attached after the choices are set, so that what it records comes from the rows and from
    // later changes.
    QSignalSpy changed(&model, &BatchModel::sizeEstimateChanged);
    QCOMPARE(model.add({sound, film}), 2);
    QCOMPARE(model.sizeEstimate(), ""); // nothing described yet

    MediaStream pcm;
    pcm.index = 0;
    pcm.kind = MediaStream::Kind::Audio;
    pcm.codec = QStringLiteral("pcm_s16le");
    pcm.channels = 2;
    pcm.sampleRate = 48000;
    MediaDescription soundHolds;
    soundHolds.readable = true;
    soundHolds.problem = MediaDescription::Problem::None;
    soundHolds.durationMsecs = 65'000;
    soundHolds.streams = {pcm};
    // The film has the same sound and differs in its length, 95 seconds or 1:35, and in the
    // picture added below.
    MediaDescription filmHolds = soundHolds;
    filmHolds.durationMsecs = 95'000;
    MediaStream picture;
    picture.index = 1;
    picture.kind = MediaStream::Kind::Video;
    picture.codec = QStringLiteral("h264");
    picture.width = 640;
    picture.height = 360;
    picture.bitRate = 1'000'000;
    filmHolds.streams << picture;

    // What the sound alone weighs as the list would write it: the PCM is
    // copied, so it is known; the film's H.264 is not before converting.
    ConversionRequest alone{sound,
                            model.data(model.index(0), BatchModel::DestinationRole).toString(),
                            QStringLiteral("H.264"),
                            QStringLiteral("Same as source"),
                            soundHolds,
                            {}};
    const qint64 soundBytes = SizeEstimate::of(alone).bytes();
    // The samples alone are 65 s × 48000 × 4 bytes, two channels of two bytes each, or 12480000
    // bytes. The estimate must be larger, since the container adds to them.
    QVERIFY(soundBytes > 65 * 48000 * 4);

    // The film isn't described yet and is left out of the wording too: the text says "in all", not
    // "for 1 of 2 files".
    model.setDescription(model.idAt(0), soundHolds);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(model.sizeEstimate(),
             "About " + SizeEstimate::sizeText(soundBytes) + " in all · longest 1:05");
    // Once described, the film counts as a file whose size isn't known, so the text turns to "1 of
    // 2". Its length is known all the same and becomes the longest.
    model.setDescription(model.idAt(1), filmHolds);
    QCOMPARE(model.sizeEstimate(),
             "About " + SizeEstimate::sizeText(soundBytes) + " for 1 of 2 files · longest 1:35");

    // The film copied instead: both known, and a done file counts with its real size.
    changed.clear();
    model.setChoices(QStringLiteral("Same as source"), QStringLiteral("Same as source"),
                     QStringLiteral("Standard"), QStringLiteral("Same as source"), {}, {});
    // One change of the choices sends one signal, though it touches both rows.
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.sizeEstimate().endsWith(" in all · longest 1:35"));
    model.setConverting(model.idAt(0));
    // From here the row counts with the 7000000 bytes reported, whatever had been estimated for
    // it.
    model.setDone(model.idAt(0), 7'000'000);
    ConversionRequest copied{film,
                             model.data(model.index(1), BatchModel::DestinationRole).toString(),
                             QStringLiteral("Same as source"),
                             QStringLiteral("Same as source"),
                             filmHolds,
                             {}};
    const qint64 filmBytes = SizeEstimate::of(copied).bytes();
    // The picture's bit rate gives a lower bound: 95 s × 1000000 bits / 8 is 11875000 bytes,
    // before the sound and the container.
    QVERIFY(filmBytes > 95 * 1'000'000 / 8);
    QCOMPARE(model.sizeEstimate(),
             "About " + SizeEstimate::sizeText(7'000'000 + filmBytes) + " in all · longest 1:35");

    // A failed file will weigh nothing.
    model.setConverting(model.idAt(1));
    // The failed film leaves both figures: the sum falls back to the finished 7.0 MB and the
    // longest length to the sound's 1:05.
    model.setFailed(model.idAt(1), QStringLiteral("Invalid data found when processing input"), {});
    QCOMPARE(model.sizeEstimate(), "About 7.0 MB in all · longest 1:05");
}

// A row is sized with the request its run will be given, whichever of the
// choices changed last; only a change its size hangs on sizes it again.
void tst_BatchModel::sizedWithTheRunsChoices_data()
{
    // The choices set after the row has been sized. The fields are given by position: video,
    // audio, quality, picture, from, to and size limit.
    QTest::addColumn<ChoiceInput>("then");
    QTest::addColumn<bool>("sizedAgain");

    // The rows then weigh what the new limit leaves.
    QTest::addRow("the limit alone")
        << ChoiceInput{"H.264", "AAC", "Size limit", "720p", "0:10", "", "8.5"} << true;
    // The same values the test starts with. Setting them again must not throw away an estimate
    // that still holds.
    QTest::addRow("nothing") << ChoiceInput{"H.264", "AAC", "Size limit", "720p", "0:10", "", "25"}
                             << false;
    // The limit field still holds 25; the change of quality has to be enough by itself.
    QTest::addRow("the quality") << ChoiceInput{"H.264", "AAC", "Small", "720p", "0:10", "", "25"}
                                 << true;
    QTest::addRow("the picture and the limit")
        << ChoiceInput{"H.264", "AAC", "Size limit", "480p", "0:10", "", "8.5"} << true;
    // An end at 0:50 leaves 40 seconds to convert, where the start at 0:10 alone left 85 of the
    // film's 95.
    QTest::addRow("the part") << ChoiceInput{"H.264", "AAC",  "Size limit", "720p",
                                             "0:10",  "0:50", "25"}
                              << true;
    QTest::addRow("the codecs") << ChoiceInput{"VP9",  "Opus", "Size limit", "720p",
                                               "0:10", "",     "25"}
                                << true;
}

// Sizes a row under one set of choices, switches to another and compares the model's sizing
// request, field by field, with the one built for a run. If the two differed, the list would show
// an estimate for another conversion than the one that follows.
void tst_BatchModel::sizedWithTheRunsChoices()
{
    QFETCH(ChoiceInput, then);
    QFETCH(bool, sizedAgain);

    const QString film = dir->filePath(QStringLiteral("film.mp4"));
    QVERIFY(touch(film));
    BatchModel model;
    model.setContainer(QStringLiteral(".mkv"));
    // These must stay equal to the "nothing" row of the data, which relies on no value changing.
    model.setChoices(QStringLiteral("H.264"), QStringLiteral("AAC"), QStringLiteral("Size limit"),
                     QStringLiteral("720p"), QStringLiteral("0:10"), {}, QStringLiteral("25"));
    QCOMPARE(model.add({film}), 1);
    const quint64 id = model.idAt(0);
    MediaStream picture;
    picture.index = 0;
    picture.kind = MediaStream::Kind::Video;
    picture.codec = QStringLiteral("h264");
    picture.width = 1920;
    picture.height = 1080;
    MediaDescription holds;
    holds.readable = true;
    holds.problem = MediaDescription::Problem::None;
    // Long enough for both 0:10 and 0:50 to lie inside the film.
    holds.durationMsecs = 95'000;
    holds.streams = {picture};
    model.setDescription(id, holds);

    // Attached only now, so that signals sent while the row was added and described don't count.
    QSignalSpy forgotten(&model, &BatchModel::estimatesForgotten);
    model.setChoices(then.videoLabel, then.audioLabel, then.quality, then.picture, then.from,
                     then.to, then.sizeLimit);
    QCOMPARE(!forgotten.isEmpty(), sizedAgain);

    // As the list's runner builds the run's request.
    const QString destination = model.data(model.index(0), BatchModel::DestinationRole).toString();
    const ConversionRequest run = ChoiceCheck::request(then, film, destination, holds);
    const ConversionRequest sized = model.sizingRequest(id);
    QCOMPARE(sized.source, run.source);
    QCOMPARE(sized.destination, run.destination);
    QCOMPARE(sized.videoLabel, run.videoLabel);
    QCOMPARE(sized.audioLabel, run.audioLabel);
    QCOMPARE(sized.description.durationMsecs, run.description.durationMsecs);
    QCOMPARE(int(sized.choices.quality), int(run.choices.quality));
    QCOMPARE(sized.choices.pictureHeight, run.choices.pictureHeight);
    QCOMPARE(sized.choices.fromMsecs, run.choices.fromMsecs);
    QCOMPARE(sized.choices.toMsecs, run.choices.toMsecs);
    QCOMPARE(sized.choices.sizeLimitBytes, run.choices.sizeLimitBytes);
}

// Checks that destinations follow the container and the folder, and that no two rows are ever
// given the same one. A number in brackets is added when a name is taken by a file on disk or by
// an earlier row.
void tst_BatchModel::namesFollowTheChoices()
{
    // The names are chosen to clash: two files called a in different folders, which meet only in a
    // shared output folder, and two called c side by side.
    const QString a = dir->filePath(QStringLiteral("in/a.avi"));
    const QString b = dir->filePath(QStringLiteral("in/sub/a.mov"));
    const QString c = dir->filePath(QStringLiteral("in/c.wav"));
    for (const QString &path : {a, b, c, dir->filePath(QStringLiteral("in/c.mkv"))})
        QVERIFY(touch(path));

    BatchModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Only the folder is added; the model finds the files in it and in its subfolder.
    QCOMPARE(model.add({dir->filePath(QStringLiteral("in"))}), 4);
    // Natural order: a.avi, c.mkv, c.wav, sub/a.mov; c.mkv into .mkv is itself.
    const auto destinations = [&] {
        // Paths relative to the temporary folder, whose own name differs on each run.
        QStringList names;
        for (int i = 0; i < model.rowCount(); ++i)
            names << QDir(dir->path())
                         .relativeFilePath(
                             model.data(model.index(i), BatchModel::DestinationRole).toString());
        return names;
    };
    // in/c.mkv exists as a source and must not be overwritten, so its own row gets "c (1)". The
    // row for c.wav finds that name taken by the row before it and gets "c (2)".
    QCOMPARE(destinations(),
             QStringList({"in/a.mkv", "in/c (1).mkv", "in/c (2).mkv", "in/sub/a.mkv"}));

    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    model.setContainer(QStringLiteral(".mp4"));
    // New names have to be announced, or a view would go on showing the old ones.
    QVERIFY(!spy.isEmpty());
    // No c.mp4 is on disk, so the first c gets the plain name and only the second needs a number.
    QCOMPARE(destinations(), QStringList({"in/a.mp4", "in/c.mp4", "in/c (1).mp4", "in/sub/a.mp4"}));

    // One folder for all: the two a's meet there.
    model.setFolder(dir->filePath(QStringLiteral("out")));
    QCOMPARE(destinations(),
             QStringList({"out/a.mp4", "out/c.mp4", "out/c (1).mp4", "out/a (1).mp4"}));

    // A done row keeps its name; the others are named around it.
    const quint64 first = model.nextWaiting();
    model.setConverting(first);
    // Stands in for the file the conversion would have written. Were the done row named again, it
    // would find its own output in the way and become "a (1)".
    QVERIFY(touch(dir->filePath(QStringLiteral("out/a.mp4"))));
    model.setDone(first, 0);
    // Changing the folder away and back has the names chosen anew, now with the first row done and
    // its output on disk.
    model.setFolder(QString());
    model.setFolder(dir->filePath(QStringLiteral("out")));
    QCOMPARE(destinations(),
             QStringList({"out/a.mp4", "out/c.mp4", "out/c (1).mp4", "out/a (1).mp4"}));
}

// The name picked when a row was added can be taken by the time its turn comes. claim() looks at
// the disk again, stores the name it settles on in the row and returns it.
void tst_BatchModel::claimChecksAgain()
{
    const QString source = dir->filePath(QStringLiteral("a.avi"));
    QVERIFY(touch(source));
    BatchModel model;
    model.add({source});
    const quint64 id = model.nextWaiting();
    QCOMPARE(model.rowById(id)->destination, dir->filePath(QStringLiteral("a.mkv")));

    QCOMPARE(model.claim(id), dir->filePath(QStringLiteral("a.mkv")));
    // Someone made a file of that name after the row was added.
    QVERIFY(touch(dir->filePath(QStringLiteral("a.mkv"))));
    QCOMPARE(model.claim(id), dir->filePath(QStringLiteral("a (1).mkv")));
    // The row must show the name that was claimed; otherwise the list would point to the file
    // someone else made.
    QCOMPARE(model.data(model.index(0), BatchModel::DestinationRole).toString(),
             dir->filePath(QStringLiteral("a (1).mkv")));
}

// Adding the same file twice must not give two rows, however its path is written. Files left out
// because they can't be converted are counted in skipped(), files already listed are not.
void tst_BatchModel::addSkipsWhatIsListed()
{
    const QString source = dir->filePath(QStringLiteral("a.avi"));
    QVERIFY(touch(source));
    QVERIFY(touch(dir->filePath(QStringLiteral("notes.txt"))));
    BatchModel model;
    QSignalSpy skipped(&model, &BatchModel::skippedChanged);
    // The folder holds a.avi and notes.txt: one is added and the other is skipped.
    QCOMPARE(model.add({dir->path()}), 1);
    QCOMPARE(model.skipped(), 1);
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(model.add({source}), 0);
    QCOMPARE(model.rowCount(), 1);
    // The count belongs to the latest add(), so the 1 from the folder is gone.
    QCOMPARE(model.skipped(), 0);
    // Reached again through a link, or through a linked folder: still the row there is.
    const QString link = dir->filePath(QStringLiteral("again.avi"));
    QVERIFY(QFile::link(source, link));
    const QString folderLink = dir->filePath(QStringLiteral("films"));
    // The link points to the folder it lies in, so a search that followed it without a check would
    // go round and round.
    QVERIFY(QFile::link(dir->path(), folderLink));
    QCOMPARE(model.add({link, folderLink, folderLink + QStringLiteral("/a.avi")}), 0);
    QCOMPARE(model.rowCount(), 1);
    // The row keeps the path it was first added with, not that of a link.
    QCOMPARE(model.data(model.index(0), BatchModel::SourceRole).toString(), source);
}

void tst_BatchModel::keptOutput_data()
{
    QTest::addColumn<int>("state");
    // Length of the tool's output in characters, chosen against the model's own limit so that the
    // rows still fit if the limit changes.
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("empty");
    const qsizetype limit = BatchModel::keptOutputLimit;
    QTest::addRow("done keeps nothing")
        << int(BatchModel::Done) << qsizetype(1000) << false << true;
    QTest::addRow("stopped keeps nothing")
        << int(BatchModel::Stopped) << qsizetype(1000) << false << true;
    // Exactly at the limit nothing is cut yet.
    QTest::addRow("failed keeps it whole") << int(BatchModel::Failed) << limit << true << false;
    QTest::addRow("failed, too long: capped")
        << int(BatchModel::Failed) << limit * 10 << false << false;
}

void tst_BatchModel::keptOutput()
{
    QFETCH(int, state);
    QFETCH(qsizetype, length);
    QFETCH(bool, whole);
    QFETCH(bool, empty);

    QString output = QStringLiteral("Input #0, head of the output\n");
    // Pads the output to the exact length asked for: 20 is the size of the closing text added
    // next. For a length of 1000 that is 29 for the head, 951 of x and 20 for the end. The length
    // has to be at least 49.
    output += QString(length - output.size() - 20, u'x');
    output += QStringLiteral("\nConversion failed!\n");
    QCOMPARE(output.size(), length);

    const QString kept = BatchModel::keptOutput(BatchModel::State(state), output);
    QCOMPARE(kept.isEmpty(), empty);
    if (empty)
        return;
    QCOMPARE(kept == output, whole);
    // The cap holds for the whole result, with anything put in place of the part taken out.
    QVERIFY(kept.size() <= BatchModel::keptOutputLimit);
    // What the tool found in the source and why it stopped are both kept.
    QVERIFY(kept.startsWith(QStringLiteral("Input #0")));
    // With both ends required, the cut has to come from the middle.
    QVERIFY(kept.endsWith(QStringLiteral("Conversion failed!\n")));
}

// Ends four rows, two of them failed, and checks the counts, the failed names in row order and the
// words made from them.
void tst_BatchModel::summary()
{
    BatchModel model;
    QStringList files;
    for (const char *name : {"a.mkv", "b.mkv", "c.mkv", "d.mkv"}) {
        files << dir->filePath(QLatin1String(name));
        QVERIFY(touch(files.last()));
    }
    model.add(files);
    for (int i = 0; i < 4; ++i) {
        // Rows are handed out from the top, so pass 1 is b.mkv and pass 3 is d.mkv, the two that
        // fail.
        const quint64 id = model.nextWaiting();
        model.setConverting(id);
        if (i == 1)
            model.setFailed(id, QStringLiteral("cause"), QString());
        else if (i == 3)
            model.setFailed(id, QStringLiteral("cause"), QString(),
                            QStringLiteral("Plain words.\nThe tool's line."));
        else
            model.setDone(id, 1);
    }
    const BatchModel::Summary s = model.summary();
    QCOMPARE(s.converted, 2);
    QCOMPARE(s.failed, 2);
    QCOMPARE(s.failedNames, QStringList({"b.mkv", "d.mkv"}));
    // A row with plain words shows them, the tool's line under them; the end
    // alert names each failed row with the first line its row shows.
    QCOMPARE(detailAt(model, 3), "Plain words.\nThe tool's line.");
    const ListSummary words = model.listSummary();
    QCOMPARE(words.title(), "2 of 4 converted");
    // b.mkv was given no plain words and falls back to its cause; d.mkv uses the first of its two
    // lines.
    QCOMPARE(words.text(), "b.mkv: cause\nd.mkv: Plain words.");
}

void tst_BatchModel::listSummary_data()
{
    QTest::addColumn<int>("converted");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::addRow("all") << 40 << 0 << "All 40 converted"
                         << "";
    QTest::addRow("one, all") << 1 << 0 << "All 1 converted"
                              << "";
    QTest::addRow("some") << 38 << 2 << "38 of 40 converted"
                          << "f1.mkv: Reason 1.\nf2.mkv: Reason 2.";
    QTest::addRow("none") << 0 << 3 << "None converted"
                          << "f1.mkv: Reason 1.\nf2.mkv: Reason 2.\nf3.mkv: Reason 3.";
    // With nothing tried there is no "All 0 converted": an empty list is not a success, and
    // allConverted() is false as well.
    QTest::addRow("nothing tried") << 0 << 0 << "None converted"
                                   << "";
    QString named;
    // Each name ends in a line break, so the "and … more" added to it below stands on its own
    // line.
    for (int i = 1; i <= ListSummary::namedAtMost; ++i)
        named += QStringLiteral("f%1.mkv: Reason %1.\n").arg(i);
    // The total in the title is written out: 1 converted and namedAtMost + 3 failed make 12 only
    // while namedAtMost is 8. Changing that constant means changing this text.
    QTest::addRow("more than named")
        << 1 << ListSummary::namedAtMost + 3 << "1 of 12 converted" << named + "and 3 more";
    // Even a single failure beyond the limit is counted instead of named.
    QTest::addRow("one more than named")
        << 0 << ListSummary::namedAtMost + 1 << "None converted" << named + "and 1 more";
}

void tst_BatchModel::listSummary()
{
    QFETCH(int, converted);
    QFETCH(int, failed);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // Each reason's first line is said; the tool's own line under it is not.
    QList<ListSummary::Failure> failures;
    for (int i = 1; i <= failed; ++i)
        failures.append({QStringLiteral("f%1.mkv").arg(i),
                         QStringLiteral("Reason %1.\nInvalid data found").arg(i)});
    // The second argument is the number of files tried, not the number that failed.
    const ListSummary summary(converted, converted + failed, failures);
    QCOMPARE(summary.title(), title);
    QCOMPARE(summary.text(), text);
    QCOMPARE(summary.allConverted(), failed == 0 && converted > 0);
}

// Brings one row into each state, then checks which rows are handed over for keeping and that
// restore() gives the same list in another model.
void tst_BatchModel::unfinishedRows()
{
    BatchModel model;
    QStringList files;
    for (const char *name : {"wait.mkv", "run.mkv", "done.mkv", "fail.mkv", "stop.mkv"}) {
        files << dir->filePath(QLatin1String(name));
        QVERIFY(touch(files.last()));
    }
    model.add(files);
    QList<quint64> ids; // in row order
    // nextWaiting() goes on to the next row only because each one is set converting here. Without
    // that every pass would get the same id.
    for (int i = 0; i < 5; ++i) {
        const quint64 id = model.nextWaiting();
        ids << id;
        model.setConverting(id);
    }
    model.setDone(ids[2], 1);
    model.setFailed(ids[3], QStringLiteral("No such file or directory"), QStringLiteral("out"));
    model.setStopped(ids[4]);
    // Row 0 waits again as it would after a Stop and Start; row 1 runs.
    model.setStopped(ids[0]);
    // Every stopped row waits again, the last one too, so that one is started and stopped once
    // more below.
    model.resumeStopped();
    model.setConverting(ids[4]);
    model.setStopped(ids[4]);
    // Counts the waiting, the converting and the stopped row. The failed one is not among them,
    // though unfinishedRows() returns it as well, hence 4 there.
    QCOMPARE(model.unfinished(), 3);

    const QList<BatchModel::Row> rows = model.unfinishedRows();
    QCOMPARE(rows.size(), 4);
    QStringList names;
    QList<int> states;
    for (const BatchModel::Row &row : rows) {
        names << QFileInfo(row.source).fileName();
        states << int(row.state);
    }
    QCOMPARE(names, QStringList({"wait.mkv", "run.mkv", "fail.mkv", "stop.mkv"}));
    // A row that was converting or stopped is converted again from its start.
    QCOMPARE(states, QList<int>({BatchModel::Waiting, BatchModel::Waiting, BatchModel::Failed,
                                 BatchModel::Waiting}));
    // The cause has to travel with the row, as the restored list shows it again.
    QCOMPARE(rows.at(2).cause, "No such file or directory");

    BatchModel again;
    again.restore(rows);
    QCOMPARE(again.rowCount(), 4);
    QCOMPARE(stateAt(again, 2), int(BatchModel::Failed));
    QCOMPARE(detailAt(again, 2), "No such file or directory");
    QCOMPARE(again.unfinished(), 3);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_BatchModel)
#include "tst_batchmodel.moc"

void tst_BatchModel::runProgress_data()
{
    // One word per row. before: its state when Start is pressed (w waiting,
    // d done, f failed, s stopped). during: where it is now (w, d, f, s, cNN
    // converting at NN.N % of a known duration, c? converting with none yet,
    // x removed; + first: added after Start).
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("total");
    // The percentage is the mean share of the run's rows, cut down to a whole number and not
    // rounded. An ended row counts as 1, a waiting one as 0.
    QTest::addColumn<QString>("barText");

    QTest::addRow("just started") << "w w w w"
                                  << "w w w w" << 0 << 4 << "0 of 4 · 0 %";
    // (1 + 0.5) / 4 is 37.5 %, shown as 37.
    QTest::addRow("one done, one half way") << "w w w w"
                                            << "d c50 w w" << 1 << 4 << "1 of 4 · 37 %";
    // Failing ends a row as much as converting it does: (1 + 1 + 0.25) / 4 is 56.25 %.
    QTest::addRow("a failed row has ended too") << "w w w w"
                                                << "f d c25 w" << 2 << 4 << "2 of 4 · 56 %";
    QTest::addRow("two at once") << "w w w"
                                 << "c50 c40 w" << 0 << 3 << "0 of 3 · 30 %";
    QTest::addRow("no duration yet counts nothing") << "w w w w"
                                                    << "d c? w w" << 1 << 4 << "1 of 4 · 25 %";
    // The two ended rows count in neither number: half of one row out of two is 25 %.
    QTest::addRow("rows ended before Start are not in the run")
        << "d f w w"
        << "d f c50 w" << 0 << 2 << "0 of 2 · 25 %";
    QTest::addRow("stopped rows go again") << "s s d"
                                           << "d c50 d" << 1 << 2 << "1 of 2 · 75 %";
    // A stopped row stays in the total but hasn't finished, and its share falls back to nothing.
    QTest::addRow("stopped in this run") << "w w w"
                                         << "d s s" << 1 << 3 << "1 of 3 · 33 %";
    // The total drops from 4 to 3, so the same finished row is now worth 33 % instead of 25.
    QTest::addRow("a removed row leaves the run") << "w w w w"
                                                  << "d x w w" << 1 << 3 << "1 of 3 · 33 %";
    // (1 + 0.999) / 2 is 99.95 %. Rounded it would read 100 with a row still running.
    QTest::addRow("nearly done is not all") << "w w"
                                            << "d c99.9" << 1 << 2 << "1 of 2 · 99 %";
    QTest::addRow("all ended") << "w w w"
                               << "d f d" << 3 << 3 << "3 of 3 · 100 %";
    // The new row being converted makes the total 3, while the one still waiting is not counted:
    // (1 + 1 + 0.5) / 3 is 83 %.
    QTest::addRow("a row added later joins when it starts")
        << "w w"
        << "d d +c50 +w" << 2 << 3 << "2 of 3 · 83 %";
    // The words only describe the end. The failure and the retry are played by the test, which
    // knows this row by its name.
    QTest::addRow("a failed row tried again during the run") << "w w"
                                                             << "d w" << 1 << 2 << "1 of 2 · 50 %";
}

// Brings the rows into their "before" states, starts a run, moves them to their "during" states
// and compares the progress, first as numbers and then as a RunStatus words it.
void tst_BatchModel::runProgress()
{
    QFETCH(QString, before);
    QFETCH(QString, during);
    QFETCH(int, finished);
    QFETCH(int, total);
    QFETCH(QString, barText);

    const QStringList was = before.split(u' ');
    const QStringList now = during.split(u' ');
    BatchModel model;
    QStringList files;
    for (int i = 0; i < now.size(); ++i) {
        files << dir->filePath(QStringLiteral("clip%1.mkv").arg(i));
        QVERIFY(touch(files.last()));
    }
    // Files for all the words exist by now, but only those with a "before" word are added; the
    // rest wait for their "+".
    QCOMPARE(model.add(files.mid(0, was.size())), int(was.size()));
    // Each row in turn is the first waiting one; a row left to wait is
    // stopped, and waits again with the stopped ones at Start.
    QList<quint64> ids;
    for (const QString &word : was) {
        ids << model.nextWaiting();
        model.setConverting(ids.last());
        if (word == u"d")
            model.setDone(ids.last(), 1);
        else if (word == u"f")
            model.setFailed(ids.last(), QStringLiteral("cause"), QString());
        else
            model.setStopped(ids.last());
    }

    // Comes before the stopped rows are resumed, while ended and stopped rows can still be told
    // apart. Stopped rows belong to the new run even so, as the totals in the data show.
    model.beginRun();
    model.resumeStopped();
    for (int i = 0; i < now.size(); ++i) {
        QString word = now[i];
        // A "+" word works only when no earlier row is left waiting, so in the data "+w" can only
        // come last.
        if (word.startsWith(u'+')) {
            // Only this new row waits, so that it is the one found.
            QVERIFY(model.nextWaiting() == 0);
            QCOMPARE(model.add({files[i]}), 1);
            ids << model.nextWaiting();
            word = word.mid(1);
        }
        const quint64 id = ids[i];
        // The row is looked up by id, because a removal earlier in the loop moves the later rows
        // up.
        const int state = model.data(model.index(model.indexOf(id)), BatchModel::StateRole).toInt();
        // Nothing to do for a row that stays waiting or that ended before Start. A "d" or "f" on a
        // row still waiting goes on below and ends within the run.
        if (word == u"w" || (word == u"d" && state == BatchModel::Done) ||
            (word == u"f" && state == BatchModel::Failed))
            continue;
        if (word == u"x") {
            QVERIFY(model.remove(model.indexOf(id)));
            continue;
        }
        model.setConverting(id);
        if (word == u"d") {
            model.setDone(id, 1);
        } else if (word == u"f") {
            model.setFailed(id, QStringLiteral("cause"), QString());
        } else if (word == u"s") {
            model.setStopped(id);
        } else if (word == u"c?") {
            // A duration of 0 means that none is known, so the 5000 reported can't be turned into
            // a share.
            model.setProgress(id, 5000, 0, 1000);
        } else {
            QVERIFY(word.startsWith(u'c'));
            const double percent = word.mid(1).toDouble();
            // A duration of 100000 makes each percent 1000 ms: c50 reports 50000, and c99.9
            // reports 99900.
            model.setProgress(id, qint64(percent * 1000), 100000, 1000);
        }
    }
    // A failed row tried again waits anew and has not ended.
    if (QTest::currentDataTag() == QByteArray("a failed row tried again during the run")) {
        model.setConverting(ids[1]);
        model.setFailed(ids[1], QStringLiteral("cause"), QString());
        // Both rows have ended at this point. The retry below has to take the count back to the 1
        // expected in the data.
        QCOMPARE(model.runProgress().finished, 2);
        QVERIFY(model.retry(1));
    }

    const BatchModel::Progress progress = model.runProgress();
    QCOMPARE(progress.finished, finished);
    QCOMPARE(progress.total, total);

    // As the window's bar and title show it.
    RunStatus status;
    status.beginList(progress.total);
    status.reportList(progress.finished, progress.total, progress.share);
    QCOMPARE(status.barText(), barText);
    // The number stands just before the "%" sign, so it is the last but one of the words: 37 in "1
    // of 4 · 37 %".
    QCOMPARE(status.percent(), barText.section(u' ', -2, -2).toInt());
    // The share is passed on uncut; only the text and percent() are whole numbers.
    QCOMPARE(status.listShare(), progress.share);
}
