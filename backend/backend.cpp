/*
 * Holds the conversion form's state and answers the questions asked about it: paths, codecs,
 * refusals, names and sizes. A setter that changes a choice stores it, recomputes what depends on
 * it and then emits its own signal. Most of that work runs through updateRefusal(), which ends in
 * updateEstimate(); that one computes the size text and, where a stream's rate is unknown, has the
 * sampler encode a piece after a short delay. The sampler's answer comes back through
 * handleSampled(), is remembered under a key of its choices and leads to updateEstimate() once
 * more.
 */
#include "backend.h"

#include "choicetable.h"
#include "codecsupport.h"
#include "destinationnames.h"
#include "outputfile.h"
#include "sizeestimate.h"
#include "sizesampler.h"
#include "sourcesummary.h"
#include "startingpoints.h"
#include "streamcheck.h"
#include "streammapping.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

BackEnd *backEndInstance = nullptr;

namespace {

// Stores and reports a change only when the value really differs.
template <typename T> bool assign(T &member, const T &value)
{
    // Equal values return false, which is what keeps the setters from emitting signals, or
    // recomputing, for a value that is already there.
    if (member == value)
        return false;
    member = value;
    return true;
}

// A NaN never equals anything, so writing one always counts as a change.
bool assign(double &member, double value)
{
    if (!std::isnan(member) && !std::isnan(value) && member == value)
        return false;
    member = value;
    return true;
}

} // namespace

namespace {

// Long enough that typing a time or stepping through a list starts no
// encode per key; short enough to feel like the answer to the last choice.
constexpr int sampleDelayMsecs = 300;
// Finished samples remembered, so that going back to recent choices needs no new encode; a ninth
// pushes out the oldest.
constexpr qsizetype sampledKept = 8;

// The choices a sampled rate depends on.
QString samplingKeyOf(const ConversionRequest &request, const SizeEstimate &size)
{
    // The destination's name is not part of the key, so a rename that leaves these parts alone
    // still finds its sample. A choice that changes a sampled rate must be added here, or an old
    // rate would be shown for it.
    QStringList key{request.source,
                    size.container,
                    request.videoLabel,
                    request.audioLabel,
                    QString::number(int(request.choices.quality)),
                    QString::number(request.choices.pictureHeight),
                    QString::number(request.choices.fromMsecs),
                    QString::number(request.choices.toMsecs),
                    QString::number(size.durationMsecs)};
    // The streams to sample close the key, as a sample holds usable rates only for the streams it
    // was made for.
    for (const int index : size.toSample())
        key << QString::number(index);
    return key.join(u'\n');
}

} // namespace

BackEnd::BackEnd(QObject *parent) : QObject(parent), sampler(new SizeSampler(this))
{
    // The latest BackEnd made is the one the rest of the program reaches through the global
    // pointer.
    backEndInstance = this;
    sampleDelay.setSingleShot(true);
    sampleDelay.setInterval(sampleDelayMsecs);
    // The request is read when the timer fires, not when it starts, so the choices stored last are
    // the ones encoded.
    connect(&sampleDelay, &QTimer::timeout, this,
            [this] { sampler->sample(samplingRequest, samplingEstimate); });
    connect(sampler, &SizeSampler::sampled, this, &BackEnd::handleSampled);
}

void BackEnd::setToolLocations(const QString &primary, const QString &fallback)
{
    sampler->setToolLocations(primary, fallback);
}

bool BackEnd::isSampling() const
{
    // The waiting time counts as sampling too; otherwise the form would seem idle between a choice
    // and the encode it leads to.
    return sampleDelay.isActive() || sampler->isBusy();
}

QString BackEnd::normalizeFileName(const QString &name)
{
#ifdef Q_OS_WIN
    const QLatin1String localPrefix("file:///");
#else
    // A POSIX path keeps the slash that roots it.
    const QLatin1String localPrefix("file://");
#endif
    QString result = name;
    if (result.startsWith(QLatin1String("file:///")))
        result.remove(localPrefix);
    if (result.startsWith(QLatin1String("file://")))
        result.remove(QLatin1String("file:"));
    return result;
}

