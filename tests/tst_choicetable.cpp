/*
 * Holds the table of choices against what depends on it: the arguments the job builds, the pairs
 * the codec table refuses, and the lists in the window. offeredLabels and options spell their
 * expected values out by hand, so a changed label, order or option has to be changed here as well.
 * The other tests walk the table itself or the pairs that refusedPairs() reads, and so take in new
 * rows unaided. Only windowListsAreTheTable loads the window; the tests do not depend on each
 * other's order.
 */
#include "backend.h"
#include "choicetable.h"
#include "codecsupport.h"
#include "startup.h"
#include "toolarguments.h"
#include "videofileconverter.h"
#include "windowdriver.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using ChoiceTable::Kind;

// Lets a Kind travel through the test data columns, which store QVariants. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(ChoiceTable::Kind)

namespace {

// Used in the names of data rows. "None" and "Same as source" are labels of both video and audio,
// so without the kind in front two rows would share a name.
const char *kindName(Kind kind)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // Kind left out here.
    switch (kind) {
    case Kind::Container:
        return "container";
    case Kind::Video:
        return "video";
    case Kind::Audio:
        return "audio";
    }
    return "";
}

// The pairs that backend/codectable.inc lists as refused, read from the file itself.
QSet<QPair<QString, QString>> refusedPairs()
{
    QFile file(QStringLiteral(OSTREVAN_CODEC_TABLE));
    // A file that cannot be read gives an empty set. refusedPairsNameRows() fails on that, while
    // fitsFollowsTheTable() would take it to mean that nothing is refused.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // Matches a whole line such as {".wav", "H.264"}, and passes over every other, also one that
    // is indented. MultilineOption makes ^ and $ hold at each line and not just at the ends of the
    // text. The raw string needs its own delimiter, re, because the pattern itself contains a
    // bracket followed by a quote.
    static const QRegularExpression pair(QString::fromLatin1(R"re(^\{"([^"]*)", "([^"]*)"\},$)re"),
                                         QRegularExpression::MultilineOption);
    QSet<QPair<QString, QString>> pairs;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pairs.insert({m.captured(1), m.captured(2)});
    }
    return pairs;
}

} // namespace

// The table of choices against the job's argument rules, the codec table and the window.
class tst_ChoiceTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offeredLabels_data();
    void offeredLabels();
    void options_data();
    void options();
    void everyRowSelectsItself();
    void refusedPairsNameRows();
    void fitsFollowsTheTable();
    void windowListsAreTheTable();
};

void tst_ChoiceTable::initTestCase()
{
    // Sends the standard settings and data paths to test locations, so that loading the window
    // does not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// The order counts too: the labels are compared as lists, in the order they are offered.
void tst_ChoiceTable::offeredLabels_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("labels");

    QTest::addRow("containers") << Kind::Container
                                << QStringList{".mkv",  ".mp4",  ".ts",  ".mov",  ".avi",  ".flv",
                                               ".mpeg", ".wmv",  ".wma", ".m4v",  ".m4a",  ".asf",
                                               ".wav",  ".flac", ".ac3", ".aiff", ".au",   ".aac",
                                               ".ra",   ".webm", ".mp3", ".ogg",  ".opus", ".gif"};
    QTest::addRow("video") << Kind::Video
                           << QStringList{"Same as source", "None",   "H.264", "H.265", "MPEG-2",
                                          "MJPEG",          "ProRes", "VP9",   "AV1",   "GIF"};
    QTest::addRow("audio") << Kind::Audio
                           << QStringList{"Same as source", "None", "AAC",  "AC-3",  "FLAC",
                                          "G.711",          "MP3",  "Opus", "Vorbis"};
}

void tst_ChoiceTable::offeredLabels()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, labels);
    QCOMPARE(ChoiceTable::labels(kind), labels);
    // A container's label doubles as its file extension, dot included. Other code can thus use one
    // for the other, as the codec table's pairs do.
    if (kind == Kind::Container) {
        for (const QString &label : labels)
            QCOMPARE(ChoiceTable::find(kind, label)->extension, label);
    }
}

