/*
 * Runs conversions end to end under Qt Test: a case puts its files in a folder of its own, fills
 * the window's form, presses Start and then examines what the run left behind. The clips are
 * generated once and copied into place, so a case works on copies and not on the shared originals.
 * Before each row a fresh window and controller are set up with a tool, which a case may swap for
 * another before it presses Start; afterwards they are taken down controller first, folder last.
 * Snapshots of files taken before the run are compared with the state after it, and recorded
 * progress values are judged once the run is over.
 */
#include "backend.h"
#include "childprocess.h"
#include "conversioncontroller.h"
#include "faketoolscript.h"
#include "mediafixtures.h"
#include "preferences.h"
#include "startup.h"
#include "toolcontract.h"
#include "toolprocesses.h"
#include "videofileconverter.h"
#include "windowdriver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>

#include <sys/resource.h>

// Faults and bad input, driven through the real window, controller, job,
// stand-in tool and ffmpeg. Every case checks that the user is told why in an
// alert and gets the form back, that no file of the user's is lost or changed,
// and that no tool process of ours is left running.

namespace {

using MediaFixtures::lavfi;

// Conversions of the tiny clips take well under a second; the margin is for a
// machine that is busy with other tests.
constexpr int conversionTimeoutMs = 60000;
// How long a tool may take to disappear after a run has ended. Checks made right after a stop, a
// window close or a start that never reached a tool pass 0 instead.
constexpr int processGoneTimeoutMs = 30000;

// What is compared about one path at one moment. The defaults describe an absent path, and the
// rest is filled in only as far as the kind of entry goes: a link has just its target, a folder
// just isDir, and a regular file its size, time and hash.
struct FileState
{
    bool exists = false;
    bool isDir = false;
    QString linkTarget;
    // Stays -1 for anything but a regular file, so a folder or a link is not confused with an
    // empty file, whose size is 0.
    qint64 size = -1;
    QDateTime modified;
    // Stays empty when the file could not be opened; size and time are then what is left to
    // compare.
    QByteArray sha256;

    // The modification time counts too, so a file rewritten with the very same bytes compares as
    // changed.
    bool operator==(const FileState &o) const
    {
        return exists == o.exists && isDir == o.isDir && linkTarget == o.linkTarget &&
               size == o.size && modified == o.modified && sha256 == o.sha256;
    }
    bool operator!=(const FileState &o) const { return !(*this == o); }

    // For failure messages only. The hash is cut to 16 hex digits, the first 8 of its 32 bytes,
    // while the comparison uses the whole of it.
    QString toString() const
    {
        if (!exists)
            return QStringLiteral("absent");
        if (!linkTarget.isEmpty())
            return QStringLiteral("link to ") + linkTarget;
        if (isDir)
            return QStringLiteral("folder");
        return QStringLiteral("%1 bytes, modified %2, sha256 %3")
            .arg(size)
            .arg(modified.toString(Qt::ISODateWithMs))
            .arg(QString::fromLatin1(sha256.toHex().left(16)));
    }
};

// Takes the snapshot in order of kind and returns as soon as the kind is known, so later fields
// keep their defaults. The early returns also decide what is read: only a regular file gets as far
// as being opened.
FileState fileState(const QString &path)
{
    const QFileInfo info(path);
    FileState s;
    // QFileInfo::exists() follows links and is false for one whose target is gone; asking
    // isSymLink() as well keeps a dangling link from being recorded as absent.
    s.exists = info.exists() || info.isSymLink();
    if (!s.exists)
        return s;
    // A link is the user's as it stands; its target may be a device such as /dev/full.
    if (info.isSymLink()) {
        // The target is an absolute path even where the link was made with a relative one. A
        // change to the target's content does not show here; it shows in the snapshot of the
        // target under its own name.
        s.linkTarget = info.symLinkTarget();
        return s;
    }
    s.isDir = info.isDir();
    // Devices, pipes and sockets stop here, since reading one for its hash could block or go on
    // without end.
    if (!info.isFile())
        return s;
    s.size = info.size();
    s.modified = info.fileTime(QFileDevice::FileModificationTime);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Reads from the open file to its end piece by piece, so a long clip is not held in memory
        // whole.
        hash.addData(&f);
        s.sha256 = hash.result();
    }
    return s;
}

using FolderState = QMap<QString, FileState>;

// Snapshots one level of a folder, keyed by name. A subfolder is recorded only as being a folder,
// so a case that cares about its content must look inside separately, as badInput does with
// folder.mp4.
FolderState folderState(const QString &dir)
{
    FolderState state;
    // Hidden brings in names that start with a dot, such as the file a tool writes beside the
    // destination, and System brings in links to devices and dangling links. Without these flags
    // such leftovers would go unseen.
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        state.insert(name, fileState(dir + u'/' + name));
    return state;
}

// Labels of the window's codec lists.
const QString videoSame = QStringLiteral("Same as source");
// The None labels serve twice: they pick an entry in a list, and verifyFormUsable compares the
// lists' current text with them to work out whether Start should be enabled.
const QString videoNone = QStringLiteral("None");
const QString videoH264 = QStringLiteral("H.264");
const QString videoProRes = QStringLiteral("ProRes");
const QString audioSame = QStringLiteral("Same as source");
const QString audioNone = QStringLiteral("None");
const QString audioAac = QStringLiteral("AAC");
const QString audioG711 = QStringLiteral("G.711");

// expectAlert compares titles and texts for equality, so a change of wording in the window has to
// be made here as well.
const QString doneTitle = QStringLiteral("Conversion done");
const QString doneDesc = QStringLiteral("The conversion completed successfully.");
const QString failedTitle = QStringLiteral("Conversion failed");

} // namespace

// One object serves the whole run. Qt Test calls initTestCase once, then init and cleanup around
// each row of each case, so what init assigns is new for every row while the clips live on.
// cleanup runs after a failed or skipped row too.
class tst_Faults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data supplies the rows for the slot of the same name. It runs before init,
    // when the case's folder does not exist yet, so rows hold bare names or a %1 for the folder
    // instead of finished paths.
    void missingSource_data();
    void missingSource();
    void badInput_data();
    void badInput();
    void overwritePrompt_data();
    void overwritePrompt();
    void oddPaths_data();
    void oddPaths();
    void toolMissing();
    void toolOnlyAtFallback();
    void unknownDuration_data();
    void unknownDuration();
    void stopLongConversion();
    void stopToolThatIgnoresQuit();
    void closeWindowMidConversion_data();
    void closeWindowMidConversion();
    void recoveredDamagedInput();
    void diskFull();
    void toolCrashesMidRun();
    void toolAlwaysCrashes();