void BackEnd::setUserName(const QString &value)
{
    if (assign(d.userName, value))
        emit userNameChanged();
}

void BackEnd::setAppVersion(const QString &value)
{
    assign(d.appVersion, value);
}

void BackEnd::setProgressValue(double value)
{
    if (assign(d.progressValue, value))
        emit progressValueChanged();
}

void BackEnd::setSrcFileName(const QString &value)
{
    if (!assign(d.srcFileName, normalizeFileName(value)))
        return;
    // What was said of the last source is no longer true.
    description = MediaDescription();
    // Kept apart from description.readable: false means the source has not been looked at yet,
    // while a described source may still be unreadable.
    described = false;
    if (!summary.isEmpty()) {
        summary.clear();
        emit sourceSummaryChanged();
    }
    // Runs before the signal below, so that whoever reacts to the new name already finds the
    // refusal and estimate that belong to it.
    updateRefusal();
    emit srcFileNameChanged();
}

void BackEnd::setSourceDescription(const QString &source, const MediaDescription &value)
{
    // A description can arrive after the user has picked another source; it is dropped then. The
    // comparison is with the stored, normalized name, so the caller has to pass the name in that
    // form.
    if (source != d.srcFileName)
        return;
    description = value;
    described = true;
    const QString text = SourceSummary::text(value);
    if (text != summary) {
        summary = text;
        emit sourceSummaryChanged();
    }
    // Needed even when the summary text stays the same: the refusal and the estimate read the
    // description itself.
    updateRefusal();
}

// Works out why Start would be refused, with the streams' problem shown ahead of the size limit's.
// The limit's own problem is also kept in limitRefusal, because updateEstimate() gives no size
// while there is one.
void BackEnd::updateRefusal()
{
    // The suffix comes without its dot, which is put back for the checks: "/v/clip.mp4" gives
    // "mp4" and then ".mp4".
    const QString suffix = QFileInfo(d.dstFileName).suffix();
    QString text =
        !described || suffix.isEmpty()
            ? QString()
            : StreamCheck::beforeRun(description, u'.' + suffix, d.dstVideoCodec, d.dstAudioCodec);
    // The limit's text and codecs count at once; its fit once the source is described.
    const QString limit = ChoiceCheck::limitProblem(
        choiceInput(), described ? description : MediaDescription(), u'.' + suffix);
    if (text.isEmpty())
        text = limit;
    // Stored on a line of its own so that the || below cannot skip it. The signal goes out for a
    // changed limit even when a stream problem hides its text and the refusal reads the same.
    const bool limitChanged = assign(limitRefusal, limit);
    if (assign(refusal, text) || limitChanged)
        emit startRefusalChanged();
    // Has to follow the assignment of limitRefusal, which decides there whether a size is given.
    updateEstimate();
}

// Computes the size text and settles what the sampler does. It is called after each change that
// matters, and ends in one of three ways: a remembered sample fills in the rates, a new sample is
// scheduled, or none is needed and the one under way is stopped.
void BackEnd::updateEstimate()
{
    const ChoiceInput input = choiceInput();
    QString text;
    // The choices whose estimate is to be sampled now, if any.
    QString wanted;
    // A limit that does not fit leaves no size to give: Start waits for another.
    if (described && description.readable && !ToolArguments::container(d.dstFileName).isEmpty() &&
        ChoiceCheck::problem(input, true, sourceLength()).isEmpty() && limitRefusal.isEmpty()) {
        const ConversionRequest request =
            ChoiceCheck::request(input, d.srcFileName, d.dstFileName, description);
        SizeEstimate size = SizeEstimate::of(request);
        const QList<int> toSample = size.toSample();
        const QString key = samplingKeyOf(request, size);
        const auto known =
            std::find_if(sampled.cbegin(), sampled.cend(),
                         [&key](const QPair<QString, SizeEstimate> &s) { return s.first == key; });
        // Remembered rates go only to the streams that asked for sampling; the other streams keep
        // what SizeEstimate::of() found.
        if (!toSample.isEmpty() && known != sampled.cend()) {
            for (const StreamSize &s : std::as_const(known->second.streams)) {
                if (toSample.contains(s.index))
                    size.setSampledRate(s.index, s.bitRate, s.lowBitRate, s.highBitRate);
            }
        } else if (!toSample.isEmpty() && size.durationMsecs > 0 && !size.streams.isEmpty() &&
                   !d.isConverting) {
            wanted = key;
            // The same key means this sample is already waiting or running. Starting over would
            // push it back with each unrelated change.
            if (key != samplingKey) {
                sampler->cancel();
                samplingKey = key;
                samplingRequest = request;
                samplingEstimate = size;
                sampleDelay.start();
            }
        }
        // Nothing of the source would go in: there is no file to size.
        if (!size.streams.isEmpty())
            text = size.text();
    }
    // Choices that another sampling answers: the one under way is of no use.
    if (wanted.isEmpty() || wanted != samplingKey) {
        // Also reached when a conversion has begun, the form has a problem or a remembered sample
        // answered. Clearing the key lets the same choices be scheduled again later.
        sampleDelay.stop();
        sampler->cancel();
        samplingKey.clear();
    }
    if (assign(estimate, text))
        emit sizeEstimateChanged();
}