void tst_ChoiceTable::options_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("multiThreaded");

    // Names the row from its kind and label, as in "video H.264", and fills the four columns.
    auto row = [](Kind kind, const char *label, const QStringList &expected, bool multiThreaded) {
        QTest::addRow("%s %s", kindName(kind), label)
            << kind << QString::fromUtf8(label) << expected << multiThreaded;
    };
    // Every label the window offers.
    row(Kind::Video, "Same as source", {"-c:v", "copy"}, false);
    row(Kind::Video, "None", {"-vn"}, false);
    row(Kind::Video, "H.264", {"-c:v", "libx264"}, true);
    row(Kind::Video, "H.265", {"-c:v", "libx265"}, true);
    row(Kind::Video, "MPEG-2", {"-c:v", "mpeg2video"}, true);
    row(Kind::Video, "MJPEG", {"-c:v", "mjpeg"}, true);
    row(Kind::Video, "ProRes", {"-c:v", "prores_ks"}, true);
    row(Kind::Audio, "Same as source", {"-c:a", "copy"}, false);
    row(Kind::Audio, "None", {"-an"}, false);
    row(Kind::Audio, "AAC", {"-c:a", "aac"}, false);
    row(Kind::Audio, "AC-3", {"-c:a", "ac3"}, false);
    row(Kind::Audio, "FLAC", {"-c:a", "flac"}, false);
    // Some encoders bring settings of their own along with the name. They belong to the codec's
    // options and come before those of the quality level.
    row(Kind::Video, "VP9", {"-c:v", "libvpx-vp9", "-row-mt", "1", "-cpu-used", "4"}, true);
    row(Kind::Video, "AV1", {"-c:v", "libsvtav1", "-preset", "8"}, true);
    row(Kind::Video, "GIF", {"-c:v", "gif"}, false);
    row(Kind::Audio, "G.711", {"-c:a", "pcm_mulaw"}, false);
    row(Kind::Audio, "MP3", {"-c:a", "libmp3lame"}, false);
    row(Kind::Audio, "Opus", {"-c:a", "libopus"}, false);
    row(Kind::Audio, "Vorbis", {"-c:a", "libvorbis"}, false);
    // Labels no list offers, by the keys they hold.
    row(Kind::Video, "", {"-c:v", "copy"}, false);
    // Keys are matched by case: "none" does not hold "None", and a label that holds no key falls
    // back to copying.
    row(Kind::Audio, "none", {"-c:a", "copy"}, false);
    // The label holds two keys, 264 and None, and None wins. These rows fix which key is tried
    // first.
    row(Kind::Video, "x264 (None)", {"-vn"}, false);
    row(Kind::Video, "HEVC 265 / 264", {"-c:v", "libx265"}, true);
    row(Kind::Video, "MPEG-2 at 264", {"-c:v", "mpeg2video"}, true);
    // The place within the label does not decide. MJPEG wins here although it comes second, while
    // in "MPEG-2 at 264" the first one wins.
    row(Kind::Video, "ProRes MJPEG", {"-c:v", "mjpeg"}, true);
    row(Kind::Audio, "FLAC or AAC", {"-c:a", "aac"}, false);
    row(Kind::Audio, "G.711 or Opus", {"-c:a", "libopus"}, false);
    row(Kind::Audio, "AC-3 5.1", {"-c:a", "ac3"}, false);
}

void tst_ChoiceTable::options()
{
    QFETCH(Kind, kind);
    QFETCH(QString, label);
    QFETCH(QStringList, expected);
    QFETCH(bool, multiThreaded);

    // Unlike find(), which gives a pointer that may be null, codec() gives a row for any label,
    // also for one that no list offers.
    const ChoiceTable::Choice &codec = ChoiceTable::codec(kind, label);
    // The fallback must stay within its kind: an unknown audio label may not end up at the video
    // row for copying.
    QCOMPARE(codec.kind, kind);
    QCOMPARE(codec.options, expected);
    QCOMPARE(codec.multiThreaded, multiThreaded);

    // The job passes them between the source and the destination, the
    // quality level's own after them.
    const bool video = kind == Kind::Video;
    const QString other = QStringLiteral("None");
    // The other stream is set to None, so that only the codec under test adds options of its own.
    const QStringList args =
        VideoFileConverter::buildArguments(QStringLiteral("in.mkv"), QStringLiteral("out.mkv"),
                                           video ? label : other, video ? other : label);
    // Video options come before audio options whichever of the two is tested. For AAC the expected
    // list begins -i in.mkv -vn -c:a aac and ends out.mkv -y.
    const QStringList otherOptions{video ? QStringLiteral("-an") : QStringLiteral("-vn")};
    // GIF's palette is made with the picture, after them.
    const QStringList codecOptions =
        (video ? expected + otherOptions : otherOptions + expected) +
        ChoiceTable::qualityOptions(codec, ChoiceTable::Quality::Standard) +
        (video ? ToolArguments::picture(label, 0, StreamPlan()) : QStringList());
    QCOMPARE(args, QStringList({"-i", "in.mkv"}) + codecOptions + QStringList({"out.mkv", "-y"}));
}