private:
    // A case's source (a clip copied into the case's folder) with its state
    // before the run, and the destination beside it.
    struct CaseFiles
    {
        QString source;
        QString destination;
        // Taken after the copy and before the form is filled, so it is the state the source must
        // still have at the end.
        FileState sourceBefore;
    };

    // Builds the path without asking whether the file is there, which lets initTestCase use it for
    // clips that are still to be made.
    QString clip(const QString &name) const { return clips.filePath(name); }
    // Valid only between init and cleanup, as the folder does not exist outside them. The name may
    // hold subfolders, which are not created here.
    QString casePath(const QString &name) const { return caseDir->path() + u'/' + name; }
    QQuickItem *item(const char *name) const { return ui.item(name); }
    void copyClip(const QString &clipName, const QString &target);
    void useFakeTool(const QByteArray &output, const QByteArrayList &vars);

    void chooseEntry(const char *combo, const QString &label);
    void fillForm(const QString &source, const QString &destination, const QString &video,
                  const QString &audio);
    void prepareForm(CaseFiles *files, const QString &clipName, const QString &destinationName,
                     const QString &video, const QString &audio);
    void pressStart();
    void startAndWaitForProgress(const char *endedTooSoon);
    void expectAlert(int timeoutMs, const QString &title, const QString &desc);
    void verifyNothingAnnounced();
    void verifyFormUsable();
    void verifyNoToolLeft(int timeoutMs);
    void verifyNothingBeside(const QString &destination);
    void verifyUnchanged(const QString &path, const FileState &before);
    void verifyVideoAndAudio(const QString &file, MediaFixtures::Probe *probed = nullptr);
    void recordProgress();
    void verifyProgressNeverBackwards();
    qint64 toolPid();

    QTemporaryDir clips;
    // Held by pointer so that each row gets a new folder and cleanup decides the moment at which
    // the old one is deleted.
    std::unique_ptr<QTemporaryDir> caseDir;
    // Null unless the case called useFakeTool; only then may runs() be asked for.
    std::unique_ptr<FakeToolScript> fakeTool;
    QString previousWorkingDir;
    WindowDriver ui;
    // Not owned here: taken from backEndInstance after the window has loaded and cleared once the
    // window is unloaded.
    BackEnd *backEnd = nullptr;
    // (back-end value, what the bar shows) at every change of progressValue.
    QList<QPair<double, double>> progressSeen;
};

// Prepares what the rows share. When a check fails here Qt Test runs no case at all, so a clip
// that could not be made is reported once, by name, and not as a string of odd conversion
// failures.
void tst_Faults::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
             "ffmpeg is needed to make the clips and to run the stand-in tool");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(),
             "ffprobe is needed to check the outputs");
    QVERIFY(clips.isValid());
    // What the window remembers stays out of the user's settings.
    QStandardPaths::setTestModeEnabled(true);

    // The cases close the window themselves; the application must not quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The crash case kills ffmpeg with SIGSEGV; no core file may be left behind.
    const rlimit noCore{0, 0};
    // Resource limits are inherited by child processes, so setting this once in the test covers
    // the tools that are started later.
    setrlimit(RLIMIT_CORE, &noCore);

    const QString avGraph = QStringLiteral("testsrc=size=160x120:rate=25");
    const QString hdGraph = QStringLiteral("testsrc2=size=1280x720:rate=25");
    const QString tone = QStringLiteral("sine=frequency=440");
    const QStringList x264Fast{QStringLiteral("-c:v"), QStringLiteral("libx264"),
                               QStringLiteral("-preset"), QStringLiteral("ultrafast")};
    const QStringList aac{QStringLiteral("-c:a"), QStringLiteral("aac")};
    // The -t comes after the inputs and so limits the output. The generated pictures and tone have
    // no end of their own; a recipe without it needs another limit, as -frames:v is for one.mp4
    // and noframes.mp4.
    const auto seconds = [](int s) {
        return QStringList{QStringLiteral("-t"), QString::number(s)};
    };
    const QStringList mpeg4{QStringLiteral("-c:v"), QStringLiteral("mpeg4")};

    // One clip to make: its name for the failure message and the complete ffmpeg arguments, which
    // end in the output path.
    struct Recipe
    {
        QString name;
        QStringList args;
    };
    // The order within a recipe matters, because ffmpeg applies options to the next file named:
    // first the inputs, then the codecs and the limit, and last the output, whose extension
    // selects the format.
    const QList<Recipe> recipes = {
        // One second of video and sound: the everyday source.
        {QStringLiteral("av.mp4"),
         lavfi(avGraph) + lavfi(tone) + mpeg4 + aac + seconds(1) + QStringList{clip("av.mp4")}},
        {QStringLiteral("audio.m4a"),
         lavfi(tone) + aac + seconds(1) + QStringList{clip("audio.m4a")}},
        // Long enough in HD that Stop, a close and a crash land mid-run.
        {QStringLiteral("long.mp4"), lavfi(hdGraph) + lavfi(tone) + x264Fast + aac + seconds(20) +
                                         QStringList{clip("long.mp4")}},
        {QStringLiteral("medium.mp4"), lavfi(hdGraph) + lavfi(tone) + x264Fast + aac + seconds(6) +
                                           QStringList{clip("medium.mp4")}},
        // Sources whose duration is unknown, zero or a guess.
        {QStringLiteral("raw.h264"),
         lavfi(avGraph) + x264Fast + seconds(2) + QStringList{clip("raw.h264")}},
        {QStringLiteral("raw.m1v"),
         lavfi(avGraph) + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg1video")} +
             seconds(2) + QStringList{clip("raw.m1v")}},
        {QStringLiteral("raw.aac"), lavfi(tone) + aac + seconds(3) + QStringList{clip("raw.aac")}},
        {QStringLiteral("zero.flac"), lavfi(tone) + seconds(0) + QStringList{clip("zero.flac")}},
        {QStringLiteral("one.mp4"),
         lavfi(avGraph) + mpeg4 +
             QStringList{QStringLiteral("-frames:v"), QStringLiteral("1"), clip("one.mp4")}},
        {QStringLiteral("noframes.mp4"),
         lavfi(avGraph) + mpeg4 +
             QStringList{QStringLiteral("-frames:v"), QStringLiteral("0"), clip("noframes.mp4")}},
    };
    for (const Recipe &recipe : recipes) {
        QString error;
        QVERIFY2(MediaFixtures::runFfmpeg(recipe.args, &error),
                 qPrintable(QStringLiteral("making %1: %2").arg(recipe.name, error)));
    }

    // A broadcast-like stream with a burst of garbage over its middle, which
    // ffmpeg complains about and gets over.
    QString error;
    // The extension .ts gives an MPEG transport stream, made of packets of 188 bytes that each
    // start with a sync byte, so a reader can find its place again after garbage. That is what
    // makes this clip damaged but still convertible.
    QVERIFY2(MediaFixtures::runFfmpeg(
                 lavfi(QStringLiteral("testsrc=duration=6:size=320x240:rate=25")) + lavfi(tone) +
                     QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                                 QStringLiteral("-b:v"), QStringLiteral("1M"),
                                 QStringLiteral("-c:a"), QStringLiteral("mp2")} +
                     seconds(6) + QStringList{clip("damaged.ts")},
                 &error),
             qPrintable(error));
    QFile damaged(clip("damaged.ts"));
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    // A fixed seed gives the same garbage on each run, so a failure of the damaged-input case can
    // be repeated.
    QRandomGenerator garbage(8);
    // Left uninitialised because the loop below fills every byte. 16384 bytes spoil about 87
    // packets of 188 bytes, a small part of a stream of six seconds.
    QByteArray burst(16384, Qt::Uninitialized);
    for (char &c : burst)
        c = char(garbage.bounded(256));
    // Seeking to the middle and writing there replaces bytes without moving any, so the file keeps
    // its length and both its ends stay good. This also needs ReadWrite above, as WriteOnly alone
    // would empty the file.
    QVERIFY(damaged.seek(damaged.size() / 2));
    QCOMPARE(damaged.write(burst), burst.size());
    damaged.close();

    QFile text(clip("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Shopping list: milk, bread.\nNot a video at all.\n");
    text.close();
    // Opening for writing is enough to create the file; nothing is written, so it stays at 0
    // bytes.
    QFile empty(clip("empty.mp4"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
}

// Builds one row's surroundings in an order that matters: the folder first, since the tool paths
// lie in it, then the window, which brings the back-end, then the controller, and last the
// controller's tool locations.
void tst_Faults::init()
{
    caseDir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                              QStringLiteral("/ostrevan-faults-XXXXXX"));
    QVERIFY(caseDir->isValid());
    // Tools inherit the working folder: relative names resolve in the case's folder.
    previousWorkingDir = QDir::currentPath();
    // This has to be undone before the folder is deleted, which is why the old working folder is
    // remembered first.
    QVERIFY(QDir::setCurrent(caseDir->path()));
    progressSeen.clear();

    // Cleared before the load so that the check after it proves this window set the pointer, and
    // not one left from the row before.
    backEndInstance = nullptr;
    // Done before the window loads, so that a row does not begin with choices remembered from an
    // earlier one. A file that is not there makes remove() return false, which is no error here.
    QFile::remove(Preferences::location());
    STEP(ui.load(Startup::mainDocument()));
    backEnd = backEndInstance;
    QVERIFY(backEnd);
    ConversionController::setUp();
    QVERIFY(converterInstance);
    // The stand-in tool; the fallback is a place where nothing is.
    converterInstance->setToolLocations(QStringLiteral(QUILLRUN_PATH),
                                        casePath(QStringLiteral("no-fallback/Quillrun")));
    // The cases click as soon as init returns, so the window has to be on screen by then.
    QVERIFY(QTest::qWaitForWindowExposed(ui.window()));
}

// Has to cope with a row that broke off at any point, including inside init, so it asks before
// tearing down the controller, and the remaining resets do no harm when there is nothing to reset.
void tst_Faults::cleanup()
{
    // What start-up does when the event loop has ended.
    if (converterInstance)
        ConversionController::tearDown();
    // The window goes after the controller, so a conversion still running in a failed row is dealt
    // with while the window and its back-end exist.
    ui.unload();
    backEnd = nullptr;
    backEndInstance = nullptr;
    fakeTool.reset();
    // Leaves the case's folder before the next line deletes it, and before the next row records
    // the current folder as the one to return to.
    QDir::setCurrent(previousWorkingDir);
    caseDir.reset();
}

// QFile::copy does not overwrite, so a target that already exists fails the case instead of being
// taken for the clip.
void tst_Faults::copyClip(const QString &clipName, const QString &target)
{
    QVERIFY2(QFile::copy(clip(clipName), target), qPrintable(target));
}

// Runs the scripted fake tool in place of the stand-in.
void tst_Faults::useFakeTool(const QByteArray &output, const QByteArrayList &vars)
{
    fakeTool = std::make_unique<FakeToolScript>(caseDir->path());
    QVERIFY(fakeTool->setOutput(output));
    fakeTool->setVariables(vars);
    converterInstance->setToolLocations(QStringLiteral(FAKETOOL_PATH),
                                        casePath(QStringLiteral("no-fallback/Quillrun")));
}

// The entry of a list with that label becomes its current one.
void tst_Faults::chooseEntry(const char *combo, const QString &label)
{
    QQuickItem *list = item(combo);
    QVERIFY(list);
    // invokeMethod reports only that find() could be called; a label that is not in the list comes
    // back as -1. The separate check names the missing label, where setting index -1 would quietly
    // leave nothing selected.
    int index = -1;
    QVERIFY(
        QMetaObject::invokeMethod(list, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, label)));
    QVERIFY2(index >= 0, qPrintable(label));
    QVERIFY(list->setProperty("currentIndex", index));
}