// Files the finished sample under the key it was started for, then recomputes, which now finds it
// in the list.
void BackEnd::handleSampled(const SizeEstimate &size)
{
    const QString key = samplingKey;
    // Cleared before anything else: after a failed sample the next updateEstimate() sees a
    // different key and tries again. Returning without calling it here keeps a failing tool from
    // being started over and over.
    samplingKey.clear();
    // Sampling that could not be done is tried again on the next change.
    if (!size.isKnown())
        return;
    // Dropped by age of sampling, not by last use: the first entry is the oldest.
    if (sampled.size() >= sampledKept)
        sampled.removeFirst();
    sampled.append({key, size});
    updateEstimate();
}

QString BackEnd::streamNote(const QString &container, const QString &videoLabel,
                            const QString &audioLabel) const
{
    return StreamMapping::plan(description, container, videoLabel, audioLabel).note;
}

void BackEnd::setDstFileName(const QString &value)
{
    if (!assign(d.dstFileName, normalizeFileName(value)))
        return;
    updateRefusal();
    emit dstFileNameChanged();
}

void BackEnd::setDstVideoCodec(const QString &value)
{
    if (!assign(d.dstVideoCodec, value))
        return;
    updateRefusal();
    emit dstVideoCodecChanged();
}

void BackEnd::setDstAudioCodec(const QString &value)
{
    if (!assign(d.dstAudioCodec, value))
        return;
    updateRefusal();
    emit dstAudioCodecChanged();
}

void BackEnd::setQuality(const QString &value)
{
    if (!assign(d.quality, value))
        return;
    updateRefusal();
    emit qualityChanged();
}

void BackEnd::setPicture(const QString &value)
{
    if (!assign(d.picture, value))
        return;
    updateEstimate();
    emit pictureChanged();
}

void BackEnd::setPartFrom(const QString &value)
{
    if (!assign(d.partFrom, value))
        return;
    updateRefusal();
    emit partFromChanged();
}

void BackEnd::setPartTo(const QString &value)
{
    if (!assign(d.partTo, value))
        return;
    updateRefusal();
    emit partToChanged();
}

void BackEnd::setSizeLimit(const QString &value)
{
    if (!assign(d.sizeLimit, value))
        return;
    updateRefusal();
    emit sizeLimitChanged();
}

void BackEnd::setKeyframeNote(const QString &value)
{
    if (assign(keyframe, value))
        emit keyframeNoteChanged();
}

QStringList BackEnd::qualityLabels() const
{
    return ChoiceTable::qualityLabels();
}

QStringList BackEnd::pictureLabels() const
{
    return PictureSizes::labels();
}

QStringList BackEnd::startingPointNames() const
{
    // The custom entry is added last, after the named points.
    return StartingPoints::names() << StartingPoints::custom();
}

ChoiceInput BackEnd::choiceInput() const
{
    // The order is that of ChoiceInput's fields: video, audio, quality, picture, from, to, limit.
    // The values are all strings, so a swapped pair would go unnoticed by the compiler.
    return {d.dstVideoCodec, d.dstAudioCodec, d.quality,  d.picture,
            d.partFrom,      d.partTo,        d.sizeLimit};
}