// A row added with a key that another row's label holds would steal that label.
void tst_ChoiceTable::everyRowSelectsItself()
{
    for (const ChoiceTable::Choice &row : ChoiceTable::rows()) {
        if (row.kind == Kind::Container)
            continue;
        // Compares addresses, not contents: codec() must return the very row in the table. A copy,
        // or another row with the same options, would fail.
        QVERIFY2(&ChoiceTable::codec(row.kind, row.label) == &row, qPrintable(row.label));
        QVERIFY2(ChoiceTable::find(row.kind, row.label) == &row, qPrintable(row.label));
    }
}

// The generated codec table speaks of the table's own containers and of codecs that encode.
void tst_ChoiceTable::refusedPairsNameRows()
{
    const QSet<QPair<QString, QString>> pairs = refusedPairs();
    // With an empty set the loop below would check nothing and still pass.
    QVERIFY(!pairs.isEmpty());
    for (const auto &[container, codec] : pairs) {
        const QString pair = container + u' ' + codec;
        const ChoiceTable::Choice *box = ChoiceTable::find(Kind::Container, container);
        QVERIFY2(box && box->offered, qPrintable(pair));
        // A pair names its codec without saying which kind it is, so video is tried first and
        // audio after it. The only labels in both lists are "Same as source" and "None", and the
        // check on encodes turns those away.
        const ChoiceTable::Choice *row = ChoiceTable::find(Kind::Video, codec);
        if (!row)
            row = ChoiceTable::find(Kind::Audio, codec);
        QVERIFY2(row && row->encodes && row->offered, qPrintable(pair));
    }
}

// For every offered container and codec: refused exactly where the codec table says so,
// whatever the case of the extension; copying and leaving out fit everywhere.
void tst_ChoiceTable::fitsFollowsTheTable()
{
    const QSet<QPair<QString, QString>> pairs = refusedPairs();
    // By the lists in offeredLabels_data() this makes 24 containers times 19 codec labels, or 456
    // pairs, each asked in two spellings.
    for (const QString &container : ChoiceTable::labels(Kind::Container)) {
        for (Kind kind : {Kind::Video, Kind::Audio}) {
            for (const QString &label : ChoiceTable::labels(kind)) {
                const bool encodes = ChoiceTable::find(kind, label)->encodes;
                const bool fits = !pairs.contains({container, label});
                // A label that does not encode, for copying or leaving out, must never appear
                // among the refused pairs.
                QVERIFY(encodes || fits);
                const QString pair = container + u' ' + label;
                QVERIFY2(CodecSupport::fits(container, label) == fits, qPrintable(pair));
                // File names may carry .MKV as well as .mkv; the answer has to be the same.
                QVERIFY2(CodecSupport::fits(container.toUpper(), label) == fits, qPrintable(pair));
            }
        }
    }
}

// The window's three lists, as it shows them, are the table's.
void tst_ChoiceTable::windowListsAreTheTable()
{
    // Cleared first, so that finding it set after the load proves that this window's start set it.
    backEndInstance = nullptr;
    WindowDriver ui;
    ui.load(Startup::mainDocument());
    // A failed check inside load() returns only from load(). Without this test the function would
    // carry on with no window.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(backEndInstance);
    QCOMPARE(backEndInstance->containerLabels(), ChoiceTable::labels(Kind::Container));
    QCOMPARE(backEndInstance->videoCodecLabels(), ChoiceTable::labels(Kind::Video));
    QCOMPARE(backEndInstance->audioCodecLabels(), ChoiceTable::labels(Kind::Audio));

    const std::pair<const char *, Kind> lists[] = {{"comboContainer", Kind::Container},
                                                   {"comboVideo", Kind::Video},
                                                   {"comboAudio", Kind::Audio}};
    // The back end's lists were right above; this reads what each combo box really holds, which
    // the QML could still have changed.
    for (const auto &[name, kind] : lists) {
        QObject *combo = ui.item(name);
        QVERIFY2(combo, name);
        QStringList shown;
        const int count = combo->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QString text;
            // textAt() belongs to the QML control and has no C++ header to call it by, so it goes
            // through the meta-object. The type given for the result must match the method's own.
            QVERIFY(QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text),
                                              Q_ARG(int, i)));
            shown << text;
        }
        QCOMPARE(shown, ChoiceTable::labels(kind));
    }
    // The window goes first and the pointer after it, so that nothing left from this window is
    // found through the global later.
    ui.unload();
    backEndInstance = nullptr;
}

// Loading a window takes a GUI application, not just an event loop.
QTEST_MAIN(tst_ChoiceTable)
#include "tst_choicetable.moc"