// As a user would: names typed into the fields, codecs picked from the lists.
void tst_Faults::fillForm(const QString &source, const QString &destination, const QString &video,
                          const QString &audio)
{
    QVERIFY(item("txtSource")->setProperty("text", source));
    QVERIFY(item("txtDest")->setProperty("text", destination));
    STEP(chooseEntry("comboVideo", video));
    STEP(chooseEntry("comboAudio", audio));
    // The names have to arrive in the back-end exactly as entered, relative ones included.
    // Checking it here tells a form that lost a name from a conversion that went wrong.
    QCOMPARE(backEnd->srcFileName(), source);
    QCOMPARE(backEnd->dstFileName(), destination);
}

// The clip copied into the case's folder under its own name is the source.
void tst_Faults::prepareForm(CaseFiles *files, const QString &clipName,
                             const QString &destinationName, const QString &video,
                             const QString &audio)
{
    files->source = casePath(clipName);
    files->destination = casePath(destinationName);
    STEP(copyClip(clipName, files->source));
    files->sourceBefore = fileState(files->source);
    fillForm(files->source, files->destination, video, audio);
}

// Returns after the click and not after the conversion. The caller waits for whatever should come
// next: a prompt, an alert or some progress.
void tst_Faults::pressStart()
{
    ui.click(item("btnStart"));
}

// Presses Start and waits for the bar to move; the conversion must still run then.
void tst_Faults::startAndWaitForProgress(const char *endedTooSoon)
{
    // Asks twice whether the conversion is running. The first check shows that the click started
    // it; the second is needed because a finished run also has a progress above 0, and a case that
    // stops or kills a tool would then act on nothing.
    STEP(pressStart());
    QVERIFY(backEnd->isConverting());
    QTRY_VERIFY_WITH_TIMEOUT(backEnd->progressValue() > 0, conversionTimeoutMs);
    QVERIFY2(backEnd->isConverting(), endedTooSoon);
}

// The alert opens with this title and text, and the user closes it.
void tst_Faults::expectAlert(int timeoutMs, const QString &title, const QString &desc)
{
    QString shownTitle, shownDesc;
    STEP(ui.waitForAlert(timeoutMs, &shownTitle, &shownDesc));
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownDesc, desc);
    ui.closeAlert();
}

// The window's next polls find nothing to show.
void tst_Faults::verifyNothingAnnounced()
{
    STEP(ui.waitTicks(2));
    // Looks at the back-end's flag as well as at the dialog, so an alert that is due but not yet
    // on screen also fails the check.
    QCOMPARE(backEnd->mustAlert(), false);
    QVERIFY(!ui.isShowing("alertDlg"));
}

// Idle again: every input takes edits, Start may be pressed, Stop may not.
void tst_Faults::verifyFormUsable()
{
    QCOMPARE(backEnd->isConverting(), false);
    for (const char *name : {"txtSource", "txtDest", "btnBrowseSrc", "btnBrowseDst",
                             "comboContainer", "comboVideo", "comboAudio"})
        QVERIFY2(item(name)->isEnabled(), name);
    QVERIFY(!item("btnStop")->isEnabled());
    // Whether Start should be enabled is worked out from the fields as they stand: both names
    // non-empty and not None in both lists. With None for video and AAC for audio it is enabled;
    // with None twice it is not. A name made of blanks counts as non-empty.
    const bool fieldsAllow =
        !item("txtSource")->property("text").toString().isEmpty() &&
        !item("txtDest")->property("text").toString().isEmpty() &&
        !(item("comboVideo")->property("currentText").toString() == videoNone &&
          item("comboAudio")->property("currentText").toString() == audioNone);
    QCOMPARE(item("btnStart")->isEnabled(), fieldsAllow);
}

// With no time given, at once: the program claims to have ended the tool already.
void tst_Faults::verifyNoToolLeft(int timeoutMs)
{
    const QString dir = caseDir->path();
    // A tool that reported its error may take a moment to exit by itself.
    (void)QTest::qWaitFor([&] { return ToolProcesses::leftIn(dir).isEmpty(); }, timeoutMs);
    const QStringList left = ToolProcesses::leftIn(dir);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running:\n") + left.join(u'\n')));
}