QString BackEnd::qualityReason(const QString &videoLabel, const QString &audioLabel) const
{
    return ChoiceCheck::qualityReason(videoLabel, audioLabel);
}

QString BackEnd::pictureReason(const QString &videoLabel) const
{
    return ChoiceCheck::pictureReason(videoLabel);
}

QString BackEnd::choiceProblem(const QString &videoLabel, const QString &audioLabel,
                               const QString &from, const QString &to) const
{
    // Judges values still being chosen, without storing them in the form; quality and picture stay
    // empty.
    ChoiceInput input{videoLabel, audioLabel, QString(), QString(), from, to};
    return ChoiceCheck::problem(input, described, sourceLength());
}

QString BackEnd::choiceNote(const QString &from, const QString &to) const
{
    ChoiceInput input;
    input.from = from;
    input.to = to;
    return ChoiceCheck::note(input, described, sourceLength());
}

QString BackEnd::partProblem(const QString &from, const QString &to) const
{
    ChoiceInput input;
    input.from = from;
    input.to = to;
    // Checked as if no source were described, with -1 for an unknown length, so only the two times
    // themselves can be at fault.
    return ChoiceCheck::problem(input, false, -1);
}

QVariantMap BackEnd::startingPoint(const QString &name) const
{
    const StartingPoints::StartingPoint *point = StartingPoints::find(name);
    // A name that find() does not know gives an empty map rather than a map of empty choices.
    if (!point)
        return {};
    const FormChoices &c = point->choices;
    return {{QStringLiteral("container"), c.container},
            {QStringLiteral("video"), c.video},
            {QStringLiteral("audio"), c.audio},
            {QStringLiteral("quality"), c.quality},
            {QStringLiteral("picture"), c.picture}};
}

QString BackEnd::matchingStartingPoint(const QString &container, const QString &videoLabel,
                                       const QString &audioLabel, const QString &quality,
                                       const QString &picture) const
{
    return StartingPoints::matching({container, videoLabel, audioLabel, quality, picture});
}

qint64 BackEnd::sourceLength() const
{
    // A length of -1 stands for unknown, as with a source not yet described or one that cannot be
    // read.
    return description.readable ? description.durationMsecs : -1;
}

void BackEnd::setMustAlert(bool value)
{
    assign(d.mustAlert, value);
}

void BackEnd::setAlertDesc(const QString &value)
{
    assign(d.alertDesc, value);
}

void BackEnd::setAlertTitle(const QString &value)
{
    assign(d.alertTitle, value);
}

void BackEnd::setIsConverting(bool value)
{
    // The flag is stored before updateEstimate() reads it: while it is set no sample is wanted
    // there, which stops the one under way, and once it is cleared sampling is scheduled again.
    if (!assign(d.isConverting, value))
        return;
    // A conversion has the cores to itself; sampling resumes after it.
    updateEstimate();
    emit isConvertingChanged();
}

bool BackEnd::checkSrcFileExists()
{
    return QFile::exists(d.srcFileName);
}

bool BackEnd::checkDstFileExists()
{
    if (QFile::exists(d.dstFileName))
        return true;
    // A sequence's pattern is no file: the tool would overwrite its pictures,
    // of which the first one tells whether an earlier run left them.
    return OutputFile::isImageSequence(d.dstFileName) &&
           QFile::exists(OutputFile::firstPicture(d.dstFileName));
}

QString BackEnd::changeFileExtension(QString filename, QString newExt)
{
    // Only the last extension is replaced, and newExt brings its own dot: "/v/a.tar.gz" with
    // ".mp4" gives "/v/a.tar.mp4". A bare "a.avi" becomes "./a.mp4".
    const QFileInfo info(filename);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + newExt;
}

QString BackEnd::getFileExtension(QString filename)
{
    // Without the dot, unlike the extension changeFileExtension() takes: "/v/a.mkv" gives "mkv".
    return QFileInfo(filename).suffix();
}

void BackEnd::onBtnStart()
{
    emit btnStart();
}