// The hidden file the tool wrote instead of the destination is gone.
void tst_Faults::verifyNothingBeside(const QString &destination)
{
    // For a destination partial.mp4 the pattern is ".partial.mp4*", so whatever suffix follows the
    // name is found too. The name is used as a wildcard pattern and must hold no *, ? or [.
    const QFileInfo info(destination);
    const QStringList left =
        info.dir().entryList({u'.' + info.fileName() + u'*'}, QDir::Hidden | QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left beside it: ") + left.join(u", ")));
}

// Equality covers absence as well: a path that was absent before must still be absent. The message
// gives both states, so a touched time can be told from changed content.
void tst_Faults::verifyUnchanged(const QString &path, const FileState &before)
{
    const FileState now = fileState(path);
    QVERIFY2(
        now == before,
        qPrintable(
            QStringLiteral("%1 was %2, is now %3").arg(path, before.toString(), now.toString())));
}

// The file plays: ffprobe reads a video and then an audio stream.
void tst_Faults::verifyVideoAndAudio(const QString &file, MediaFixtures::Probe *probed)
{
    const MediaFixtures::Probe result = MediaFixtures::probe(file);
    // Handed over before the checks, so the caller has the probe's result even when one of them
    // fails.
    if (probed)
        *probed = result;
    QVERIFY2(result.ok, qPrintable(file + QStringLiteral(": ") + result.error));
    // The whole list is compared, so a missing stream, an additional one or audio ahead of video
    // fails.
    QCOMPARE(result.kinds(), (QStringList{QStringLiteral("video"), QStringLiteral("audio")}));
}

// Must be called after init, as it connects to this row's back-end, and before Start, or the first
// values are missed. The bar is read in the same slot as the value, so each pair shows both at the
// same moment.
void tst_Faults::recordProgress()
{
    QQuickItem *bar = item("progressBar");
    QVERIFY(bar);
    connect(backEnd, &BackEnd::progressValueChanged, this, [this, bar] {
        progressSeen.append({backEnd->progressValue(), bar->property("position").toDouble()});
    });
}

// Every value is a number; neither the back-end's value nor the bar moves back
// within a run. The only step allowed down is completion, which sets exactly 1
// where the tool's last position lay past a duration that was only a guess;
// the bar, which stops at its end, shows no step back there.
void tst_Faults::verifyProgressNeverBackwards()
{
    // The whole history is put into words first, so that whichever check fails shows how the
    // values got there.
    QString seen;
    for (const auto &value : std::as_const(progressSeen))
        seen += QStringLiteral(" %1/%2").arg(value.first).arg(value.second);
    for (qsizetype i = 0; i < progressSeen.size(); ++i) {
        const double value = progressSeen.at(i).first;
        const double shown = progressSeen.at(i).second;
        // A duration of zero can turn a position into infinity or NaN. Infinity would pass the
        // comparison with the value before it, so it has to be caught here.
        QVERIFY2(std::isfinite(value) && std::isfinite(shown), qPrintable(seen));
        QVERIFY2(shown >= 0 && shown <= 1, qPrintable(seen));
        if (i == 0)
            continue;
        const double before = progressSeen.at(i - 1).first;
        // For example 0.6, 1.08, 1.0 passes: the last value is exactly 1 and the one before lay
        // above 1. 0.6, 0.5 fails, and so does 1.08, 1.02, 1.0, because 1.02 is not the last. An
        // empty list passes, so a case that needs progress must check for it separately.
        const bool completion = i == progressSeen.size() - 1 && value == 1.0;
        QVERIFY2(value >= before || (completion && before > 1.0), qPrintable(seen));
        QVERIFY2(shown >= progressSeen.at(i - 1).second, qPrintable(seen));
    }
}

// The tool of the running conversion: the one ffmpeg among our children; 0
// when there is none or more than one.
qint64 tst_Faults::toolPid()
{
    QList<qint64> pids;
    for (const ToolProcesses::Process &p : ToolProcesses::descendants()) {
        // A zombie has already ended and only waits to be collected by its parent. Counting it
        // would make one running tool look like two.
        if (p.name == "ffmpeg" && p.state != 'Z')
            pids.append(p.pid);
    }
    return pids.size() == 1 ? pids.constFirst() : 0;
}

void tst_Faults::missingSource_data()
{
    QTest::addColumn<QString>("source");

    QTest::addRow("no such file") << QStringLiteral("%1/gone.mp4");
    QTest::addRow("no such folder") << QStringLiteral("%1/nowhere/clip.mp4");
    // This row has no %1, so the replacement in the case leaves the blanks as they are. Start is
    // still enabled for them, since the field is not empty.
    QTest::addRow("blanks only") << QStringLiteral("   ");
}

void tst_Faults::missingSource()
{
    QFETCH(QString, source);
    const QString destination = casePath(QStringLiteral("out.mp4"));
    // An existing destination as well: only the missing source may be reported.
    STEP(copyClip(QStringLiteral("audio.m4a"), destination));
    // Taken once the destination is in place, so the comparison at the end covers that file too.
    const FolderState before = folderState(caseDir->path());
    STEP(fillForm(QString(source).replace(QStringLiteral("%1"), caseDir->path()), destination,
                  videoH264, audioAac));
    // Counts each change of the converting state. A final look at isConverting() would miss a
    // conversion that started and ended at once; the count of 0 below does not.
    QSignalSpy converting(backEnd, &BackEnd::isConvertingChanged);

    STEP(pressStart());
    QString title, desc;
    STEP(ui.waitForAlert(30000, &title, &desc));
    QCOMPARE(title, QStringLiteral("File not found"));
    QCOMPARE(desc, QStringLiteral("The specified source file doesn't exists."));
    // The destination exists, so a prompt would be due if the source were there. Its absence shows
    // that the source is checked first.
    QVERIFY(!ui.isShowing("promptDlg"));
    STEP(ui.closeAlert());

    QCOMPARE(converting.count(), 0);
    STEP(verifyFormUsable());
    // The names are compared first, which catches files added or removed; the loop then compares
    // each file that was there before.
    QCOMPARE(folderState(caseDir->path()).keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        STEP(verifyUnchanged(casePath(it.key()), it.value()));
    verifyNoToolLeft(0);
}

// Each row pairs a form that must fail with the reason the alert has to give. Rows whose
// destination exists are marked as prompted: the user agrees to replace it, and the failure must
// still leave it alone.
void tst_Faults::badInput_data()
{
    QTest::addColumn<QString>("source");      // %1 is the case's folder
    QTest::addColumn<QString>("destination"); // likewise
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("prompted");  // the destination exists; the user says Yes
    // A regular expression matched without regard to case. The alternatives between bars accept
    // several wordings of one reason.
    QTest::addColumn<QString>("reason"); // what the alert's description must name

    const QString av = QStringLiteral("%1/av.mp4");
    const QString out = QStringLiteral("%1/out.mp4");

    QTest::addRow("source is a folder") << QStringLiteral("%1/folder.mp4") << out << videoH264
                                        << audioAac << false << QStringLiteral("Is a directory");
    QTest::addRow("source is a text file")
        << QStringLiteral("%1/notes.txt") << out << videoH264 << audioAac << false
        << QStringLiteral("Invalid data found");
    QTest::addRow("source is empty") << QStringLiteral("%1/empty.mp4") << out << videoH264
                                     << audioAac << false << QStringLiteral("Invalid data found");
    QTest::addRow("source has no frames")
        << QStringLiteral("%1/noframes.mp4") << out << videoSame << audioSame << false
        << QStringLiteral("does not contain any stream");
    QTest::addRow("source and destination the same file")
        << av << av << videoSame << audioSame << true << QStringLiteral("in-place|same file");
    // ffmpeg refuses only a destination spelt exactly as the source.
    QTest::addRow("the same file spelt differently")
        << av << QStringLiteral("%1/./av.mp4") << videoSame << audioSame << true
        << QStringLiteral("in-place|same file");
    // link.mp4 points at av.mp4, so writing through it would overwrite the source. The two names
    // differ, and only following the link shows that they are one file.
    QTest::addRow("the same file through a link")
        << av << QStringLiteral("%1/link.mp4") << videoSame << audioSame << true
        << QStringLiteral("in-place|same file");
    QTest::addRow("destination folder missing")
        << av << QStringLiteral("%1/missing/out.mp4") << videoH264 << audioAac << false
        << QStringLiteral("No such file or directory");
    // afile is a regular file, which gives "Not a directory", where the missing folder in the row
    // above gives "No such file or directory".
    QTest::addRow("destination under a regular file")
        << av << QStringLiteral("%1/afile/out.mp4") << videoH264 << audioAac << false
        << QStringLiteral("Not a directory");
    // No folder can be created under /proc, not even by root, so this row fails alike whoever runs
    // the tests.
    QTest::addRow("destination under /proc")
        << av << QStringLiteral("/proc/ostrevan-faults/out.mp4") << videoH264 << audioAac << false
        << QStringLiteral("No such file or directory");
    QTest::addRow("destination is a folder")
        << av << QStringLiteral("%1/folder.mp4") << videoH264 << audioAac << true
        << QStringLiteral("Is a directory");
    // The path has no extension, so the output format cannot be told from it and the run fails
    // before anything is written. The next row reaches the same device through a link named
    // full.ts, which supplies a format, and so fails on writing.
    QTest::addRow("destination /dev/full") << av << QStringLiteral("/dev/full") << videoH264
                                           << audioAac << true << QStringLiteral("output format");
    QTest::addRow("destination on a full disk")
        << av << QStringLiteral("%1/full.ts") << videoH264 << audioAac << true
        << QStringLiteral("No space left on device");
    QTest::addRow("destination with an unknown extension")
        << av << QStringLiteral("%1/out.xyz") << videoH264 << audioAac << false
        << QStringLiteral("output format");
    QTest::addRow("G.711 in .mp4")
        << av << out << videoH264 << audioG711 << false
        << QStringLiteral("pcm_mulaw|not (currently )?supported|container");
    // The same refusal as in the row above, but with a file at the destination that has to outlive
    // it.
    QTest::addRow("G.711 in .mp4 over an existing file")
        << av << QStringLiteral("%1/audio.m4a") << videoH264 << audioG711 << true
        << QStringLiteral("pcm_mulaw|not (currently )?supported|container");
    QTest::addRow("ProRes in .flv") << av << QStringLiteral("%1/out.flv") << videoProRes << audioAac
                                    << false << QStringLiteral("prores|not compatible|container");
    // audio.m4a has no video for Same as source to keep, and None drops its sound, so no stream is
    // left.
    QTest::addRow("None for the only stream")
        << QStringLiteral("%1/audio.m4a") << out << videoSame << audioNone << false
        << QStringLiteral("does not contain any stream");
}

// Sets up the folder, fills in the paths, takes the snapshots and only then starts. The order
// keeps the setup's own changes out of the comparison.
void tst_Faults::badInput()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, prompted);
    QFETCH(QString, reason);

    // The same furniture in every case's folder; each row uses a part of it.
    for (const char *name : {"av.mp4", "audio.m4a", "notes.txt", "empty.mp4", "noframes.mp4"})
        STEP(copyClip(QLatin1String(name), casePath(QLatin1String(name))));
    QVERIFY(QDir(caseDir->path()).mkdir(QStringLiteral("folder.mp4")));
    QFile afile(casePath(QStringLiteral("afile")));
    QVERIFY(afile.open(QIODevice::WriteOnly));
    afile.write("a file, not a folder\n");
    afile.close();
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), casePath(QStringLiteral("full.ts"))));
    // The link's target is relative and is resolved from the folder the link stands in, so it
    // means this case's av.mp4.
    QVERIFY(QFile::link(QStringLiteral("av.mp4"), casePath(QStringLiteral("link.mp4"))));

    // QFETCH made local copies, so replacing the placeholder here does not alter the row.
    source.replace(QStringLiteral("%1"), caseDir->path());
    destination.replace(QStringLiteral("%1"), caseDir->path());
    const FolderState before = folderState(caseDir->path());
    const FileState sourceBefore = fileState(source);
    STEP(recordProgress());
    STEP(fillForm(source, destination, video, audio));

    STEP(pressStart());
    if (prompted)
        STEP(ui.answerPrompt(QStringLiteral("Yes")));
    else
        QVERIFY2(!ui.isShowing("promptDlg"), "unexpected prompt");

    QString title, desc;
    STEP(ui.waitForAlert(conversionTimeoutMs, &title, &desc));
    // Logged before anything is judged, so the exact wording is on record even when a later check
    // ends the case.
    qInfo().noquote() << "alert:" << title << "/" << desc;
    STEP(ui.closeAlert());
    STEP(verifyFormUsable());
    STEP(verifyNoToolLeft(processGoneTimeoutMs));

    // Nothing of the user's changed, not even a destination they agreed to
    // replace, and nothing was left beside it.
    STEP(verifyUnchanged(source, sourceBefore));
    QCOMPARE(folderState(caseDir->path()).keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        STEP(verifyUnchanged(casePath(it.key()), it.value()));
    QVERIFY(QFileInfo(casePath(QStringLiteral("folder.mp4"))).isDir());
    // The folder's snapshot records only that it is a folder, so a file written into it would show
    // nowhere else.
    QVERIFY(QDir(casePath(QStringLiteral("folder.mp4"))).isEmpty());
    STEP(verifyProgressNeverBackwards());

    // Title and reason are judged last, so a difference in wording cannot hide a changed file or a
    // tool left running.
    QCOMPARE(title, failedTitle);
    QVERIFY2(desc.contains(QRegularExpression(reason, QRegularExpression::CaseInsensitiveOption)),
             qPrintable(QStringLiteral("the description \"%1\" does not name the reason (%2)")
                            .arg(desc, reason)));
}

void tst_Faults::overwritePrompt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::addRow("No") << QStringLiteral("No") << false;
    // Dismissing the prompt by key must count as No and not as consent.
    QTest::addRow("Escape") << QStringLiteral("Escape") << false;
    QTest::addRow("Yes") << QStringLiteral("Yes") << true;
}

void tst_Faults::overwritePrompt()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    // The existing file holds sound only, although its name ends in .mkv. After Yes, finding a
    // video stream in it therefore proves that the new output took its place.
    const QString existing = casePath(QStringLiteral("keep.mkv"));
    STEP(copyClip(QStringLiteral("audio.m4a"), existing));
    const FileState destinationBefore = fileState(existing);
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("av.mp4"), QStringLiteral("keep.mkv"), videoSame,
                     audioSame));
    QSignalSpy converting(backEnd, &BackEnd::isConvertingChanged);

    STEP(pressStart());
    STEP(ui.answerPrompt(answer));

    if (replaced) {
        STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
        QVERIFY(fileState(files.destination) != destinationBefore);
        STEP(verifyVideoAndAudio(files.destination));
    } else {
        // Declining starts nothing, so the next polls find nothing to show.
        STEP(verifyNothingAnnounced());
        // The spy was set up after the form was filled, so a count of 0 means that declining did
        // not even start a conversion for a moment.
        QCOMPARE(converting.count(), 0);
        STEP(verifyUnchanged(files.destination, destinationBefore));
    }
    STEP(verifyFormUsable());
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    verifyNoToolLeft(processGoneTimeoutMs);
}