void BackEnd::onBtnStop()
{
    emit btnStop();
}

QString BackEnd::localPath(const QUrl &address) const
{
    // Percent signs, "#" and "?" in a name are escaped in an address; only
    // QUrl decodes them back into the name they stand for.
    if (address.isLocalFile())
        return address.toLocalFile();
    return normalizeFileName(address.toString());
}

QUrl BackEnd::fileAddress(const QString &path) const
{
    if (path.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QUrl BackEnd::folderAddress(const QString &path) const
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // Only the folder has to exist; the file itself may not have been written yet.
    if (!info.absoluteDir().exists())
        return {};
    return QUrl::fromLocalFile(info.absolutePath());
}

QString BackEnd::proposeDestination(const QString &src, const QString &ext,
                                    const QString &folder) const
{
    return DestinationNames::freeName(src, ext, folder);
}

bool BackEnd::containerTakes(const QString &container, const QString &codecLabel) const
{
    return CodecSupport::fits(container, codecLabel);
}

QStringList BackEnd::containerLabels() const
{
    return ChoiceTable::labels(ChoiceTable::Kind::Container);
}

QStringList BackEnd::videoCodecLabels() const
{
    return ChoiceTable::labels(ChoiceTable::Kind::Video);
}

QStringList BackEnd::audioCodecLabels() const
{
    return ChoiceTable::labels(ChoiceTable::Kind::Audio);
}

bool BackEnd::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}

BackEnd::StartCheck BackEnd::checkStart()
{
    // The order sets which answer the user gets first: refused choices, then a missing source, and
    // only then the question about replacing a file. Consent is thus not asked for a run that
    // could not start.
    if (!refusal.isEmpty())
        return ChoiceRefused;
    if (!checkSrcFileExists())
        return SourceMissing;
    // Replacing a file needs the user's consent.
    if (checkDstFileExists())
        return DestinationExists;
    return StartReady;
}

bool BackEnd::formComplete(const QString &src, const QString &dst, const QString &videoCodec,
                           const QString &audioCodec) const
{
    const QLatin1String none("None");
    // One codec may be "None", for a file with only sound or only pictures; both at once would
    // leave nothing to convert.
    return !src.isEmpty() && !dst.isEmpty() && !(videoCodec == none && audioCodec == none);
}

bool BackEnd::followSource(const QString &ext)
{
    if (d.srcFileName.isEmpty())
        return false;
    // A destination that differs from the last proposal was named by the user and is left alone.
    // With "/v/a.mp4" proposed, that name may be replaced, but "/v/b.mp4" stays and the answer is
    // false.
    if (!d.dstFileName.isEmpty() && d.dstFileName != proposal)
        return false;
    // Remembered before it is set, so that code reacting to the new name already sees it as a
    // proposal.
    proposal = proposeDestination(d.srcFileName, ext);
    setDstFileName(proposal);
    return true;
}

void BackEnd::containerPicked(const QString &ext)
{
    // An empty name has no extension to change: it is proposed from the
    // source, and stays empty without one.
    if (d.dstFileName.isEmpty() || d.dstFileName == proposal) {
        followSource(ext);
        return;
    }
    // A name the user chose keeps its folder and base name.
    setDstFileName(changeFileExtension(d.dstFileName, ext));
}

QString BackEnd::droppedPath(const QList<QUrl> &urls) const
{
    // Only the first of several dropped addresses counts; anything that is not a file address
    // gives an empty path.
    if (urls.isEmpty() || !urls.first().toString().startsWith(QLatin1String("file:")))
        return {};
    return localPath(urls.first());
}

QString BackEnd::droppedSource(const QList<QUrl> &urls) const
{
    const QString path = droppedPath(urls);
    // A folder cannot be the single source, so it gives an empty path here.
    return isFolder(path) ? QString() : path;
}

QString BackEnd::droppedDestination(const QList<QUrl> &urls, const QString &ext) const
{
    const QString path = droppedPath(urls);
    // A dropped file is taken as the destination itself, while a folder gets a name proposed
    // inside it from the current source.
    if (path.isEmpty() || !isFolder(path))
        return path;
    return proposeDestination(d.srcFileName, ext, path);
}