// Names that a shell, a wildcard, an option parser or a reader of the tool's log could take for
// something else. Each has to reach the tool as one unchanged argument, or the output appears
// under another name.
void tst_Faults::oddPaths_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("relative"); // names as typed, resolved in the working folder

    QTest::addRow("spaces") << QStringLiteral("my holiday clip.mp4")
                            << QStringLiteral("out folder/my result.mkv") << videoSame << audioSame
                            << false;
    QTest::addRow("single quotes")
        << QStringLiteral("it's mine.mp4") << QStringLiteral("'quoted' copy.mp4") << videoH264
        << audioAac << false;
    QTest::addRow("double quotes")
        << QStringLiteral("say \"cheese\".mp4") << QStringLiteral("\"out\".mkv") << videoSame
        << audioSame << false;
    QTest::addRow("accents") << QStringLiteral("café crème.mp4") << QStringLiteral("résumé/été.mkv")
                             << videoSame << audioSame << false;
    QTest::addRow("Japanese") << QStringLiteral("日本の動画.mp4") << QStringLiteral("日本/出力.mp4")
                              << videoH264 << audioAac << false;
    QTest::addRow("emoji") << QStringLiteral("🎬 clip.mp4") << QStringLiteral("🎉 done 😀.mkv")
                           << videoSame << audioSame << false;
    QTest::addRow("shell characters")
        << QStringLiteral("a;b&c $(x) `y` \\z.mp4") << QStringLiteral("*?[1] |<>.mkv") << videoSame
        << audioSame << false;
    QTest::addRow("everything at once")
        << QStringLiteral("l'été \"日本\" 🎬 x.mp4") << QStringLiteral("it's \"é 日本\" 🎉.mp4")
        << videoH264 << audioAac << false;
    // ffmpeg prints file names in its log. A search for failure phrases or progress words anywhere
    // in that log would be misled by these names, although the conversion succeeds. The slash
    // makes the first part of the destination a folder.
    QTest::addRow("ffmpeg's failure words")
        << QStringLiteral("Conversion failed! No such file or directory.mp4")
        << QStringLiteral("Invalid data found when processing input/muxing overhead: 1%.mkv")
        << videoH264 << audioAac << false;
    // The names have to be relative: with a folder in front, the argument would start with a slash
    // and the dash would not be put to the test.
    QTest::addRow("leading dash, relative")
        << QStringLiteral("-in.mp4") << QStringLiteral("-out.mkv") << videoSame << audioSame
        << true;
}

void tst_Faults::oddPaths()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, relative);

    const QString sourceFile = casePath(source);
    const QString destinationFile = casePath(destination);
    // Makes the subfolder that some destinations name. For a plain name this is the case's folder
    // itself, where mkpath() succeeds because it already exists.
    QVERIFY(QDir().mkpath(QFileInfo(destinationFile).path()));
    STEP(copyClip(QStringLiteral("av.mp4"), sourceFile));
    const FileState sourceBefore = fileState(sourceFile);
    STEP(recordProgress());
    STEP(fillForm(relative ? source : sourceFile, relative ? destination : destinationFile, video,
                  audio));

    STEP(pressStart());
    QVERIFY(!ui.isShowing("promptDlg"));
    STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
    STEP(verifyFormUsable());
    // Compared with exactly 1: completion has to set the end value, as the last position the tool
    // reports may fall short of it.
    QCOMPARE(backEnd->progressValue(), 1.0);

    STEP(verifyUnchanged(sourceFile, sourceBefore));
    STEP(verifyVideoAndAudio(destinationFile));
    // Nothing was written under a mangled name beside the intended one.
    QStringList expected{QFileInfo(source).fileName(), QFileInfo(destination).path() == u"."
                                                           ? QFileInfo(destination).fileName()
                                                           : destination.section(u'/', 0, 0)};
    // The folder should hold the source and the first part of the destination: "résumé/été.mkv"
    // adds "résumé", a plain name adds itself. Both lists are sorted the same way because
    // entryList() uses an order of its own.
    expected.sort();
    QStringList present = QDir(caseDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    present.sort();
    QCOMPARE(present, expected);
    STEP(verifyProgressNeverBackwards());
    verifyNoToolLeft(processGoneTimeoutMs);
}

// Both locations point into folders that do not exist, so starting the tool fails at the first
// place and at the fallback.
void tst_Faults::toolMissing()
{
    converterInstance->setToolLocations(casePath(QStringLiteral("here/Quillrun")),
                                        casePath(QStringLiteral("there/Quillrun")));
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("av.mp4"), QStringLiteral("out.mp4"), videoH264,
                     audioAac));

    STEP(pressStart());
    STEP(expectAlert(30000, failedTitle,
                     QStringLiteral("The converter, Quillrun, could not be started. Reinstall "
                                    "Ostrevan to put it back.\nQuillrun not found.")));
    STEP(verifyFormUsable());
    // A tool that never started must not move the bar.
    QCOMPARE(backEnd->progressValue(), 0.0);
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    QVERIFY(!QFileInfo::exists(files.destination));
    verifyNoToolLeft(0);
}

// The reverse of init's arrangement: nothing at the first location and the working tool at the
// second. The conversion has to succeed with the usual alert, without a word about the first
// place.
void tst_Faults::toolOnlyAtFallback()
{
    converterInstance->setToolLocations(casePath(QStringLiteral("here/Quillrun")),
                                        QStringLiteral(QUILLRUN_PATH));
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("av.mp4"), QStringLiteral("out.mp4"), videoH264,
                     audioAac));

    STEP(pressStart());
    STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
    STEP(verifyFormUsable());
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    STEP(verifyVideoAndAudio(files.destination));
    verifyNoToolLeft(processGoneTimeoutMs);
}

void tst_Faults::unknownDuration_data()
{
    QTest::addColumn<QString>("clipName");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("playable"); // the output holds something to play

    // ffmpeg says "Duration: N/A": progress is measured against the one-hour default.
    QTest::addRow("raw H.264 stream") << QStringLiteral("raw.h264") << QStringLiteral("out.mkv")
                                      << videoSame << audioSame << true;
    // "Duration: 00:00:00.00" followed by real positions: a division by zero.
    QTest::addRow("raw MPEG-1 stream")
        << QStringLiteral("raw.m1v") << QStringLiteral("out.mp4") << videoH264 << audioSame << true;
    // A duration guessed from the bit rate, shorter than the stream: positions pass 1.
    QTest::addRow("raw AAC stream")
        << QStringLiteral("raw.aac") << QStringLiteral("out.m4a") << videoNone << audioAac << true;
    // ffmpeg would write a file with no packets, which it cannot read back
    // itself: that is a failure, and no such file is left.
    QTest::addRow("no samples") << QStringLiteral("zero.flac") << QStringLiteral("out.mka")
                                << videoSame << audioSame << false;
    // A single frame at 25 frames a second lasts 0.04 s, so the run may be over before the tool
    // has reported any position worth showing.
    QTest::addRow("one frame") << QStringLiteral("one.mp4") << QStringLiteral("out.mkv")
                               << videoH264 << audioSame << true;
}

// Any route to the end is accepted as long as the values are finite, do not go back and finish at
// 1. How far the bar gets before that depends on the duration assumed.
void tst_Faults::unknownDuration()
{
    QFETCH(QString, clipName);
    QFETCH(QString, destination);
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, playable);

    STEP(recordProgress());
    CaseFiles files;
    STEP(prepareForm(&files, clipName, destination, video, audio));

    STEP(pressStart());
    // The row without samples expects a failure and returns early, since the progress and output
    // checks below apply to a finished conversion.
    if (!playable) {
        STEP(expectAlert(conversionTimeoutMs, failedTitle,
                         QStringLiteral("Output file is empty, nothing was encoded")));
        STEP(verifyFormUsable());
        STEP(verifyUnchanged(files.source, files.sourceBefore));
        QVERIFY(!QFileInfo::exists(files.destination));
        verifyNoToolLeft(processGoneTimeoutMs);
        return;
    }
    STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
    STEP(verifyFormUsable());

    // Needed before constLast(), which must not be called on an empty list, and because the check
    // for backward steps passes when nothing was recorded.
    QVERIFY(!progressSeen.isEmpty());
    // For raw.h264, 2 s measured against one hour come to about 0.0006, so only the step made on
    // completion can bring the value to 1.
    QCOMPARE(progressSeen.constLast().first, 1.0);
    STEP(verifyProgressNeverBackwards());
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    const MediaFixtures::Probe result = MediaFixtures::probe(files.destination);
    QVERIFY2(result.ok, qPrintable(result.error));
    verifyNoToolLeft(processGoneTimeoutMs);
}

// Stops a real encoder in mid-run. The clip lasts 20 s, long enough for the click to land while
// there is still much left to convert.
void tst_Faults::stopLongConversion()
{
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("long.mp4"), QStringLiteral("partial.mp4"), videoH264,
                     audioAac));
    STEP(startAndWaitForProgress("the conversion ended before Stop could be pressed"));

    STEP(ui.click(item("btnStop")));
    QCOMPARE(backEnd->isConverting(), false);
    // Checked without waiting, because the click on Stop is expected to return only when the tool
    // has ended.
    verifyNoToolLeft(0);
    const double stoppedAt = backEnd->progressValue();
    // Strictly between the ends: the stop neither resets the progress nor counts as completion.
    QVERIFY(stoppedAt > 0 && stoppedAt < 1);

    // A stop is no failure and no success: nothing is announced.
    STEP(verifyNothingAnnounced());
    // Asked again after the polls, so that late output of the stopped tool cannot have moved the
    // value.
    QCOMPARE(backEnd->progressValue(), stoppedAt);
    STEP(verifyFormUsable());

    STEP(verifyUnchanged(files.source, files.sourceBefore));
    // The tool finished what it had written: the part is a playable file. On a
    // machine too busy for it to finish within Stop's wait it was killed, and
    // then nothing is left: never a broken file.
    STEP(verifyNothingBeside(files.destination));
    if (!QFileInfo::exists(files.destination))
        QSKIP("the tool did not finish within Stop's wait and was killed");
    const MediaFixtures::Probe result = MediaFixtures::probe(files.destination);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.kinds().contains(QStringLiteral("video")));
    QVERIFY(result.duration > 0);
    // The whole clip lasts 20 s, so a shorter result shows that the run really was cut off.
    QVERIFY(result.duration < 20);
    verifyNoToolLeft(0);
}

// The scripted tool reports second 5 of 10 and then stays, ignoring the request to quit, so Stop
// must end it by force.
void tst_Faults::stopToolThatIgnoresQuit()
{
    STEP(useFakeTool(
        "  Duration: 00:00:10.00, start: 0.000000, bitrate: 100 kb/s\n"
        "frame=  125 fps=0.0 q=-1.0 size=     256kB time=00:00:05.00 bitrate= 419.4kbits/s "
        "speed=10x\r",
        {"FAKETOOL_IGNORE_QUIT=1"}));
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("av.mp4"), QStringLiteral("out.mp4"), videoH264,
                     audioAac));

    STEP(pressStart());
    // 5 s of 10 s is 0.5. Reaching that value shows that the tool is up and its output has been
    // read before Stop is pressed.
    QTRY_COMPARE(backEnd->progressValue(), 0.5);
    // Shows that the process search does find this tool, without which finding none after the stop
    // would prove nothing.
    QVERIFY(!ToolProcesses::leftIn(caseDir->path()).isEmpty());

    // Returns after the 3 s the tool is given to quit.
    STEP(ui.click(item("btnStop")));
    QCOMPARE(backEnd->isConverting(), false);
    verifyNoToolLeft(0);
    const QList<FakeToolRun> runs = fakeTool->runs();
    QVERIFY(!runs.isEmpty());
    // Having no process left is not enough, as the tool might have given in. Its own record has to
    // say that it did not end by itself.
    for (const FakeToolRun &run : runs)
        QVERIFY2(!run.endedByItself, "the tool ended by itself; it should be killed");

    STEP(verifyNothingAnnounced());
    STEP(verifyFormUsable());
    STEP(verifyUnchanged(files.source, files.sourceBefore));
}

void tst_Faults::closeWindowMidConversion_data()
{
    QTest::addColumn<bool>("ignoresQuit");

    QTest::addRow("tool quits when asked") << false;
    QTest::addRow("tool ignores quit") << true;
}

// Closes the window in mid-run, once with the real encoder on a 20 s clip and once with a scripted
// tool that does not quit. In the second the reported position is 2 s of 20 s, a progress of 0.1,
// enough for the wait below to end.
void tst_Faults::closeWindowMidConversion()
{
    QFETCH(bool, ignoresQuit);

    if (ignoresQuit) {
        STEP(useFakeTool(
            "  Duration: 00:00:20.00, start: 0.000000, bitrate: 100 kb/s\n"
            "frame=   50 fps=0.0 q=-1.0 size=     256kB time=00:00:02.00 bitrate= 1.0kbits/s "
            "speed=1x\r",
            {"FAKETOOL_IGNORE_QUIT=1"}));
    }
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("long.mp4"), QStringLiteral("partial.mp4"), videoH264,
                     audioAac));
    STEP(startAndWaitForProgress("the conversion ended before the window could be closed"));
    QVERIFY(!ToolProcesses::leftIn(caseDir->path()).isEmpty());

    // As at exit: the window goes, then start-up tears the controller down.
    QVERIFY(ui.window()->close());
    // Returns only when the tool is gone, as the check without waiting below demands. It also
    // clears converterInstance, so cleanup does not tear the controller down a second time.
    ConversionController::tearDown();
    QCOMPARE(converterInstance, nullptr);
    verifyNoToolLeft(0);

    STEP(verifyUnchanged(files.source, files.sourceBefore));
    // A tool that had to be killed leaves nothing, one that finished in time a
    // playable file: never a broken one, and nothing beside it.
    STEP(verifyNothingBeside(files.destination));
    // This tool can end only by being killed, so here a file at the destination is an error, while
    // the real encoder may have finished one in time.
    if (ignoresQuit) {
        QVERIFY(!QFileInfo::exists(files.destination));
        return;
    }
    if (!QFileInfo::exists(files.destination))
        QSKIP("the tool did not finish within the wait at exit and was killed");
    const MediaFixtures::Probe result = MediaFixtures::probe(files.destination);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.duration > 0);
}

// ffmpeg logs errors for the spoilt middle and carries on. Those lines alone must not turn a
// finished conversion into a failure; the alert has to report success and both streams have to be
// there.
void tst_Faults::recoveredDamagedInput()
{
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("damaged.ts"), QStringLiteral("out.mkv"), videoH264,
                     audioAac));
    STEP(pressStart());
    STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
    STEP(verifyFormUsable());
    STEP(verifyVideoAndAudio(files.destination));
    verifyNoToolLeft(processGoneTimeoutMs);
}

// Fills a disk of 256 KiB with the output of a six-second HD clip while a file the user agreed to
// replace lies on it. The failure must name the full disk, keep the old file and give back the
// space.
void tst_Faults::diskFull()
{
    // A small file system of its own, so that filling it harms nothing else.
    const QString mountPoint = casePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mountPoint});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP("mounting a small file system needs root");
    // Set up only once the mount has succeeded, and run on every way out of the function, failed
    // checks included. The disk is therefore detached before cleanup deletes the folder it is
    // mounted in; -l detaches it even while something still uses it.
    auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint});
    });

    const QString existing = mountPoint + QStringLiteral("/out.mp4");
    STEP(copyClip(QStringLiteral("audio.m4a"), existing));
    const FolderState before = folderState(mountPoint);
    // Measured with the existing file in place, so it is the room that must be free again after
    // the failure.
    const qint64 freeBefore = QStorageInfo(mountPoint).bytesFree();

    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("medium.mp4"), QStringLiteral("small/out.mp4"),
                     videoH264, audioAac));
    STEP(pressStart());
    STEP(ui.answerPrompt(QStringLiteral("Yes")));
    QString title, desc;
    STEP(ui.waitForAlert(conversionTimeoutMs, &title, &desc));
    qInfo().noquote() << "alert:" << title << "/" << desc;
    QCOMPARE(title, failedTitle);
    QVERIFY2(desc.contains(QStringLiteral("No space left on device")), qPrintable(desc));
    STEP(ui.closeAlert());
    verifyNoToolLeft(processGoneTimeoutMs);

    // The disk is as it was: the same files, the same room.
    QCOMPARE(folderState(mountPoint), before);
    // A new QStorageInfo is needed to read the current figure. Space comes back only when a
    // deleted file is no longer open in any process, so the tools have to be gone first.
    QCOMPARE(QStorageInfo(mountPoint).bytesFree(), freeBefore);
}

// Kills the encoder once in mid-run and expects success all the same: the conversion is to be
// started again without the user noticing.
void tst_Faults::toolCrashesMidRun()
{
    // The stand-in behind a wrapper that notes each start's first argument;
    // the wrapper becomes the stand-in, which becomes ffmpeg, all one process.
    const QString toolDir = casePath(QStringLiteral("tool"));
    QVERIFY(QDir().mkpath(toolDir));
    const QString starts = toolDir + QStringLiteral("/starts");
    QFile wrapper(toolDir + QStringLiteral("/Quillrun"));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    // Appending with >> keeps one line per start, so a restart adds to the first entry. "$@" hands
    // on the arguments unchanged, and exec keeps the process id, so the tool that is killed later
    // is the process the program started.
    wrapper.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexec '%2' \"$@\"\n")
                      .arg(starts, QStringLiteral(QUILLRUN_PATH))
                      .toUtf8());
    // Closed so that the whole text is on disk and the script is no longer open for writing when
    // it is run.
    wrapper.close();
    QVERIFY(wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner));
    converterInstance->setToolLocations(wrapper.fileName(),
                                        casePath(QStringLiteral("no-fallback/Quillrun")));

    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("medium.mp4"), QStringLiteral("out.mp4"), videoH264,
                     audioAac));
    STEP(startAndWaitForProgress("the conversion ended before the tool could crash"));
    const qint64 crashed = toolPid();
    // Must come before the kill, as a pid of 0 would send the signal to the test's own process
    // group. The message lists what was running instead.
    QVERIFY2(crashed > 0, qPrintable(ToolProcesses::leftIn(caseDir->path()).join(u'\n')));
    QCOMPARE(::kill(pid_t(crashed), SIGSEGV), 0);

    STEP(expectAlert(conversionTimeoutMs, doneTitle, doneDesc));
    STEP(verifyFormUsable());

    QFile startsFile(starts);
    QVERIFY(startsFile.open(QIODevice::ReadOnly));
    // Exactly two lines: the first start with the run code and one restart with the restart code.
    // A second restart, or one with the wrong code, fails.
    QCOMPARE(startsFile.readAll(),
             QByteArray(ToolContract::runCode) + '\n' + ToolContract::restartCode + '\n');
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    // The restarted run converted the whole source, not only what followed the crash.
    MediaFixtures::Probe result;
    STEP(verifyVideoAndAudio(files.destination, &result));
    // The clip lasts 6 s; half a second is allowed for rounding by the codecs and the container. A
    // run that had gone on from the point of the crash would come out shorter.
    QVERIFY2(result.duration > 5.5, qPrintable(QString::number(result.duration)));
    verifyNoToolLeft(processGoneTimeoutMs);
}

// The counterpart of the single crash: every run dies after reporting 1 s of 10 s, so the restarts
// have to come to an end and the failure must reach the user.
void tst_Faults::toolAlwaysCrashes()
{
    STEP(useFakeTool(
        "  Duration: 00:00:10.00, start: 0.000000, bitrate: 100 kb/s\n"
        "frame=   25 fps=0.0 q=-1.0 size=      64kB time=00:00:01.00 bitrate= 1.0kbits/s "
        "speed=1x\r",
        {"FAKETOOL_CRASH=always"}));
    CaseFiles files;
    STEP(prepareForm(&files, QStringLiteral("av.mp4"), QStringLiteral("out.mp4"), videoH264,
                     audioAac));

    STEP(pressStart());
    QString title, desc;
    STEP(ui.waitForAlert(conversionTimeoutMs, &title, &desc));
    QCOMPARE(title, failedTitle);
    QVERIFY2(desc.contains(QStringLiteral("Quillrun ended before the conversion was complete.")),
             qPrintable(desc));
    STEP(ui.closeAlert());
    STEP(verifyFormUsable());

    // The first run and then the capped restarts, each with the restart code.
    QStringList firstArguments;
    for (const FakeToolRun &run : fakeTool->runs()) {
        // constFirst() must not be called on an empty list. A run without arguments is left out,
        // and the comparison below then fails for want of an entry.
        if (!run.args.isEmpty())
            firstArguments.append(run.args.constFirst());
    }
    QStringList expected{QString::fromLatin1(ToolContract::runCode)};
    // With a cap of 2, for instance, the list would be the run code followed by the restart code
    // twice. Comparing whole lists fails on one restart too many as well as on one too few.
    for (int i = 0; i < ChildProcess::maxRestarts; ++i)
        expected.append(QString::fromLatin1(ToolContract::restartCode));
    QCOMPARE(firstArguments, expected);
    STEP(verifyUnchanged(files.source, files.sourceBefore));
    verifyNoToolLeft(processGoneTimeoutMs);
}

// Supplies main() with the application object and the run over the slots. The class is declared in
// this source file, so its moc output is included after it, where the declaration is known.
QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
